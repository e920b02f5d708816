// The names a module reads or calls that nothing defines: not the module
// (its procedures' locals and parameters, its module-level names), not the
// project's public names, not the runtime, and no word of VBA. A member
// after a dot, a With member, a type after As, a label and a named
// argument are no such reading. A name only assigned is a variable VBA
// makes for the procedure, so it is defined there.
#pragma once

#include <vector>

#include "expr/PelmoraProjectNames.h"
#include "pelmora/PelmoraProject.h"
#include "project/PelmoraModuleOutline.h"
#include "source/PrepareSource.h"

// Each name once, at its first line, in source order.
std::vector<TUndefinedName> findUndefinedNames(const TPreparedSource& source,
                                               const TModuleOutline& outline,
                                               const TProjectNames& project);
