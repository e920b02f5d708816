// Source preparation: the prepared line list that TPreparedSource::cleanup
// builds from the source lines (blank lines dropped, continued lines joined,
// one-line If statements split, end marker appended).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexer/PelmoraRegExCls.h"
#include "source/PrepareSource.h"
#include "pelmora/PelmoraException.h"

namespace {

using Lines = std::vector<std::string>;

Lines prepare(const Lines& source) {
  TPreparedSource prepared;
  prepared.cleanup(source);
  return prepared.lines();
}

struct PreparationCase {
  const char* what;
  Lines source;
  Lines prepared;  // without the end marker
};

const PreparationCase kCases[] = {
    {"nothing", {}, {}},
    {"blank lines only", {"", "  ", "\t", " \t\r "}, {}},
    {"lines are trimmed, comments stay", {"  x = 1\t", "' note", "   ' indented"},
     {"x = 1", "' note", "' indented"}},
    {"no-break spaces in code are blanks",
     {"\xC2\xA0Sub\xC2\xA0Go()\xC2\xA0", "\xC2\xA0\xC2\xA0", "a\xC2\xA0=\xC2\xA0_", "1"},
     {"Sub Go()", "a = 1"}},
    {"no-break spaces in literals, references and comments stay",
     {"s\xC2\xA0= \"\xC2\xA0\" & [\xC2\xA0]\xC2\xA0' \xC2\xA0"},
     {"s = \"\xC2\xA0\" & [\xC2\xA0] ' \xC2\xA0"}},
    {"continued line", {"s = a + _", "b"}, {"s = a + b"}},
    {"chain of three", {"a = 1 + _", "2 + _", "3"}, {"a = 1 + 2 + 3"}},
    {"blank lines inside a chain vanish first", {"a = 1 + _", "", "2"}, {"a = 1 + 2"}},
    {"the joined text is not trimmed again", {"Foo _", "  1, _", "  2"}, {"Foo 1, 2"}},
    {"underscore ending a name", {"x = y_", "z"}, {"x = y_", "z"}},
    {"underscore ending a comment", {"x = 1 ' see a_", "y = 2"}, {"x = 1 ' see a_", "y = 2"}},
    {"underscore after a blank in a comment", {"x = 1 ' a _", "y"}, {"x = 1 ' a y"}},
    {"underscore after a tab", {"a = 1 +\t_", "2"}, {"a = 1 +\t2"}},
    {"underscore after a control character", {"a = 1 +\x01_", "2"}, {"a = 1 +\x01" "2"}},
    {"underscore after a non-ASCII letter", {"x = \xC3\xA9_", "y"}, {"x = \xC3\xA9_", "y"}},
    {"a line of only an underscore", {"_", "z = 3"}, {"z = 3"}},
    {"underscore inside a name", {"my_var = 1"}, {"my_var = 1"}},
    {"If with Else",
     {"If a > 1 Then b = 2 Else b = 3"},
     {"If a > 1 Then", "b = 2", "Else", "b = 3", "End If"}},
    {"comment goes with the then-part",
     {"If x Then Exit Sub ' done"},
     {"If x Then", "Exit Sub ' done", "End If"}},
    {"comment goes with the else-part",
     {"If x Then a Else b ' both"},
     {"If x Then", "a", "Else", "b ' both", "End If"}},
    {"block If", {"If ok Then"}, {"If ok Then"}},
    {"block If with a comment", {"If ok Then ' check"}, {"If ok Then ' check"}},
    {"then-part after the last Then", {"If a Then If b Then c"}, {"If a Then", "c", "End If"}},
    {"any letter case, rewritten Then",
     {"if a THEN b = 1 else b = 2"},
     {"if a Then", "b = 1", "Else", "b = 2", "End If"}},
    {"Else in the comment is no Else", {"If a Then ' x Else y"}, {"If a Then ' x Else y"}},
    {"Then in the comment is no Then", {"x = 1 ' Then what"}, {"x = 1 ' Then what"}},
    {"Then in a Rem comment", {"x = 1: Rem If a Then b"}, {"x = 1: Rem If a Then b"}},
    {"Rem right after Then begins no comment", {"If a Then Rem b"},
     {"If a Then", "Rem b", "End If"}},
    {"Rem after a colon", {"If a Then b: Rem Else c"}, {"If a Then", "b: Rem Else c", "End If"}},
    {"blanks before the comment", {"If a Then  ' b"}, {"If a Then  ' b"}},
    {"empty then-part", {"If a Then Else b"}, {"If a Then", "", "Else", "b", "End If"}},
    {"Then inside a string literal", {"MsgBox \"Then go\""}, {"MsgBox \"Then go\""}},
    {"Then inside a reference", {"x = [Then x]"}, {"x = [Then x]"}},
    {"Then in code, Else in a literal",
     {"If a Then b = \"Yes Else No\" Else b = \"No\""},
     {"If a Then", "b = \"Yes Else No\"", "Else", "b = \"No\"", "End If"}},
    {"the literal travels whole", {"If x Then MsgBox \"Then what\""},
     {"If x Then", "MsgBox \"Then what\"", "End If"}},
    {"Then in a literal after the code's Then", {"If a Then s = \"If b Then c\""},
     {"If a Then", "s = \"If b Then c\"", "End If"}},
    {"an open literal runs to the end", {"If a Then s = \"x Else y"},
     {"If a Then", "s = \"x Else y", "End If"}},
    {"doubled quotes", {"If a Then s = \"\"\"Else \"\"\" Else t"},
     {"If a Then", "s = \"\"\"Else \"\"\"", "Else", "t", "End If"}},
    {"non-ASCII text in a literal", {"If a Then s = \"Gr\xC3\xBC\xC3\x9F Then\" Else t"},
     {"If a Then", "s = \"Gr\xC3\xBC\xC3\x9F Then\"", "Else", "t", "End If"}},
    {"continued one-line If",
     {"If a Then b = 1 _", "Else b = 2"},
     {"If a Then", "b = 1", "Else", "b = 2", "End If"}},
    {"then-part after the last Then, else-part after the last Else",
     {"If a Then b Else If c Then d Else e"},
     {"If a Then", "d", "Else", "e", "End If"}},
    {"inserted lines are not split again",
     {"If a Then b Else If c Then d"},
     {"If a Then", "d", "Else", "If c Then d", "End If"}},
    {"Then: is a one-line If", {"If n = 0 Then: Exit Function"},
     {"If n = 0 Then", "Exit Function", "End If"}},
    {"Then: without a blank", {"If a Then:b = 1"}, {"If a Then", "b = 1", "End If"}},
    {"Then: with Else", {"If a then: b = 1 Else b = 2"},
     {"If a Then", "b = 1", "Else", "b = 2", "End If"}},
    {"Then: after another statement", {"x = 1: If a Then: y = 2"},
     {"x = 1: If a Then", "y = 2", "End If"}},
    {"Then: at the end stays", {"If a Then:"}, {"If a Then:"}},
    {"Then: before a comment stays", {"If a Then: ' note"}, {"If a Then: ' note"}},
    {"Then: before a Rem comment stays", {"If a Then: Rem note"}, {"If a Then: Rem note"}},
    {"Then: in a literal", {"x = \"If a Then:\" & b"}, {"x = \"If a Then:\" & b"}},
    {"Then: in code, Then: in a comment", {"If a Then: b ' c Then: d"},
     {"If a Then", "b ' c Then: d", "End If"}},
    {"an ElseIf line stays whole", {"ElseIf c Then b = 2"}, {"ElseIf c Then b = 2"}},
    {"an ElseIf line with Then: stays whole", {"elseif c then: b = 2 Else b = 3"},
     {"elseif c then: b = 2 Else b = 3"}},
    {"a longer word is no ElseIf", {"ElseIf_x = 1: If a Then b"},
     {"ElseIf_x = 1: If a Then", "b", "End If"}},
    {"Else before a one-line If", {"Else If c Then b = 5"},
     {"Else", "If c Then", "b = 5", "End If"}},
    {"Else before a one-line If with Else", {"ELSE\tif c then b Else d ' e"},
     {"Else", "if c Then", "b", "Else", "d ' e", "End If"}},
    {"Else before a one-line If with Then:", {"Else If c Then: b"},
     {"Else", "If c Then", "b", "End If"}},
    {"Else before a block If stays", {"Else If c Then"}, {"Else If c Then"}},
    {"Else without a blank", {"Else:If c Then b"}, {"Else:If c Then", "b", "End If"}},
    {"several lines keep their order",
     {"x = 1", "If a Then b", "", "y = _", "2"},
     {"x = 1", "If a Then", "b", "End If", "y = 2"}},
};

TEST(SourcePreparation, PreparedLines) {
  for (const PreparationCase& c : kCases) {
    Lines expected = c.prepared;
    expected.emplace_back("(EOF)");
    EXPECT_EQ(prepare(c.source), expected) << c.what;
  }
}

// Directives, and the lines of every branch after the first, are flagged.
TEST(SourcePreparation, ConditionalCompilationIsFlagged) {
  struct Case {
    const char* what;
    Lines source;
    std::vector<bool> flags;  // per prepared line, without the end marker
  };
  const Case cases[] = {
      {"branches", {"#If A Then", "a", "#ElseIf B Then", "b", "#Else", "c", "#End If", "d"},
       {true, false, true, true, true, true, true, false}},
      {"#Const alone", {"#Const X = 1", "a"}, {true, false}},
      {"nested frames", {"#If A Then", "#If B Then", "a", "#Else", "b", "#End If", "c", "#End If"},
       {true, true, false, true, true, true, false, true}},
      {"inside a later branch", {"#If A", "#Else", "#If B", "a", "#End If", "b", "#End If", "c"},
       {true, true, true, true, true, true, true, false}},
      {"unmatched directives", {"#End If", "a", "#Else", "b"}, {true, false, true, false}},
      {"any letter case, blanks and tabs", {"#if a", "#ELSE", "a", "#end \t If", "b"},
       {true, true, true, true, false}},
      {"whole words only", {"#IfA", "#Elsewhere", "#End Iffy", "#If(", "#Const"},
       {false, false, false, true, true}},
      {"a continued directive", {"#If A _", "Then", "#Else", "b _", "c"}, {true, true, true}},
      {"not split", {"#If A Then", "#Else", "If a Then b"}, {true, true, true}},
  };
  for (const Case& c : cases) {
    TPreparedSource prepared;
    prepared.cleanup(c.source);
    std::vector<bool> flags;
    for (size_t i = 0; i + 1 < prepared.size(); ++i) flags.push_back(prepared.isConditional(i));
    EXPECT_EQ(flags, c.flags) << c.what;
    EXPECT_FALSE(prepared.isConditional(prepared.size() - 1)) << c.what;
  }
}

TEST(SourcePreparation, SourceListIsLeftAlone) {
  const Lines source = {"  If a Then b  ", ""};
  const Lines copy = source;
  prepare(source);
  EXPECT_EQ(source, copy);
}

TEST(SourcePreparation, ContinuationAtTheEndNamesThePreparedLine) {
  struct Case {
    Lines source;
    int32_t lineNumber;
    const char* line;
  };
  const Case cases[] = {
      {{"_"}, 0, "_"},
      {{"x = 1", "", "y = 2 + _"}, 1, "y = 2 + _"},
      {{"a = _", "b _"}, 1, "b _"},
  };
  for (const Case& c : cases) {
    try {
      prepare(c.source);
      ADD_FAILURE() << c.line << ": no error";
    } catch (const TPelmoraException& e) {
      EXPECT_EQ(e.getMessage(), "Line continuation at end of source");
      EXPECT_EQ(e.getLineNumber(), c.lineNumber);
      EXPECT_EQ(e.getLine(), c.line);
    }
  }
}

// The Then-and-Else test of the one-line-If check, against the pattern it
// stands for, also across the line-break characters that "." does not take.
TEST(SourcePreparation, ThenAndElseAsThePatternFindsThem) {
  const TPelmoraREgExCls pattern("(?i).*Then .+ Else .*", "");
  const std::string longLine = "If a " + [] {
    std::string thens;
    for (int i = 0; i < 2000; ++i) thens += "Then ";
    return thens;
  }();
  const std::string lines[] = {
      "If a Then b Else c", "If a Then b Else ", "If a Then b Else", "if a then b else c",
      "If a THEN b ELSE c", "If a Then  Else c", "If a Then   Else c", "If a Then x  Else c",
      "Then Else Then b Else c", "If a Then b", "Else x Then y", "If a Then\n Else c",
      "If a Then b\r Else c", "If a Then b\r\nThen c Else d", "If a Then \xE2\x80\xA8 Else c",
      "If a Then \xC2\x85x Else c", "If a Then b \xC2\x85 Then c Else d", "x Then \x0b Else y",
      "Then Then Then", "If a Then b El\xC5\xBF" "e c", "\xC3\xA4Then \xC3\xA4 Else \xC3\xA4",
      "", "Then ", " Else ", longLine, longLine + "b Else c", longLine + "\n Else c"};
  for (const std::string& line : lines)
    EXPECT_EQ(TPreparedSource::hasThenElse(line), pattern.search(line)) << line.substr(0, 60);
}

}  // namespace
