// Line preparation: comment, string literals, bracketed references and the
// canonical declaration words.
#include <gtest/gtest.h>

#include <string>

#include "lexer/PelmoraLine.h"

namespace {

struct PrepareCase {
  std::string raw;
  std::string prepared;
  std::string comment;
};

const PrepareCase kPrepareCases[] = {
    {"Public Sub Foo()", "Sub Foo()", ""},
    {"Private Function Calc(x) As Long", "Function Calc(x) As Long", ""},
    {"Public Const MAX = 10", "Const MAX = 10", ""},
    {"Global gCount As Long", "Dim gCount As Long", ""},
    {"Static n As Integer", "Dim n As Integer", ""},
    {"Public Static Sub Foo()", "Sub Foo()", ""},
    // A user type stays a Type block.
    {"Public Type Point", "Type Point", ""},
    {"Private Type Pt", "Type Pt", ""},
    {"Private  Type Pt", "Type Pt", ""},
    {"Public Typed As Long", "Dim Typed As Long", ""},
    {"Public Type_ As Long", "Dim Type_ As Long", ""},
    {"Public Typé As Long", "Dim Typé As Long", ""},
    // An Enum stays an Enum block, its keyword spelt one way.
    {"Public Enum Kind", "Enum Kind", ""},
    {"Private enum Kind", "Enum Kind", ""},
    {"Friend  ENUM Kind", "Enum Kind", ""},
    {"Public Enumeration As Long", "Dim Enumeration As Long", ""},
    {"Public Enum_ As Long", "Dim Enum_ As Long", ""},
    // A Declare statement stays a declaration.
    {"Public Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long)",
     "Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long)", ""},
    {"Private Declare Function GetTickCount Lib \"kernel32\" () As Long",
     "Declare Function GetTickCount Lib \"kernel32\" () As Long", ""},
    {"Public  Declare Function F Lib \"k\" ()", "Declare Function F Lib \"k\" ()", ""},
    {"Friend Property Get Name() As String", "Function GetName() As String", ""},
    {"Public Property Set Target(ByVal o As Object)", "Function SetTarget(ByVal o As Object)",
     ""},
    {"End Property", "End Function", ""},
    {"x = 1 ' set x", "x = 1", " set x"},
    {"MsgBox \"Say \"\"Hi\"\"\"", "MsgBox \"Say \\\"Hi\\\"\"", ""},
    {"p = \"C:\\Temp\\\"", "p = \"C:\\\\Temp\\\\\"", ""},
    {"s = \"it's\" ' quote inside", "s = \"it's\"", " quote inside"},
    {"Range(\"A1\").Value = [B2] * 2 ' double it", "Range(\"A1\").Value = Range(\"B2\") * 2",
     " double it"},
    {"v = [Sheet1!A1:B2]", "v = Range(\"Sheet1.A1:B2\")", ""},
    // Further property and visibility forms.
    {"Property Get X", "Function GetX", ""},
    {"Property Let Value(v)", "Function LetValue(v)", ""},
    {"Private Property Let Value(v)", "Function LetValue(v)", ""},
    {"Public  Property Get X()", "Function GetX()", ""},
    {"PublicProperty Get X", "PublicProperty Get X", ""},
    {"Public x As Integer", "Dim x As Integer", ""},
    {"Private Sub A()", "Sub A()", ""},
    {"Friend Sub A()", "Sub A()", ""},
    {"Global Const G = 1", "Const G = 1", ""},
    {"Public", "Dim", ""},
    // Visibility and declaration words in any letter case; the keyword
    // takes its own spelling.
    {"Private const C = 1", "Const C = 1", ""},
    {"Public sub S()", "Sub S()", ""},
    {"PRIVATE FUNCTION F()", "Function F()", ""},
    {"Private declare Function F Lib \"k\" ()", "Declare Function F Lib \"k\" ()", ""},
    {"public TYPE Point", "Type Point", ""},
    {"static cache as Long", "Dim cache as Long", ""},
    {"global g", "Dim g", ""},
    {"Public x As Integer, dimension", "Dim x As Integer, dimension", ""},
    // Whole words outside string literals only.
    {"GlobalCount = 1", "GlobalCount = 1", ""},
    {"x = \"Public\"", "x = \"Public\"", ""},
    {"x = Static", "x = Static", ""},
    {"Public SubTotal As Long", "Dim SubTotal As Long", ""},
    // A word character is "_" or a letter or number of any script.
    {"Publicé = 1", "Publicé = 1", ""},
    {"Public Subé As Long", "Dim Subé As Long", ""},
    {"Public Sub2 As Long", "Dim Sub2 As Long", ""},
    {"Public Sub١ As Long", "Dim Sub١ As Long", ""},
    {"Global größe", "Dim größe", ""},
    {"Public Declareß", "Dim Declareß", ""},
    {"Public Const S = \" Sub\"", "Const S = \" Sub\"", ""},
    {"Debug.Print \"End Property\"", "Debug.Print \"End Property\"", ""},
    {"x = Property Get", "x = Property Get", ""},
    {"Public Sub DoDim()", "Sub DoDim()", ""},
    // End Property beginning a statement after a colon.
    {"Property Get X(): X = 1: End Property", "Function GetX(): X = 1: End Function", ""},
    {"x = 1:End Property ' end", "x = 1:End Function", " end"},
    {"x = 1: End PropertyBag", "x = 1: End PropertyBag", ""},
    {"s = \": End Property\": End Property", "s = \": End Property\": End Function", ""},
    {"x = End Property", "x = End Property", ""},
    // Blanks, comments and literals.
    {"", "", ""},
    {" \t  ", "", ""},
    {"' note", "", " note"},
    {"'", "", ""},
    {"x = 1   ' c  ", "x = 1", " c  "},
    {"  y = 2", "y = 2", ""},
    {"s = \"\"", "s = \"\"", ""},
    {"s = \"a''b\" ' it's", "s = \"a''b\"", " it's"},
    {"v = [it's]", "v = Range(\"it's\")", ""},
    {"v = []", "v = Range(\"\")", ""},
    // The reference is one literal: quotes and backslashes escaped.
    {"v = [\"a\"]", "v = Range(\"\\\"a\\\"\")", ""},
    {"v = [a\\b]", "v = Range(\"a\\\\b\")", ""},
    // "_" and word characters only: a plain name.
    {"v = e.[_First] + [_]", "v = e._First + _", ""},
    {"v = [_Größe2]", "v = _Größe2", ""},
    {"v = [_a b]", "v = Range(\"_a b\")", ""},
    {"v = [_a!b]", "v = Range(\"_a.b\")", ""},
    {"v = [a_]", "v = Range(\"a_\")", ""},
    {"v = [_x", "v = _x", ""},
    // Rem begins a comment where a statement begins.
    {"Rem note", "", " note"},
    {"x = 1: Rem note", "x = 1:", " note"},
    {"x = 1:rem\tnote", "x = 1:", "\tnote"},
    {"  REM", "", ""},
    {"x: : Rem z", "x: :", " z"},
    {"x = \"a\": Rem b", "x = \"a\":", " b"},
    {"[A1]: Rem c", "Range(\"A1\"):", " c"},
    {"Rem 'q", "", " 'q"},
    {"' a Rem b", "", " a Rem b"},
    {"Remark = 1", "Remark = 1", ""},
    {"x = Rem", "x = Rem", ""},
    {"x = 1 Rem y", "x = 1 Rem y", ""},
    {"Lorem ipsum", "Lorem ipsum", ""},
    {"Rem: x", "Rem: x", ""},
    {"s = \"a: Rem b\"", "s = \"a: Rem b\"", ""},
    {"s = \"a:\" Rem b", "s = \"a:\" Rem b", ""},
    {"v = [a: Rem b]", "v = Range(\"a: Rem b\")", ""},
    // Left open at the end of the line: closed there.
    {"x = \"abc", "x = \"abc\"", ""},
    {"x = \"abc ' no comment", "x = \"abc ' no comment\"", ""},
    {"x = \"a\"\"", "x = \"a\\\"\"", ""},
    {"x = \"", "x = \"\"", ""},
    {"v = [A1", "v = Range(\"A1\")", ""},
    {"v = [A1 ' x", "v = Range(\"A1 ' x\")", ""},
};

TEST(LinePreparation, PreparesTextAndComment) {
  TPelmoraLine line;
  for (const PrepareCase& c : kPrepareCases) {
    line.parseLine(c.raw);
    EXPECT_EQ(line.getLine(), c.prepared) << c.raw;
    EXPECT_EQ(line.getComment(), c.comment) << c.raw;
    EXPECT_EQ(line.hasComment(), !c.comment.empty()) << c.raw;
  }
}

TEST(LinePreparation, ResetsTheLineButKeepsTheCurrentToken) {
  TPelmoraLine line;
  line.parseLine("abc ' one");
  EXPECT_EQ(line.getToken(true), "abc");
  line.parseLine("x");
  EXPECT_EQ(tokenTypeName(line.peekTokenType()), "");
  EXPECT_EQ(line.getCurrentToken(), "abc");
  EXPECT_EQ(line.getComment(), "");
  EXPECT_EQ(line.getLine(), "x");
}

TEST(LinePreparation, ReturnsTheLineForChaining) {
  TPelmoraLine line;
  EXPECT_EQ(&line.parseLine("a"), &line);
  EXPECT_EQ(line.parseLine("Set b = c").peek(), "b");
}

// Nothing of a long line is cut: text, literal and comment arrive whole.
TEST(LinePreparation, KeepsLongLinesWhole) {
  const std::string name(20000, 'a');
  const std::string literal = "\"" + std::string(20000, 'q') + "\"";
  const std::string comment(20000, 'c');
  TPelmoraLine line;
  line.parseLine("x = " + name + " & " + literal + " '" + comment);
  EXPECT_EQ(line.getLine(), "x = " + name + " & " + literal);
  EXPECT_EQ(line.getComment(), comment);
  EXPECT_EQ(line.getToken(true), "x");
  EXPECT_EQ(line.getToken(true), "=");
  EXPECT_EQ(line.getToken(true), name);
  EXPECT_EQ(line.getToken(true), "&");
  EXPECT_EQ(line.getToken(true), literal);
  EXPECT_EQ(tokenTypeName(line.peekTokenType()), "STR");
  EXPECT_EQ(line.getToken(true), "");
  EXPECT_EQ(tokenTypeName(line.peekTokenType()), "END");
}

}  // namespace
