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

// The type of a token: the entry of the token table that matched it.
enum class TTokenType : uint8_t {
  None,  // nothing looked at yet on this line
  Op,
  EndXX,
  Exit,
  Toss,
  Punt,
  OnError,
  Key,
  Type,
  Id,
  Date,
  Num,
  Hex,
  Str,
  Comment,
  Chr,
  End,
};

// The type's name as traces and tests show it ("ID", "KEY", ...; "" for None).
const std::string& tokenTypeName(TTokenType type);

struct TPelmoraTables {
  // Ordered token patterns; the value of each record is its type name.
  std::vector<std::unique_ptr<TPelmoraREgExCls>> lstTokenPatterns;
  std::vector<TTokenType> lstTokenTypes;
  // Keywords in table order: key = lower-case word, value = canonical spelling.
  std::vector<TPelmoraPairCls> lstKeywords;
  std::vector<std::string> lstLogicOperators;
  std::vector<std::string> lstCompareOperators;
  std::vector<std::string> lstArithmeticOperators;
  // A text holding one of - + * / % ^ < > = ! & |.
  std::unique_ptr<TPelmoraREgExCls> oOperatorPattern;

  // The canonical spelling of a word whose ASCII letters, lowered, make a
  // key of the keyword table or one of the few words only spelled so
  // ("ParamArray"); nullptr for any other word.
  const std::string* keyword(std::string_view word) const;

  // The JavaScript form of one operator token ("<>" gives " != "); any
  // other token comes back unchanged.
  std::string fixOperators(const std::string& token) const;

  // For the scan: the token patterns compiled to match only at the start of
  // the text, and per first byte the entries (in table order) that can match
  // there. The last entry, "END", is never a candidate: it takes the empty text.
  std::vector<std::unique_ptr<TPelmoraREgExCls>> lstAnchoredTokenPatterns;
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
  std::vector<std::string> m_spelledWords;  // indexed, yet not in lstKeywords
  std::unordered_map<std::string, std::string> m_operatorTable;
  std::array<std::vector<uint8_t>, 256> m_candidates;
  size_t m_longestKeyword = 0;
};

// The operator rewriting of the shared tables.
inline std::string fixOperators(const std::string& token) {
  return TPelmoraTables::get().fixOperators(token);
}
