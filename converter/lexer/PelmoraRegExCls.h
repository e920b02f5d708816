// The pattern record every table of the converter is made of, and the
// key/value pair of the keyword table.
//
// Patterns are PCRE2, compiled for UTF-8 with any Unicode line break as the
// newline convention and no other option; a pattern ignores case only through
// its own "(?i)". Empty matches never count. Subjects must be valid UTF-8: the
// converter checks its input once at the entry and then matches unchecked.
#pragma once

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <bitset>
#include <string>
#include <string_view>

// Scratch space for the result of one match. Owned by whoever matches, so
// that the shared, read-only patterns can be used from any thread.
class TPelmoraMatch {
 public:
  TPelmoraMatch();
  ~TPelmoraMatch();
  TPelmoraMatch(const TPelmoraMatch&) = delete;
  TPelmoraMatch& operator=(const TPelmoraMatch&) = delete;

  // Byte offset and length of a group of the last successful match; a group
  // that took no part gives an empty view.
  size_t start(int group = 0) const;
  size_t length(int group = 0) const;
  std::string_view group(std::string_view subject, int group) const;

  pcre2_match_data* data() const { return m_pData; }

 private:
  pcre2_match_data* m_pData;
};

class TPelmoraREgExCls {
 public:
  // With `anchored`, the pattern matches only at the start of the subject
  // (same result as search followed by a check that the match starts there).
  TPelmoraREgExCls(std::string iPattern, std::string iValue, bool anchored = false);
  ~TPelmoraREgExCls();
  TPelmoraREgExCls(const TPelmoraREgExCls&) = delete;
  TPelmoraREgExCls& operator=(const TPelmoraREgExCls&) = delete;

  const std::string& pattern() const { return m_sPattern; }
  const std::string& value() const { return m_sValue; }

  // Searches the subject for its first non-empty match. Throws
  // std::runtime_error when the engine fails (not for "no match").
  bool search(std::string_view subject, TPelmoraMatch& m) const;
  // Convenience for cold paths: search with a match block of its own.
  bool search(std::string_view subject) const;
  // Replaces every non-overlapping match by the literal replacement.
  std::string replaceAll(std::string_view subject, std::string_view replacement) const;
  // The bytes a match can begin with, as the engine's own start analysis
  // knows them: a byte outside the set never begins a match.
  std::bitset<256> possibleFirstBytes() const;

 private:
  bool run(std::string_view subject, size_t offset, TPelmoraMatch& m) const;

  std::string m_sPattern;
  std::string m_sValue;
  pcre2_code* m_oRexEx;
  bool m_bJit = false;
};

class TPelmoraPairCls {
 public:
  TPelmoraPairCls(std::string iKey, std::string iValue)
      : m_sKey(std::move(iKey)), m_sValue(std::move(iValue)) {}
  std::string m_sKey;
  std::string m_sValue;
};
