#include "expr/PelmoraUtil.h"

#include <memory>
#include <vector>

#include "core/PelmoraText.h"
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
  }

  static const UtilTables& get() {
    static const UtilTables tables;
    return tables;
  }
};

}  // namespace

std::string TPelmoraUtil::fixOperators(const std::string& token) {
  if (token.empty()) return token;
  TPelmoraMatch m;
  for (const auto& row : UtilTables::get().lstOperatorTable) {
    // A row stands for the whole token: "1E-5" or a string holding "=" are
    // no operators and pass unchanged.
    if (row->search(token, m) && m.start() == 0 && m.length() == token.size()) return row->value();
  }
  return token;
}

bool TPelmoraUtil::isOneLineIf(std::string_view iLine) {
  const UtilTables& t = UtilTables::get();
  if (t.reThenElse.search(iLine)) return true;
  TPelmoraLine line;
  line.parseLine(iLine);
  return t.reThenText.search(line.getLine());
}
