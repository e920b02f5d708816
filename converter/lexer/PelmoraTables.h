// The lexer's class-level tables: one read-only set per process, built on
// first use (thread-safely) and shared by every line object.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lexer/PelmoraRegExCls.h"

// What the tokenizer does with a token beyond taking it, by type.
enum class TTokenKind : uint8_t { Toss, Str, Date, Hex, Num, Plain };

struct TPelmoraTables {
  // Ordered token patterns; the value of each record is its token type name.
  std::vector<std::unique_ptr<TPelmoraREgExCls>> lstTokenPatterns;
  // Keywords in table order: key = lower-case word, value = canonical spelling.
  std::vector<TPelmoraPairCls> lstKeywords;
  std::vector<std::string> lstLogicOperators;
  std::vector<std::string> lstCompareOperators;
  std::vector<std::string> lstArithmeticOperators;
  std::unique_ptr<TPelmoraREgExCls> oOperatorPattern;

  // The canonical spelling of a word whose ASCII letters, lowered, make a
  // key of the keyword table; nullptr for any other word.
  const std::string* keyword(std::string_view word) const;

  // For the scan: the token patterns compiled to match only at the start of
  // the text, and per first byte the entries (in table order) that can match
  // there. The last entry, "END", is never a candidate: it takes the empty text.
  std::vector<std::unique_ptr<TPelmoraREgExCls>> lstAnchoredTokenPatterns;
  std::vector<TTokenKind> lstTokenKinds;
  const std::vector<uint8_t>& candidates(unsigned char firstByte) const {
    return m_candidates[firstByte];
  }

  static const TPelmoraTables& get() {
    static const TPelmoraTables tables;
    return tables;
  }

 private:
  TPelmoraTables();
  std::unordered_map<std::string, const std::string*> m_keywordIndex;
  std::array<std::vector<uint8_t>, 256> m_candidates;
  size_t m_longestKeyword = 0;
};
