// ASCII-only text helpers for names, options and header words.
#pragma once

#include <string>
#include <string_view>

inline bool isBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

inline std::string_view trimLeftView(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  return s;
}

// ASCII letters A-Z lowered, everything else as it is.
inline std::string asciiLower(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}
