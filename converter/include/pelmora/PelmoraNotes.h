// Notes of a conversion: output lines that carry no manual marker, yet
// compute something else than the VBA did (a "\" written as "/", a variable
// that starts undefined instead of 0). Each note points at one output line
// and at the source line it comes from, names its kind with a short
// identifier that never changes ("integer-division"), and says in one
// sentence what differs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TPelmoraNote {
  size_t iOutputLine;        // 0-based index into the output lines
  int32_t iSourceLine;       // 1-based line of the source given to the converter
  std::string sIdentifier;   // "integer-division", "byref-assignment", ...
  std::string sSentence;
};

// The output of a conversion with its notes, in the order of their output
// lines, and the line map: for each output line, the 1-based line of the
// source given to the converter that it came from.
struct TPelmoraConversion {
  std::vector<std::string> lstLines;
  std::vector<TPelmoraNote> lstNotes;
  std::vector<int32_t> lstSourceLines;
};
