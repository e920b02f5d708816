// The first pass over standard modules in exact mode: before a line is
// translated, the signature of each Sub and Function, and which ByRef
// parameters each assigns, itself or by passing the parameter on ByRef to
// a procedure that assigns it.
#pragma once

#include <string>
#include <vector>

#include "expr/PelmoraSignatures.h"
#include "source/PrepareSource.h"

// One module's procedures.
TProcedureTable outlineProcedures(const TPreparedSource& source);
struct TModuleSource {
  std::string sName;  // the module's name, which its procedures carry
  const TPreparedSource* pSource = nullptr;
};

// The procedures of several modules that call each other (a project's
// standard modules): a parameter handed on to another module's procedure
// that assigns it is assigned too. A call reaches the caller's module's own
// procedure first, as in VBA.
TProcedureTable outlineProcedures(const std::vector<TModuleSource>& modules);
