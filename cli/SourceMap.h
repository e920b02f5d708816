// A source map of version 3 from the lines of a generated script to the
// lines of its sources: each mapped line maps its column 0 to column 0 of
// one source line. Lines not added map to nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One value in the map's base-64 VLQ form: "A" for 0, "C" for 1, "D" for -1,
// "gB" for 16.
std::string encodeVlq(int64_t value);

// Standard base 64 with padding.
std::string encodeBase64(std::string_view bytes);

// A JSON string literal: quotes, backslashes and control characters escaped.
std::string jsonString(std::string_view text);

class TSourceMap {
 public:
  explicit TSourceMap(std::string sFile) : m_sFile(std::move(sFile)) {}

  // The index of a new source, for map().
  size_t addSource(std::string sName, std::string sContent);
  // Generated line `iLine` (0-based) comes from 0-based line `iSourceLine` of the source.
  void map(size_t iLine, size_t iSource, int64_t iSourceLine);

  // The map as a JSON object on one line.
  std::string json() const;
  // "//# sourceMappingURL=data:application/json;charset=utf-8;base64,..."
  std::string comment() const;

 private:
  struct TMapping {
    size_t iLine;
    size_t iSource;
    int64_t iSourceLine;
  };
  std::string mappings() const;

  std::string m_sFile;
  std::vector<std::string> m_lstSources;
  std::vector<std::string> m_lstContents;
  std::vector<TMapping> m_lstMappings;  // by ascending line
};
