// Small text helpers shared by the converter. Blanks are the characters with
// codes up to and including 32; in UTF-8 those are exactly the bytes <= 0x20.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline bool isBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::string_view trimView(std::string_view s);
std::string trim(std::string_view s);
// Trims without a copy.
void trimInPlace(std::string& s);
std::string_view trimLeftView(std::string_view s);

// ASCII letters A-Z lowered, everything else as it is.
std::string asciiLower(std::string_view s);
// ASCII letters a-z raised, everything else as it is.
std::string asciiUpper(std::string_view s);
// True when the texts are equal but for the letter case of ASCII letters.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Bytes of the UTF-8 character that begins with this byte.
inline size_t utf8Length(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

// True when s is well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool isValidUtf8(std::string_view s);

// Where `what` first occurs in `text` from `from` on outside parentheses,
// brackets and string literals; npos where it does not.
size_t findTopLevel(std::string_view text, std::string_view what, size_t from = 0);

// The parts of a list "a, f(b, c), \"d,e\"" split at the commas outside
// parentheses, brackets and string literals, each trimmed.
std::vector<std::string_view> splitTopLevel(std::string_view list);
