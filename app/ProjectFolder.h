// A folder opened as a project: its module files (.bas, .cls, .frm, in the
// order of their names), read as the window reads one module, for the
// converter to convert each knowing the others.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "pelmora/PelmoraProject.h"

// The folder's module files, not those of folders below it.
QStringList projectModuleFiles(const QString& sFolder);

// Each file's code (without a designer header) and kind. Throws TFileError.
std::vector<TProjectModule> readProjectModules(const QStringList& lstPaths);
