#include "lexer/PelmoraTables.h"

#include <algorithm>
#include <cctype>

#include "base/PelmoraText.h"
#include "pelmora/PelmoraMarks.h"

namespace {

struct TokenPattern {
  TTokenType type;
  const char* pattern;
};

// Order decides: the first entry that matches at the current position wins.
// A keyword ends only before a character that is no letter, digit or "_" of
// any script: "Modèle" is one identifier.
constexpr TokenPattern kTokenPatterns[] = {
    {TTokenType::Op, R"((?i)\b(Mod|Is|Not|AndAlso|And|OrElse|Or|Xor|Eqv|Like|New)(?![\p{L}\p{N}_]))"},
    {TTokenType::EndXX, R"((?i)\b(End +(If|Sub|Function|While|With|Select))(?![\p{L}\p{N}_]))"},
    {TTokenType::Exit, R"((?i)\b(Exit)(?![\p{L}\p{N}_]))"},
    {TTokenType::Toss, R"((?i)\b(Private|Public|Static|Let|Set)(?![\p{L}\p{N}_]))"},
    {TTokenType::Punt, R"((?i)\b(Attribute|Option|Declare)(?![\p{L}\p{N}_]))"},
    {TTokenType::Punt, R"((?i)\b(Open .* For |Close #\w+)\b)"},
    {TTokenType::Punt, R"((?i)\b(Print #|Line Input #)\b)"},
    {TTokenType::Punt, R"((?i)\b(Close|Get|Put|Input|Write|Seek|Lock|Unlock|Width) *#)"},
    {TTokenType::Punt, R"((?i)\b(On Error (Resume Next|GoTo 0)|Resume|GoTo)(?![\p{L}\p{N}_]))"},
    {TTokenType::OnError, R"((?i)\b(On Error)(?![\p{L}\p{N}_]))"},
    {TTokenType::Key, R"((?i)\b(Then|Else|To|Downto|Step|As|ByVal|ByRef)(?![\p{L}\p{N}_]))"},
    {TTokenType::Type, R"((?i)\b(Type|End Type)(?![\p{L}\p{N}_]))"},
    // A name may end in a type character ("n%", "s$"). One of %&!#@ only
    // before a blank, ")", ",", ":", "=", "(" or the end, so that "rs!Name"
    // and "a&b" keep their operator.
    {TTokenType::Id, R"([\p{L}_][\p{L}\p{N}_]*(\$|[%&!#@](?=[ \t),:=(]|$))?)"},
    {TTokenType::Date,
     R"((?i)#((\d+/\d+/\d+|\d{4}-\d{1,2}-\d{1,2})( +\d{1,2}:\d{2}(:\d{2})?( *[AP]M)?)?|)"
     R"(\d{1,2}:\d{2}(:\d{2})?( *[AP]M)?|)"
     R"((Jan(uary)?|Feb(ruary)?|Mar(ch)?|Apr(il)?|May|June?|July?|Aug(ust)?|)"
     R"(Sep(t|tember)?|Oct(ober)?|Nov(ember)?|Dec(ember)?) +\d{1,2}, *\d{4})#)"},
    {TTokenType::Num, R"(((\d+\.?\d*)|(\.\d+))([eE][-+]?\d+)?[&#%!@]?)"},
    {TTokenType::Hex, R"(&H[a-fA-F0-9]+[&^%]?)"},
    {TTokenType::Op, R"(<>|<=|>=|:=)"},
    {TTokenType::Op, R"([*^/\\+\-&=><])"},
    {TTokenType::Str, R"("[^"]*")"},
    {TTokenType::Comment, R"(".*)"},
    {TTokenType::Chr, R"(.)"},
    {TTokenType::End, R"(^$)"},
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

// Words that are spelt canonically too, though the keyword list does not
// hold them: the translators test for these spellings.
constexpr const char* kSpelledWords[] = {"ReDim", "Optional", "Preserve", "ParamArray"};

// Operator tokens and their JavaScript form. A row stands for the whole
// token only: "1E-5" or a string holding "=" are no operators.
constexpr const char* kOperators[][2] = {
    {"<>", " != "},        {"<=", " <= "},  {">=", " >= "},   {"=", " == "},   {"<", " < "},
    {">", " > "},          {"&", " + "},    {"+", " + "},     {"-", " - "},    {"*", " * "},
    {"/", " / "},          {"\\", " / "},   {"^", TPelmoraMarks::kExponent.data()}, {"Xor", " ^ "}, {"And", " && "},
    {"Or", " || "},        {"Is", " == "},  {"IsNot", " != "}, {"Mod", " % "}, {"New", "new "},
    {"Not", "!"},
};

}  // namespace

const std::string& tokenTypeName(TTokenType type) {
  static const std::string kNames[] = {"",    "OP",  "ENDXX", "EXIT", "TOSS", "PUNT",
                                       "ONERROR", "KEY", "TYPE", "ID", "DATE", "NUM",
                                       "HEX", "STR", "COMMENT", "CHR", "END"};
  return kNames[static_cast<size_t>(type)];
}

TPelmoraTables::TPelmoraTables() {
  for (const TokenPattern& p : kTokenPatterns) {
    const std::string& name = tokenTypeName(p.type);
    lstTokenTypes.push_back(p.type);
    lstTokenPatterns.push_back(std::make_unique<TPelmoraREgExCls>(p.pattern, name));
    // The scan reads only where a token ends, never its groups.
    lstAnchoredTokenPatterns.push_back(std::make_unique<TPelmoraREgExCls>(
        p.pattern, name, TPelmoraREgExCls::TOptions{.anchored = true, .groupsUnread = true}));
  }
  for (size_t entry = 0; entry + 1 < lstTokenPatterns.size(); ++entry) {
    const std::bitset<256> first = lstTokenPatterns[entry]->possibleFirstBytes();
    for (int b = 0; b < 256; ++b)
      if (first.test(b)) m_candidates[b].push_back(static_cast<uint8_t>(entry));
  }
  lstKeywords.reserve(std::size(kKeywords));
  for (const char* word : kKeywords) lstKeywords.emplace_back(asciiLower(word), word);
  for (const char* word : kSpelledWords) m_spelledWords.emplace_back(asciiLower(word), word);
  for (const auto* list : {&lstKeywords, &m_spelledWords}) {
    for (const TPelmoraPairCls& pair : *list) {
      m_keywordIndex.emplace(pair.m_sKey, &pair.m_sValue);
      m_longestKeyword = std::max(m_longestKeyword, pair.m_sKey.size());
    }
  }
  for (const auto& row : kOperators) m_operatorTable.emplace(row[0], row[1]);
  lstLogicOperators = {"And", "Or", "Xor"};
  lstCompareOperators = {"<", ">", "=", "<=", ">=", "<>", "Is", "IsNot", "Like"};
  lstArithmeticOperators = {"+", "-", "*", "/", "\\", "Mod", "&", ">>", "<<"};
  oOperatorPattern = std::make_unique<TPelmoraREgExCls>(R"(.*[-+*/%^<>=!&|].*)", "");
}

const std::string* TPelmoraTables::keyword(std::string_view word) const {
  // Every keyword begins with a letter and none is long.
  if (word.empty() || word.size() > m_longestKeyword ||
      !std::isalpha(static_cast<unsigned char>(word[0])))
    return nullptr;
  auto it = m_keywordIndex.find(asciiLower(word));
  return it == m_keywordIndex.end() ? nullptr : it->second;
}

std::string TPelmoraTables::fixOperators(const std::string& token) const {
  const auto it = m_operatorTable.find(token);
  return it == m_operatorTable.end() ? token : it->second;
}
