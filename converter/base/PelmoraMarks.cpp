/*
 * Tells whether a JavaScript line carries one of the markers that call for manual work.
 */
#include "pelmora/PelmoraMarks.h"

bool TPelmoraMarks::needsManualWork(std::string_view sJsLine) {
  // Searches for parts of the marks: kManual from its '<' on and kExponent up to its '(', so a
  // line matches whatever follows those parts.
  constexpr std::string_view kExponentStart = kExponent.substr(0, kExponent.find('('));
  for (std::string_view mark : {kManual.substr(kManual.find('<')), kExponentStart, kBug})
    if (sJsLine.find(mark) != std::string_view::npos) return true;
  return false;
}
