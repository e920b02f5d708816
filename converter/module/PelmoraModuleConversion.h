// One module converted: a standard module by the translator, a class or
// form module (or text with class attributes) as one class.
#pragma once

#include <string>
#include <vector>

#include "pelmora/Pelmora.h"

class TProcedureTable;
class TProjectNames;

// Exact mode: the procedures of a project's standard modules, read
// together, and the module converted as the table names it.
struct TSharedProcedures {
  const TProcedureTable* pTable = nullptr;  // none: a module reads its own
  std::string sModule;
};

bool isClassModule(const std::vector<std::string>& lstVBACode, const TModuleOptions& options);

// Without `keepNotes` only the lines are filled. `project`, when given,
// holds the public names of the other modules of a project; `procedures`,
// in exact mode, those a module's calls reach (a standard module's in place
// of its own).
TPelmoraConversion convertModule(const std::vector<std::string>& lstVBACode,
                                 const TModuleOptions& options, bool keepNotes,
                                 const TProjectNames* project = nullptr,
                                 const TSharedProcedures& procedures = {});
