/*
 * Byte-level text helpers. They trim bytes up to 0x20, change ASCII letter case, check UTF-8, and
 * search while skipping text in parentheses, brackets and double quotes. Bytes from 0x80 up are
 * never changed, so multibyte UTF-8 characters stay whole.
 */
#include "base/PelmoraText.h"

#include <cstdint>
#include <cstring>

std::string_view trimLeftView(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && isBlank(s[b])) ++b;
  return s.substr(b);
}

std::string_view trimView(std::string_view s) {
  s = trimLeftView(s);
  size_t e = s.size();
  while (e > 0 && isBlank(s[e - 1])) --e;
  return s.substr(0, e);
}

std::string trim(std::string_view s) { return std::string(trimView(s)); }

void trimInPlace(std::string& s) {
  const std::string_view kept = trimView(s);
  // Erases the tail first, while kept's pointers still match s. For "  ab ", this gives "  ab" and
  // then "ab".
  s.erase(static_cast<size_t>(kept.data() + kept.size() - s.data()));
  s.erase(0, static_cast<size_t>(kept.data() - s.data()));
}

std::string asciiLower(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

std::string asciiUpper(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

bool isValidUtf8(std::string_view s) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    // ASCII runs, the common case, eight bytes at a time.
    while (i + 8 <= n) {
      uint64_t chunk;
      std::memcpy(&chunk, s.data() + i, 8);
      if (chunk & 0x8080808080808080ull) break;
      i += 8;
    }
    if (i == n) break;
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int len;
    unsigned int cp;
    // A lead byte of C0 or C1 could only start an overlong form, and F5 and above lie beyond
    // U+10FFFF. These, and a continuation byte met as a lead, are rejected.
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + len > n) return false;
    for (int k = 1; k < len; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Checks the decoded value. E0 80 80 decodes to 0, below 0x800, so it is overlong; ED A0 80
    // decodes to D800, a surrogate.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

size_t findTopLevel(std::string_view text, std::string_view what, size_t from) {
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A quote toggles the state, so a doubled quote inside a literal toggles twice and stays
    // inside. Characters before `from` still count toward quotes and depth.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    // The match is tested before this character changes the depth, so a `what` that begins with
    // "(" can be found at depth 0.
    if (depth == 0 && i >= from && text.substr(i).starts_with(what)) return i;
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
  }
  return std::string_view::npos;
}

std::vector<std::string_view> splitTopLevel(std::string_view list) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  // Each search starts after the previous comma. For "a, f(b, c)", the comma at index 1 splits,
  // the comma inside the parentheses does not, and the result is "a" and "f(b, c)". An empty list
  // yields one empty part.
  for (size_t comma = findTopLevel(list, ","); comma != std::string_view::npos;
       comma = findTopLevel(list, ",", from)) {
    parts.push_back(trimView(list.substr(from, comma - from)));
    from = comma + 1;
  }
  parts.push_back(trimView(list.substr(from)));
  return parts;
}
