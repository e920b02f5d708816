// The program start: the command line and the window it opens.
#pragma once

#include <QCommandLineParser>
#include <QStringList>

#include <memory>

#include "ConverterWindow.h"

// pelmora-gui [FILE]: --help, --version and a module to open.
void describeCommandLine(QCommandLineParser& parser);

// Shows the converter window and opens the module given, if any.
std::unique_ptr<TConverterWindow> startWindow(const QStringList& lstFiles);
