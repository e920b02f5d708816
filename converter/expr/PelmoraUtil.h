// The operator rewriting table and the one-line-If test.
#pragma once

#include <string>
#include <string_view>

class TPelmoraUtil {
 public:
  TPelmoraUtil() = delete;

  // The JavaScript form of one operator token ("<>" gives " != "); a token
  // that no row matches as a whole comes back unchanged.
  static std::string fixOperators(const std::string& token);

  // True when a prepared source line is a single-line If to be split into a
  // block ("If a Then b", "If a Then b Else c").
  static bool isOneLineIf(std::string_view iLine);
};
