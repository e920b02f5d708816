// The pattern record every table of the converter is made of, and the
// key/value pair of the keyword table.
//
// Patterns are PCRE2, compiled for UTF-8 with any Unicode line break as the
// newline convention and no other option; a pattern ignores case only through
// its own "(?i)". Empty matches never count. Subjects must be valid UTF-8: the
// converter checks its input once at the entry and then matches unchecked.
//
// Every match runs under limits in proportion to the subject's length (steps,
// heap, JIT stack), so a pattern that would backtrack without end or need
// memory out of proportion fails with a TPelmoraException instead.
#pragma once

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

// Frees a PCRE2 object with its own free function, for std::unique_ptr.
template <auto Free>
struct TFreeWith {
  template <typename T>
  void operator()(T* p) const { Free(p); }
};

// Scratch space for one match at a time: the result, the limits and, once a
// long subject needs it, a JIT stack. Owned by whoever matches, so that the
// shared, read-only patterns can be used from any thread.
class TPelmoraMatch {
 public:
  TPelmoraMatch();

  // Byte offset and length of a group of the last successful match; a group
  // that took no part gives an empty view.
  size_t start(int group = 0) const;
  size_t length(int group = 0) const;
  std::string_view group(std::string_view subject, int group) const;

  pcre2_match_data* data() const { return m_pData.get(); }
  // The match context with its limits set for a subject of this length.
  pcre2_match_context* contextFor(size_t subjectLength);
  // Gives the JIT a stack of its own, sized for a subject of this length;
  // false when the one it has is already that large.
  bool growJitStack(size_t subjectLength);

 private:
  std::unique_ptr<pcre2_match_data, TFreeWith<pcre2_match_data_free>> m_pData;
  std::unique_ptr<pcre2_match_context, TFreeWith<pcre2_match_context_free>>
      m_pContext;
  std::unique_ptr<pcre2_jit_stack, TFreeWith<pcre2_jit_stack_free>> m_pJitStack;
  size_t m_iJitStackSize = 0;
};

class TPelmoraREgExCls {
 public:
  struct TOptions {
    // Matches only at the start of the subject (same result as a search
    // followed by a check that the match starts there).
    bool anchored = false;
    // Nobody reads the capture groups: a group around a single repeated item
    // ("(\w)*") is compiled without its parentheses, which matches the same
    // and lets the JIT take a repeat of any length without a stack frame each.
    bool groupsUnread = false;
  };

  TPelmoraREgExCls(std::string iPattern, std::string iValue)
      : TPelmoraREgExCls(std::move(iPattern), std::move(iValue), TOptions{}) {}
  TPelmoraREgExCls(std::string iPattern, std::string iValue, TOptions options);
  TPelmoraREgExCls(const TPelmoraREgExCls&) = delete;
  TPelmoraREgExCls& operator=(const TPelmoraREgExCls&) = delete;

  // The pattern as written, which the messages show.
  const std::string& pattern() const { return m_sPattern; }
  const std::string& value() const { return m_sValue; }

  // Searches the subject for its first non-empty match. Throws
  // TPelmoraException "Parsing Error by the pattern: " + pattern, with the
  // subject as line text, when the engine fails or a limit is reached.
  bool search(std::string_view subject, TPelmoraMatch& m) const;
  // Convenience for cold paths: search with a match block of its own.
  bool search(std::string_view subject) const;
  // Searches from a byte offset on; match positions count from the start
  // of the subject.
  bool searchFrom(std::string_view subject, size_t offset, TPelmoraMatch& m) const;
  // Replaces every non-overlapping match by the literal replacement.
  std::string replaceAll(std::string_view subject, std::string_view replacement) const;
  // The bytes a match can begin with, as the engine's own start analysis
  // knows them (or, where it gives up, a trial of each ASCII character): a
  // byte outside the set never begins a match.
  std::bitset<256> possibleFirstBytes() const;

 private:
  std::bitset<256> firstBytesByTrial() const;

  std::string m_sPattern;
  std::string m_sValue;
  std::unique_ptr<pcre2_code, TFreeWith<pcre2_code_free>> m_oRexEx;
  bool m_bJit = false;
};

// The pattern with every capture group that holds a single repeated item
// ("(\w)*", "(?:[a-z])+") written without the group: the same matches, group
// numbers aside. A pattern that refers to its groups comes back unchanged.
std::string withoutGroupedRepeats(std::string_view pattern);

class TPelmoraPairCls {
 public:
  TPelmoraPairCls(std::string iKey, std::string iValue)
      : m_sKey(std::move(iKey)), m_sValue(std::move(iValue)) {}
  std::string m_sKey;
  std::string m_sValue;
};
