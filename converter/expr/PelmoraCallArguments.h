// The arguments of a call, read one by one, and how they are written: as
// read, or in exact mode placed by the callee's parameters (named
// arguments in their places, omitted ones Missing, ByRef arguments the
// callee assigns as cells).
#pragma once

#include <string>
#include <vector>

#include "expr/PelmoraGlb.h"
#include "expr/PelmoraSignatures.h"

struct TArgument {
  std::string sName;  // the parameter a named argument names ("Title" of Title:="x")
  std::string sText;  // the JavaScript as read
  bool bOmitted = false;
  bool bSeparated = true;  // a "," (or Print's ";") stands before it
  bool bAfterSemicolon = false;  // Print's ";" stands before it
};

// "a, undefined, c": each argument as read, an omitted one undefined; two
// not separated in the source are not separated either.
std::string joinArguments(const std::vector<TArgument>& arguments);

// Debug.Print's items, each ";" written VBA.Tight, the runtime's mark for
// VBA's: "a, VBA.Tight, b"; a last ";" keeps the line open.
std::string joinPrintItems(const std::vector<TArgument>& arguments);

// The arguments in the callee's order. For one of the module's procedures
// (`names` knows it), an omitted Optional argument without a default is
// VBA.Missing, and an argument for a parameter the callee assigns is its
// cell. As read where a named argument names no parameter.
std::string placeArguments(const TProcedureSignature& callee, bool moduleProcedure,
                           std::vector<TArgument> arguments, const TPelmoraGlb& names);

// The cell that passes `text` ByRef: a variable's, an element's or a
// field's; a cell of its own for any other value.
std::string cellOf(const std::string& text, const TPelmoraGlb& names);
