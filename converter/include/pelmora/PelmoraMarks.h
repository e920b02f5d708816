// The marks the converter leaves on output lines that need work by hand.
#pragma once

#include <string_view>

class TPelmoraMarks {
 public:
  // Ends a line that comments out a construct with no JavaScript form.
  static constexpr std::string_view kManual = "; // <<<!!! Manual modification necessary!";
  // Stands for a "^" that was not written as exp(a, b).
  static constexpr std::string_view kExponent = " BUG exp() ";
  // Ends an Exit statement of an unknown kind.
  static constexpr std::string_view kBug = "; // BUG";

  // True for an output line carrying one of the marks. Array bounds lose
  // their parentheses, so only the start of the exponent mark is sought.
  static bool needsManualWork(std::string_view sJsLine);
};
