// One module converted: a standard module by the translator, a class or
// form module (or text with class attributes) as one class.
#pragma once

#include <string>
#include <vector>

#include "pelmora/Pelmora.h"

class TProcedureTable;
class TProjectNames;

bool isClassModule(const std::vector<std::string>& lstVBACode, const TModuleOptions& options);

// Without `keepNotes` only the lines are filled. `project`, when given,
// holds the public names of the other modules of a project; `procedures`,
// in exact mode, the procedures of all its standard modules, which a
// standard module's calls reach in place of its own.
TPelmoraConversion convertModule(const std::vector<std::string>& lstVBACode,
                                 const TModuleOptions& options, bool keepNotes,
                                 const TProjectNames* project = nullptr,
                                 const TProcedureTable* procedures = nullptr);
