#include "lexer/PelmoraTables.h"

#include <algorithm>
#include <cctype>

#include "core/PelmoraText.h"

namespace {

struct TokenPattern {
  const char* type;
  const char* pattern;
};

// Order decides: the first entry that matches at the current position wins.
constexpr TokenPattern kTokenPatterns[] = {
    {"OP", R"((?i)\b(Mod|Is|Not|AndAlso|And|OrElse|Or|Xor|Eqv|Like|New)\b)"},
    {"ENDXX", R"((?i)\b(End +(If|Sub|Function|While|With|Select))\b)"},
    {"EXIT", R"((?i)\b(Exit)\b)"},
    {"TOSS", R"((?i)\b(Private|Public|Static|Let|Set)\b)"},
    {"PUNT", R"((?i)\b(Attribute|Option|Declare)\b)"},
    {"PUNT", R"((?i)\b(Open .* For |Close #\w+)\b)"},
    {"PUNT", R"((?i)\b(Print #|Line Input #)\b)"},
    {"PUNT", R"((?i)\b(On Error (Resume Next|GoTo 0)|Resume|GoTo)\b)"},
    {"ONERROR", R"((?i)\b(On Error)\b)"},
    {"KEY", R"((?i)\b(Then|Else|To|Downto|Step|As|ByVal|ByRef)\b)"},
    {"TYPE", R"((?i)\b(Type|End Type)\b)"},
    {"ID", R"([a-zA-Z](\w)*\$?)"},
    {"DATE", R"(#\d+/\d+/\d+#)"},
    {"NUM", R"(((\d+\.?\d*)|(\.\d+))([eE][-+]?\d+)?[&#]?)"},
    {"HEX", R"(&H[a-fA-F0-9]+)"},
    {"OP", R"(<>|<=|>=|:=)"},
    {"OP", R"([*^/\\+\-&=><])"},
    {"STR", R"("[^"]*")"},
    {"COMMENT", R"(".*)"},
    {"CHR", R"(.)"},
    {"END", R"(^$)"},
};

constexpr const char* kKeywords[] = {
    "And",   "As",    "ByRef",  "ByVal",  "Case",    "Const",   "Dim",        "Do",
    "Double", "Downto", "Each",  "Else",   "ElseIf",  "End",     "End Function", "End If",
    "End Sub", "End Select", "End While", "End With", "Error", "Exit", "False", "For",
    "Function", "Global", "GoTo", "If",   "Integer", "Is",      "Like",       "Loop",
    "Mod",   "New",   "Next",   "Not",    "Nothing", "Null",    "On",         "Or",
    "Private", "Public", "Resume", "Select", "Single", "Static", "Step",      "Sub",
    "Then",  "To",    "True",   "Type",   "Until",   "While",   "With",       "Xor",
};

}  // namespace

TPelmoraTables::TPelmoraTables() {
  for (const TokenPattern& p : kTokenPatterns) {
    const std::string_view type = p.type;
    lstTokenKinds.push_back(type == "TOSS"   ? TTokenKind::Toss
                            : type == "STR"  ? TTokenKind::Str
                            : type == "DATE" ? TTokenKind::Date
                            : type == "HEX"  ? TTokenKind::Hex
                            : type == "NUM"  ? TTokenKind::Num
                                             : TTokenKind::Plain);
    lstTokenPatterns.push_back(std::make_unique<TPelmoraREgExCls>(p.pattern, p.type));
    lstAnchoredTokenPatterns.push_back(std::make_unique<TPelmoraREgExCls>(p.pattern, p.type, true));
  }
  for (size_t entry = 0; entry + 1 < lstTokenPatterns.size(); ++entry) {
    const std::bitset<256> first = lstTokenPatterns[entry]->possibleFirstBytes();
    for (int b = 0; b < 256; ++b)
      if (first.test(b)) m_candidates[b].push_back(static_cast<uint8_t>(entry));
  }
  lstKeywords.reserve(std::size(kKeywords));
  for (const char* word : kKeywords) lstKeywords.emplace_back(asciiLower(word), word);
  for (const TPelmoraPairCls& pair : lstKeywords) {
    m_keywordIndex.emplace(pair.m_sKey, &pair.m_sValue);
    m_longestKeyword = std::max(m_longestKeyword, pair.m_sKey.size());
  }
  lstLogicOperators = {"And", "Or", "Xor"};
  lstCompareOperators = {"<", ">", "=", "<=", ">=", "<>", "Is", "IsNot", "Like"};
  lstArithmeticOperators = {"+", "-", "*", "/", "\\", "Mod", "&", ">>", "<<"};
  oOperatorPattern = std::make_unique<TPelmoraREgExCls>(R"(.*[-+*/%^<>=!&|].*)", "");
}

const std::string* TPelmoraTables::keyword(std::string_view word) const {
  // Every keyword begins with a letter and none is long.
  if (word.empty() || word.size() > m_longestKeyword || !std::isalpha(static_cast<unsigned char>(word[0])))
    return nullptr;
  auto it = m_keywordIndex.find(asciiLower(word));
  return it == m_keywordIndex.end() ? nullptr : it->second;
}

