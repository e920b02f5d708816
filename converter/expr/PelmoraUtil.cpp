#include "expr/PelmoraUtil.h"

#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "core/PelmoraText.h"
#include "core/PelmoraTrace.h"
#include "lexer/PelmoraLine.h"
#include "lexer/PelmoraRegExCls.h"

namespace {

struct UtilTables {
  std::vector<std::unique_ptr<TPelmoraREgExCls>> lstOperatorTable;
  TPelmoraREgExCls reThenElse{"(?i).*Then .+ Else .*", ""};
  TPelmoraREgExCls reThenText{"(?i).*Then .+", ""};

  UtilTables() {
    static constexpr const char* kRows[][2] = {
        {"<>", " != "},      {"<=", " <= "},     {">=", " >= "},    {"=", " == "},
        {"<", " < "},        {">", " > "},       {"&", " + "},      {"\\+", " + "},
        {"-", " - "},        {"\\*", " * "},     {"/", " / "},      {"\\\\", " / "},
        {"\\^", " BUG exp() "}, {"\\bXor\\b", " ^ "}, {"\\bAnd\\b", " && "},
        {"\\bOr\\b", " || "}, {"\\bIs\\b", " == "}, {"\\bIsNot\\b", " != "},
        {"\\bMod\\b", " % "}, {"\\bNew\\b", "new "}, {"\\bNot\\b", "!"},
    };
    for (const auto& row : kRows)
      lstOperatorTable.push_back(std::make_unique<TPelmoraREgExCls>(row[0], row[1]));
    indexWholeTokens();
  }

  // Every row is a literal (with word boundaries), so the one token it
  // matches as a whole is that literal: the lookup needs no pattern search.
  void indexWholeTokens() {
    TPelmoraMatch m;
    for (const auto& row : lstOperatorTable) {
      std::string literal;
      const std::string& pattern = row->pattern();
      for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '\\' && i + 1 < pattern.size()) {
          ++i;
          if (pattern[i] == 'b') continue;
        }
        literal += pattern[i];
      }
      if (!row->search(literal, m) || m.start() != 0 || m.length() != literal.size())
        throw std::logic_error("operator row is not a literal: " + pattern);
      wholeTokens.emplace(literal, &row->value());  // the first row wins
    }
  }

  std::unordered_map<std::string, const std::string*> wholeTokens;

  static const UtilTables& get() {
    static const UtilTables tables;
    return tables;
  }
};

}  // namespace

// A row stands for the whole token: "1E-5" or a string holding "=" are no
// operators and pass unchanged.
std::string TPelmoraUtil::fixOperators(const std::string& token) {
  const auto& index = UtilTables::get().wholeTokens;
  const auto it = index.find(token);
  return it == index.end() ? token : *it->second;
}

namespace {

// Both tests need "Then " (any case). Line preparation cannot make those
// letters where the line had no "hen ", so without it the answer is no.
bool mayHoldThen(std::string_view line) {
  for (size_t i = 0; i + 4 <= line.size(); ++i) {
    if ((line[i] | 0x20) == 'h' && (line[i + 1] | 0x20) == 'e' && (line[i + 2] | 0x20) == 'n' &&
        line[i + 3] == ' ')
      return true;
  }
  return false;
}

}  // namespace

bool TPelmoraUtil::isOneLineIf(std::string_view iLine) {
  // With the trace on, every line is parsed as before, so the trace is whole.
  if (!traceEnabled() && !mayHoldThen(iLine)) return false;
  const UtilTables& t = UtilTables::get();
  if (t.reThenElse.search(iLine)) return true;
  TPelmoraLine line;
  line.parseLine(iLine);
  return t.reThenText.search(line.getLine());
}
