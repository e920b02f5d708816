// The module-level pass over a standard module in exact mode: before its
// first line is translated, the signature of each Sub and Function, and
// which ByRef parameters each assigns, itself or by passing the parameter
// on ByRef to a procedure that assigns it.
#pragma once

#include "expr/PelmoraSignatures.h"
#include "source/PrepareSource.h"

TProcedureTable outlineProcedures(const TPreparedSource& source);
