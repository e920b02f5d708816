// ASCII-only text helpers for file names, option values and header words:
// what is compared there is ASCII, and every other byte passes unchanged.
#pragma once

#include <string>
#include <string_view>

class TAsciiText {
 public:
  TAsciiText() = delete;

  // Blanks are the characters with codes up to and including 32.
  static bool isBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }
  static std::string_view trimLeft(std::string_view s);
  // ASCII letters A-Z lowered, everything else as it is.
  static std::string lower(std::string_view s);
};
