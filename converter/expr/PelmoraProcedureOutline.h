// The first pass over standard modules in exact mode: before a line is
// translated, the signature of each Sub and Function, and which ByRef
// parameters each assigns, itself or by passing the parameter on ByRef to
// a procedure that assigns it.
#pragma once

#include <vector>

#include "expr/PelmoraSignatures.h"
#include "source/PrepareSource.h"

// One module's procedures.
TProcedureTable outlineProcedures(const TPreparedSource& source);
// The procedures of several modules that call each other (a project's
// standard modules): a parameter handed on to another module's procedure
// that assigns it is assigned too. The first procedure of a name stays.
TProcedureTable outlineProcedures(const std::vector<const TPreparedSource*>& sources);
