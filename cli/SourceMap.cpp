/*
 * Writes a TSourceMap as a version 3 source map. addSource and map collect the sources and the
 * line mappings. mappings() turns the mappings into the segment string, json() wraps that with the
 * sources and their full texts, and comment() base-64-encodes the JSON into an inline data-URL
 * comment. Mappings must be added by ascending generated line, because mappings() only moves
 * forward through the lines.
 */
#include "SourceMap.h"

#include <cstdio>

namespace {

constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

// The sign goes to the lowest bit; then five bits a digit, lowest first,
// each but the last with the continuation bit 32.
std::string encodeVlq(int64_t value) {
  // The value is cast to unsigned so that negating the minimum int64 wraps instead of overflowing.
  // For -1, the magnitude is all ones and 0 - magnitude gives 1. Shifting and adding the sign bit
  // gives 3, which encodes as "D". For 16, rest is 32: the first digit is 0 with the continuation
  // bit set ("g"), then 1 ("B").
  const auto magnitude = static_cast<uint64_t>(value);
  uint64_t rest = value < 0 ? ((0 - magnitude) << 1) | 1 : magnitude << 1;
  std::string text;
  do {
    uint64_t digit = rest & 31;
    rest >>= 5;
    if (rest != 0) digit |= 32;
    text += kBase64[digit];
  } while (rest != 0);
  return text;
}

std::string encodeBase64(std::string_view bytes) {
  std::string text;
  // Every three bytes become four characters. In a last group of one or two bytes, only count+1
  // characters carry data and the rest are '=', so "M" becomes two letters and then "==".
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - i);
    uint32_t group = 0;
    for (size_t k = 0; k < 3; ++k)
      group = (group << 8) | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    for (size_t k = 0; k < 4; ++k)
      text += k <= count ? kBase64[(group >> (18 - 6 * k)) & 63] : '=';
  }
  return text;
}

std::string jsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        json += "\\\"";
        break;
      case '\\':
        json += "\\\\";
        break;
      case '\n':
        json += "\\n";
        break;
      case '\r':
        json += "\\r";
        break;
      case '\t':
        json += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          json += escaped;
        } else {
          json += c;
        }
    }
  }
  return json + "\"";
}

size_t TSourceMap::addSource(std::string sName, std::string sContent) {
  m_lstSources.push_back(std::move(sName));
  m_lstContents.push_back(std::move(sContent));
  return m_lstSources.size() - 1;
}

void TSourceMap::map(size_t iLine, size_t iSource, int64_t iSourceLine) {
  m_lstMappings.push_back({iLine, iSource, iSourceLine});
}

// Each field but the generated column counts from the segment before.
std::string TSourceMap::mappings() const {
  std::string text;
  size_t line = 0;
  int64_t source = 0;
  int64_t sourceLine = 0;
  bool first = true;
  for (const TMapping& mapping : m_lstMappings) {
    if (!first && line == mapping.iLine) text += ',';
    for (; line < mapping.iLine; ++line) text += ';';
    first = false;
    const auto index = static_cast<int64_t>(mapping.iSource);
    // Every column is 0, so the generated column and the source-column delta are both written as
    // 0; only the source index and the source line are deltas.
    text += encodeVlq(0) + encodeVlq(index - source) + encodeVlq(mapping.iSourceLine - sourceLine) +
            encodeVlq(0);
    source = index;
    sourceLine = mapping.iSourceLine;
  }
  return text;
}

std::string TSourceMap::json() const {
  const auto list = [](const std::vector<std::string>& items) {
    std::string text = "[";
    for (size_t i = 0; i < items.size(); ++i) text += (i ? "," : "") + jsonString(items[i]);
    return text + "]";
  };
  // The names list is always empty; "file" is the name given to the constructor.
  return "{\"version\":3,\"file\":" + jsonString(m_sFile) + ",\"sources\":" + list(m_lstSources) +
         ",\"sourcesContent\":" + list(m_lstContents) + ",\"names\":[],\"mappings\":" +
         jsonString(mappings()) + "}";
}

std::string TSourceMap::comment() const {
  return "//# sourceMappingURL=data:application/json;charset=utf-8;base64," + encodeBase64(json());
}
