// The token pattern table, the keyword table, the operator lists and the
// operator rewriting table.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

#include "base/PelmoraText.h"
#include "lexer/PelmoraTables.h"
#include "lexer/PelmoraLine.h"
#include "lexer/PelmoraTables.h"

namespace {

using Tokens = std::vector<std::pair<std::string, std::string>>;

// Every token of a line with its type, up to the end of the line.
Tokens tokensOf(const std::string& text) {
  TPelmoraLine line;
  line.parseLine(text);
  Tokens tokens;
  for (std::string token = line.getToken(true); tokenTypeName(line.peekTokenType()) != "END";
       token = line.getToken(true))
    tokens.emplace_back(token, tokenTypeName(line.peekTokenType()));
  return tokens;
}

struct TokenCase {
  std::string line;
  Tokens tokens;
};

const TokenCase kTokenCases[] = {
    // Word operators: AndAlso and OrElse whole, Or not inside Order.
    {"AndAlso", {{"AndAlso", "OP"}}},
    {"a OrElse b", {{"a", "ID"}, {"OrElse", "OP"}, {"b", "ID"}}},
    {"Order", {{"Order", "ID"}}},
    {"x mod y", {{"x", "ID"}, {"Mod", "OP"}, {"y", "ID"}}},
    {"IsNot", {{"IsNot", "ID"}}},
    {"a Eqv b", {{"a", "ID"}, {"Eqv", "OP"}, {"b", "ID"}}},
    {"New Collection", {{"New", "OP"}, {"Collection", "ID"}}},
    // Block ends: any run of spaces for ENDXX, exactly one for End Type.
    {"End   If", {{"End   If", "ENDXX"}}},
    {"end select", {{"End Select", "ENDXX"}}},
    {"End  Type", {{"End", "ID"}, {"Type", "TYPE"}}},
    {"End Type", {{"End Type", "TYPE"}}},
    {"Type Point", {{"Type", "TYPE"}, {"Point", "ID"}}},
    {"Exit Sub", {{"Exit", "EXIT"}, {"Sub", "ID"}}},
    // Thrown-away words never come back as tokens.
    {"Set x = Nothing", {{"x", "ID"}, {"=", "OP"}, {"Nothing", "ID"}}},
    {"x = Let", {{"x", "ID"}, {"=", "OP"}}},
    // After a thrown-away word the scan goes on with the entries after it.
    {"Set Set", {{"Set", "ID"}}},
    {"x = Set Or y", {{"x", "ID"}, {"=", "OP"}, {"Or", "ID"}, {"y", "ID"}}},
    {"Attribute VB_Name = \"M\"",
     {{"Attribute", "PUNT"}, {"VB_Name", "ID"}, {"=", "OP"}, {"\"M\"", "STR"}}},
    {"Option Explicit", {{"Option", "PUNT"}, {"Explicit", "ID"}}},
    {"Close #1", {{"Close #1", "PUNT"}}},
    {"Print #1, x", {{"Print #", "PUNT"}, {"1", "NUM"}, {",", "CHR"}, {"x", "ID"}}},
    {"Print # 1", {{"Print", "ID"}, {"#", "CHR"}, {"1", "NUM"}}},
    {"Line Input #2, s",
     {{"Line Input #", "PUNT"}, {"2", "NUM"}, {",", "CHR"}, {"s", "ID"}}},
    {"On Error Resume Next", {{"On Error Resume Next", "PUNT"}}},
    {"On Error GoTo 0", {{"On Error GoTo 0", "PUNT"}}},
    {"On Error GoTo Fail", {{"On Error", "ONERROR"}, {"GoTo", "PUNT"}, {"Fail", "ID"}}},
    {"Resume Next", {{"Resume", "PUNT"}, {"Next", "ID"}}},
    {"For i = 1 To 9 Step 2",
     {{"For", "ID"},
      {"i", "ID"},
      {"=", "OP"},
      {"1", "NUM"},
      {"To", "KEY"},
      {"9", "NUM"},
      {"Step", "KEY"},
      {"2", "NUM"}}},
    {"ByVal x As Long", {{"ByVal", "KEY"}, {"x", "ID"}, {"As", "KEY"}, {"Long", "ID"}}},
    // Identifiers and literals.
    {"Left$(s, 2)",
     {{"Left$", "ID"}, {"(", "CHR"}, {"s", "ID"}, {",", "CHR"}, {"2", "NUM"}, {")", "CHR"}}},
    // A type character ends a name only where no operand or member follows.
    {"cnt&", {{"cnt", "ID"}}},
    {"M% = n&: f(s$, v@) + x!", {{"M", "ID"}, {"=", "OP"}, {"n", "ID"}, {":", "CHR"},
                                 {"f", "ID"}, {"(", "CHR"}, {"s$", "ID"}, {",", "CHR"},
                                 {"v", "ID"}, {")", "CHR"}, {"+", "OP"}, {"x", "ID"}}},
    {"a#\tb%(1)", {{"a", "ID"}, {"b", "ID"}, {"(", "CHR"}, {"1", "NUM"}, {")", "CHR"}}},
    {"a&b a & b", {{"a", "ID"}, {"&", "OP"}, {"b", "ID"}, {"a", "ID"}, {"&", "OP"},
                   {"b", "ID"}}},
    {"x%.y z#+1", {{"x", "ID"}, {"%", "CHR"}, {".", "CHR"}, {"y", "ID"}, {"z", "ID"},
                   {"#", "CHR"}, {"+", "OP"}, {"1", "NUM"}}},
    {"s$% t$$", {{"s$", "ID"}, {"%", "CHR"}, {"t$", "ID"}, {"$", "CHR"}}},
    {"&HFF", {{"0xFF", "HEX"}}},
    {"&hFF", {{"&", "OP"}, {"hFF", "ID"}}},
    {"&HG", {{"&", "OP"}, {"HG", "ID"}}},
    {"Total", {{"Total", "ID"}}},
    {"1.2.3", {{"1.2", "NUM"}, {".3", "NUM"}}},
    {"#1/2", {{"#", "CHR"}, {"1", "NUM"}, {"/", "OP"}, {"2", "NUM"}}},
    {"1.5E3#", {{"1.5E3", "NUM"}}},
    {".5", {{".5", "NUM"}}},
    {"3.", {{"3.", "NUM"}}},
    {"1E-5", {{"1E-5", "NUM"}}},
    {"10&", {{"10", "NUM"}}},
    {"0.1@ 2! 3% 4#", {{"0.1", "NUM"}, {"2", "NUM"}, {"3", "NUM"}, {"4", "NUM"}}},
    {"#1/2/2000#", {{"\"1/2/2000\"", "DATE"}}},
    {"\"a-b\" & \"\"", {{"\"a-b\"", "STR"}, {"&", "OP"}, {"\"\"", "STR"}}},
    // Two-character operators before one-character ones.
    {"<><=>=:=", {{"<>", "OP"}, {"<=", "OP"}, {">=", "OP"}, {":=", "OP"}}},
    {"a >> b", {{"a", "ID"}, {">", "OP"}, {">", "OP"}, {"b", "ID"}}},
    {"*^/\\+-&=><",
     {{"*", "OP"},
      {"^", "OP"},
      {"/", "OP"},
      {"\\", "OP"},
      {"+", "OP"},
      {"-", "OP"},
      {"&", "OP"},
      {"=", "OP"},
      {">", "OP"},
      {"<", "OP"}}},
    {"a: b", {{"a", "ID"}, {":", "CHR"}, {"b", "ID"}}},
    {"rs!Name", {{"rs", "ID"}, {".", "CHR"}, {"Name", "ID"}}},
    {"\xE2\x82\xAC", {{"\xE2\x82\xAC", "CHR"}}},  // one character, whatever its byte length
    // Identifiers in any script; a keyword ends only before a character
    // that is no letter, digit or "_" of any script.
    {"é", {{"é", "ID"}}},
    {"Préis()", {{"Préis", "ID"}, {"(", "CHR"}, {")", "CHR"}}},
    {"ßx = Ωmega", {{"ßx", "ID"}, {"=", "OP"}, {"Ωmega", "ID"}}},
    {"Привет 変数1", {{"Привет", "ID"}, {"変数1", "ID"}}},
    {"größe$", {{"größe$", "ID"}}},
    {"x١ x²", {{"x١", "ID"}, {"x²", "ID"}}},
    {"Modèle", {{"Modèle", "ID"}}},
    {"Mod è", {{"Mod", "OP"}, {"è", "ID"}}},
    {"Andé Or1 Not_ Toé Typeß Exitα", {{"Andé", "ID"}, {"Or1", "ID"}, {"Not_", "ID"},
                                       {"Toé", "ID"}, {"Typeß", "ID"}, {"Exitα", "ID"}}},
    {"End Ifé", {{"End", "ID"}, {"Ifé", "ID"}}},
    {"Setö = 1", {{"Setö", "ID"}, {"=", "OP"}, {"1", "NUM"}}},
    {"Declareé", {{"Declareé", "ID"}}},
    {"Then€", {{"Then", "KEY"}, {"€", "CHR"}}},
    {"_x _ _1é", {{"_x", "ID"}, {"_", "ID"}, {"_1é", "ID"}}},
    {"x._First", {{"x", "ID"}, {".", "CHR"}, {"_First", "ID"}}},
    {"_x _1 _", {{"_x", "ID"}, {"_1", "ID"}, {"_", "ID"}}},
    {"😀a", {{"😀", "CHR"}, {"a", "ID"}}},
    // Hexadecimal literals with a type suffix.
    {"&H8000&", {{"0x8000", "HEX"}}},
    {"&HFF% &H7F^", {{"0xFF", "HEX"}, {"0x7F", "HEX"}}},
    {"&HFF&&", {{"0xFF", "HEX"}, {"&", "OP"}}},
    {"&HA#", {{"0xA", "HEX"}, {"#", "CHR"}}},
    // Date and time literals.
    {"#2/12/1969 3:04:05 PM#", {{"\"2/12/1969 3:04:05 PM\"", "DATE"}}},
    {"#1/2/2000 10:30#", {{"\"1/2/2000 10:30\"", "DATE"}}},
    {"#3:04 pm#", {{"\"3:04 pm\"", "DATE"}}},
    {"#3:04:05AM#", {{"\"3:04:05AM\"", "DATE"}}},
    {"#2024-03-15#", {{"\"2024-03-15\"", "DATE"}}},
    {"#2024-07-01 13:30#", {{"\"2024-07-01 13:30\"", "DATE"}}},
    {"#2024-7-1 1:30:05 pm#", {{"\"2024-7-1 1:30:05 pm\"", "DATE"}}},
    {"#February 12, 1969#", {{"\"February 12, 1969\"", "DATE"}}},
    {"#sep 1,2020#", {{"\"sep 1,2020\"", "DATE"}}},
    {"#Sept 1, 2020#", {{"\"Sept 1, 2020\"", "DATE"}}},
    // Not dates; the last "#" is a number's type suffix.
    {"#Juli 1, 2020#",
     {{"#", "CHR"}, {"Juli", "ID"}, {"1", "NUM"}, {",", "CHR"}, {"2020", "NUM"}}},
    {"#123:04#", {{"#", "CHR"}, {"123", "NUM"}, {":", "CHR"}, {"04", "NUM"}}},
    // A file statement's "#" is no date.
    {"Put #1, , x", {{"Put #", "PUNT"}, {"1", "NUM"}, {",", "CHR"}, {",", "CHR"},
                     {"x", "ID"}}},
    {"get  #f", {{"get  #", "PUNT"}, {"f", "ID"}}},
    {"Close #.h", {{"Close #", "PUNT"}, {".", "CHR"}, {"h", "ID"}}},
    {"Getter #1", {{"Getter", "ID"}, {"#", "CHR"}, {"1", "NUM"}}},
    {"Input(5, #1)",
     {{"Input", "ID"}, {"(", "CHR"}, {"5", "NUM"}, {",", "CHR"}, {"#", "CHR"}, {"1", "NUM"},
      {")", "CHR"}}},
};

TEST(TokenPatterns, TypeTheEdgeCases) {
  for (const TokenCase& c : kTokenCases) EXPECT_EQ(tokensOf(c.line), c.tokens) << c.line;
}

// The first-byte candidates never hide an entry: every line scans to the
// token that trying each entry in table order finds.
TEST(TokenPatterns, CandidatesKeepEveryEntryThatCanMatch) {
  const TPelmoraTables& t = TPelmoraTables::get();
  std::vector<std::string> starts = {
      "a", "Z", "_", "1", ".5", "&H1", "&", "#1/2/3#", "#", "\"s\"", "\"", "(", "!", ":",
      "é", "ß", "Ω", "α", "П", "ж", "変", "値", "ア", "한", "١", "²", "€", "😀", "\xC2\xA0",
      "ǅ", "K", "ſ", "Mod", "mOD", "End If", "On Error", "Print #1", "Open f For Input As 1",
      "Type", "Set", "KELVIN", "\xE2\x84\xAA", "\xC5\xBF"};
  for (char c = '!'; c <= '~'; ++c)
    for (const char* rest : {"", "x", "1", "é", "H1", "1/2/3#"}) starts.push_back(c + std::string(rest));
  TPelmoraMatch m;
  for (const std::string& start : starts) {
    size_t expected = t.lstAnchoredTokenPatterns.size() - 1;
    for (size_t entry = 0; entry + 1 < t.lstAnchoredTokenPatterns.size(); ++entry) {
      if (t.lstAnchoredTokenPatterns[entry]->search(start, m)) {
        expected = entry;
        break;
      }
    }
    const auto& candidates = t.candidates(static_cast<unsigned char>(start.front()));
    const bool listed = std::find(candidates.begin(), candidates.end(), expected) != candidates.end();
    EXPECT_TRUE(listed) << start << " needs entry " << expected;
  }
}

// The 56 keywords in table order; a token that is one of them, in any letter
// case, takes this spelling.
const char* const kKeywords[] = {
    "And",    "As",      "ByRef",   "ByVal",     "Case",     "Const",       "Dim",
    "Do",     "Double",  "Downto",  "Each",      "Else",     "ElseIf",      "End",
    "End Function", "End If", "End Sub", "End Select", "End While", "End With", "Error",
    "Exit",   "False",   "For",     "Function",  "Global",   "GoTo",        "If",
    "Integer", "Is",     "Like",    "Loop",      "Mod",      "New",         "Next",
    "Not",    "Nothing", "Null",    "On",        "Or",       "Private",     "Public",
    "Resume", "Select",  "Single",  "Static",    "Step",     "Sub",         "Then",
    "To",     "True",    "Type",    "Until",     "While",    "With",        "Xor",
};

TEST(KeywordTable, HoldsEveryKeywordInOrder) {
  std::vector<std::string> values;
  for (const TPelmoraPairCls& pair : TPelmoraTables::get().lstKeywords) {
    EXPECT_EQ(pair.m_sKey, asciiLower(pair.m_sValue));
    values.push_back(pair.m_sValue);
  }
  EXPECT_EQ(values, std::vector<std::string>(std::begin(kKeywords), std::end(kKeywords)));
}

TEST(KeywordTable, GivesTheCanonicalSpellingInAnyCase) {
  for (const char* keyword : kKeywords) {
    EXPECT_EQ(TPelmoraLine::canonicalSpelling(asciiLower(keyword)), keyword);
    EXPECT_EQ(TPelmoraLine::canonicalSpelling(asciiUpper(keyword)), keyword);
  }
}

// Spelt canonically in any letter case, though not in the list of 56.
TEST(KeywordTable, SpellsAFewFurtherWords) {
  for (const char* word : {"ReDim", "Optional", "Preserve", "ParamArray"}) {
    EXPECT_EQ(TPelmoraLine::canonicalSpelling(asciiLower(word)), word);
    EXPECT_EQ(TPelmoraLine::canonicalSpelling(asciiUpper(word)), word);
    for (const TPelmoraPairCls& pair : TPelmoraTables::get().lstKeywords)
      EXPECT_NE(pair.m_sValue, word);
  }
  EXPECT_EQ(TPelmoraLine::canonicalSpelling("redims"), "redims");
}

TEST(KeywordTable, LeavesOtherWordsAsWritten) {
  const std::pair<const char*, const char*> cases[] = {
      {"end sub", "End Sub"},
      {"dim", "Dim"},
      {"Worksheets", "Worksheets"},
      {"end  function", "end  function"},  // one blank only
      {"wend", "wend"},
      {"end type", "end type"},
      {"andalso", "andalso"},
      {"long", "long"},
      {"isnot", "isnot"},
      {" dim", " dim"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(TPelmoraLine::canonicalSpelling(text), expected) << text;
}

TEST(OperatorLists, HoldTheOperatorsOfEachLevel) {
  const TPelmoraTables& t = TPelmoraTables::get();
  EXPECT_EQ(t.lstLogicOperators, (std::vector<std::string>{"And", "Or", "Xor"}));
  EXPECT_EQ(t.lstCompareOperators,
            (std::vector<std::string>{"<", ">", "=", "<=", ">=", "<>", "Is", "IsNot", "Like"}));
  EXPECT_EQ(t.lstArithmeticOperators,
            (std::vector<std::string>{"+", "-", "*", "/", "\\", "Mod", "&", ">>", "<<"}));
}

TEST(OperatorPattern, FindsAnyOperatorCharacter) {
  const TPelmoraREgExCls& p = *TPelmoraTables::get().oOperatorPattern;
  for (const char* text : {"-1", "a+b", "*", "x/y", "%", "^", "<", ">", "a==b", "!x", "&", "|"})
    EXPECT_TRUE(p.search(text)) << text;
  for (const char* text : {"x", "f(1)", "a.b", "\"s\"", "1,2", "", "~"})
    EXPECT_FALSE(p.search(text)) << text;
}

struct FixCase {
  std::string token;
  std::string expected;
};

const FixCase kFixCases[] = {
    // Every row of the table.
    {"<>", " != "},
    {"<=", " <= "},
    {">=", " >= "},
    {"=", " == "},
    {"<", " < "},
    {">", " > "},
    {"&", " + "},
    {"+", " + "},
    {"-", " - "},
    {"*", " * "},
    {"/", " / "},
    {"\\", " / "},
    {"^", " BUG exp() "},
    {"Xor", " ^ "},
    {"And", " && "},
    {"Or", " || "},
    {"Is", " == "},
    {"IsNot", " != "},
    {"Mod", " % "},
    {"New", "new "},
    {"Not", "!"},
    // Matching is case-sensitive and needs the whole word.
    {"isnot", "isnot"},
    {"and", "and"},
    {"AndAlso", "AndAlso"},
    {"OrElse", "OrElse"},
    {"Eqv", "Eqv"},
    {"Like", "Like"},
    {"To", "To"},
    {"Then", "Then"},
    {"", ""},
    // Tokens that merely contain an operator character pass unchanged.
    {"1E-5", "1E-5"},
    {"\"a-b\"", "\"a-b\""},
    {"\"x = 1\"", "\"x = 1\""},
    {":=", ":="},
    {"#1/2/2000#", "#1/2/2000#"},
    {"\"1/2/2000\"", "\"1/2/2000\""},
    {"0xFF", "0xFF"},
    {"Left$", "Left$"},
    {"(", "("},
    {")", ")"},
    {",", ","},
    {":", ":"},
};

TEST(FixOperators, RewritesWholeOperatorTokensOnly) {
  for (const FixCase& c : kFixCases)
    EXPECT_EQ(fixOperators(c.token), c.expected) << c.token;
}

}  // namespace
