// Notes: where the JavaScript means something else than the VBA. One table
// per kind of note, each with lines where the note must not be given; every
// row also checks that the notes leave the output as convert writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "expr/PelmoraNoteCatalogue.h"
#include "pelmora/Pelmora.h"

namespace {

struct ExpectedNote {
  size_t outputLine;  // 0-based
  int32_t sourceLine;  // 1-based
  std::string identifier;
  std::string sentencePart = "";  // a part of the sentence, where it names something
};

struct NoteCase {
  std::string what;
  std::vector<std::string> vba;
  std::vector<ExpectedNote> notes;
};

void PrintTo(const NoteCase& c, std::ostream* out) { *out << c.what; }

class Notes : public ::testing::TestWithParam<NoteCase> {};

TEST_P(Notes, AreGivenWhereExpected) {
  const NoteCase& c = GetParam();
  const TPelmoraConversion conversion = TPelmora::convertWithNotes(c.vba);
  EXPECT_EQ(conversion.lstLines, TPelmora::convert(c.vba));
  ASSERT_EQ(conversion.lstNotes.size(), c.notes.size()) << [&] {
    std::string got;
    for (const TPelmoraNote& n : conversion.lstNotes)
      got += "\n  " + std::to_string(n.iOutputLine) + " " + std::to_string(n.iSourceLine) + " " +
             n.sIdentifier + ": " + n.sSentence;
    return "got:" + got;
  }();
  for (size_t i = 0; i < c.notes.size(); ++i) {
    const TPelmoraNote& got = conversion.lstNotes[i];
    const ExpectedNote& expected = c.notes[i];
    EXPECT_EQ(got.iOutputLine, expected.outputLine) << i;
    EXPECT_EQ(got.iSourceLine, expected.sourceLine) << i;
    EXPECT_EQ(got.sIdentifier, expected.identifier) << i;
    EXPECT_NE(got.sSentence.find(expected.sentencePart), std::string::npos)
        << i << ": " << got.sSentence;
  }
}

std::string caseName(const ::testing::TestParamInfo<NoteCase>& info) {
  std::string name;
  bool upper = true;
  for (const char c : info.param.what) {
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return name;
}

#define NOTE_TABLE(Kind, table) \
  INSTANTIATE_TEST_SUITE_P(Kind, Notes, ::testing::ValuesIn(table), caseName)

const NoteCase kIntegerDivision[] = {
    {"an assignment", {"x = a \\ b"}, {{0, 1, "integer-division"}}},
    {"once per line", {"x = a \\ b \\ c"}, {{0, 1, "integer-division"}}},
    {"a condition", {"If a \\ 2 = 1 Then", "End If"}, {{0, 1, "integer-division"}}},
    {"a call argument", {"Foo a \\ 2"}, {{0, 1, "integer-division"}}},
    {"array bounds", {"Dim a(n \\ 2)"}, {{0, 1, "integer-division"}, {0, 1, "array-upper-bound"}}},
    // The While header is written once the cursor has moved to the body.
    {"a While header", {"While n \\ 2 > 0", "n = n - 1", "Wend"}, {{0, 1, "integer-division"}}},
    {"the second statement of a line", {"x = a / b: y = a \\ b"}, {{1, 1, "integer-division"}}},
    // The Select line gives an empty line of its own.
    {"a Select Case selector", {"Select Case n \\ 10", "Case 1", "End Select"},
     {{0, 1, "integer-division"}}},
    {"a test at the bottom of a loop", {"Do", "n = n - 1", "Loop Until n \\ 2 = 0"},
     {{2, 3, "integer-division"}}},
    {"a continued statement", {"x = a _", "  \\ b", "y = 1"}, {{0, 1, "integer-division"}}},
    {"a one-line If", {"If a Then x = a \\ b"}, {{1, 1, "integer-division"}}},
    {"not for a plain division", {"x = a / b"}, {}},
    {"not for a line written for manual work", {"x = a \\ b c"}, {}},
    {"not in a string", {"x = \"a \\ b\""}, {}},
};
NOTE_TABLE(IntegerDivision, kIntegerDivision);

const NoteCase kModRounding[] = {
    {"names of unknown type", {"x = a Mod b"}, {{0, 1, "mod-rounding"}}},
    {"a fraction", {"x = 5.5 Mod 2"}, {{0, 1, "mod-rounding"}}},
    {"a Double", {"Dim d As Double", "x = d Mod 2"},
     {{0, 1, "declared-type-default"}, {1, 2, "mod-rounding"}}},
    {"the result of a division", {"Dim i As Long", "x = i / 2 Mod 3"},
     {{0, 1, "declared-type-default"}, {1, 2, "mod-rounding"}}},
    {"not for a Long", {"Dim i As Long", "x = i Mod 2"}, {{0, 1, "declared-type-default"}}},
    {"not for a counter of whole steps", {"For i = 1 To 9", "x = i Mod 2", "Next"}, {}},
    {"not for whole numbers", {"x = 7 Mod 2 + &H10 Mod 3"}, {}},
    {"not for a function giving whole numbers", {"x = Len(s) Mod 2"}, {}},
    {"not for a product of whole numbers", {"Dim i As Integer", "x = i * 3 Mod 2"},
     {{0, 1, "declared-type-default"}}},
};
NOTE_TABLE(ModRounding, kModRounding);

const NoteCase kBitwiseOperator[] = {
    {"And with a hexadecimal mask", {"x = flags And &HFF"},
     {{0, 1, "bitwise-operator", "VBA's And"}}},
    {"Or with a number", {"x = a Or 4"}, {{0, 1, "bitwise-operator", "VBA's Or"}}},
    {"Not of a number", {"x = Not 0"}, {{0, 1, "bitwise-operator", "VBA's Not"}}},
    {"Not of a Long", {"Dim n As Long", "If Not n Then", "End If"},
     {{0, 1, "declared-type-default"}, {1, 2, "bitwise-operator", "VBA's Not"}}},
    {"a bit test in parentheses", {"If (x And 4) = 4 Then", "End If"},
     {{0, 1, "bitwise-operator"}}},
    {"two Longs", {"Dim a As Long, b As Long", "x = a And b"},
     {{0, 1, "declared-type-default"}, {2, 2, "bitwise-operator"}}},
    {"not for two comparisons", {"If a > 1 And b < 2 Then", "End If"}, {}},
    {"not for a comparison with arithmetic",
     {"If i = n - 1 And found Then", "End If"}, {}},
    {"not for names of unknown type", {"x = a And b"}, {}},
    {"not for Not of a truth value", {"x = Not found"}, {}},
    {"not for Not of a comparison", {"x = Not a = 1"}, {}},
    {"not for a truth value and a number", {"Dim ok As Boolean", "x = ok And 1"},
     {{0, 1, "declared-type-default"}}},
    {"Xor with a number", {"x = a Xor 1"}, {{0, 1, "bitwise-operator", "VBA's Xor"}}},
    {"Xor of a truth value and a number", {"Dim ok As Boolean", "x = ok Xor 1"},
     {{0, 1, "declared-type-default"}, {1, 2, "bitwise-operator", "True Xor 1 is -2"}}},
    {"Xor with a fraction", {"x = 3.5 Xor &H0"}, {{0, 1, "bitwise-operator", "VBA's Xor"}}},
    {"not for Xor of whole numbers, bitwise in both", {"Dim n As Long", "x = n Xor &HFF"},
     {{0, 1, "declared-type-default"}}},
    {"not for Xor of two comparisons", {"If a > 1 Xor b < 2 Then", "End If"}, {}},
};
NOTE_TABLE(BitwiseOperator, kBitwiseOperator);

// The grammar takes a Not's operand up to the end of the comparisons and
// the And, Or and Xor after it; VBA takes comparisons and arithmetic.
const NoteCase kNotGrouping[] = {
    {"Not before And", {"If Not found And i < n Then", "End If"}, {{0, 1, "not-grouping"}}},
    {"Not before Or", {"x = Not a Or b"}, {{0, 1, "not-grouping"}}},
    {"Not before arithmetic", {"x = Not a + b"}, {{0, 1, "not-grouping"}}},
    {"Not of a comparison before And", {"If Not x Is Nothing And y > 0 Then", "End If"},
     {{0, 1, "not-grouping"}}},
    {"Not on the right of And, before Or", {"x = a And Not b Or c"}, {{0, 1, "not-grouping"}}},
    {"a Not inside an argument", {"Foo Bar(Not a And b)"}, {{0, 1, "not-grouping"}}},
    {"not for a lone Not", {"x = Not found"}, {}},
    {"not for Not of a comparison", {"If Not x Is Nothing Then", "End If"}, {}},
    {"not for Not on the right of And", {"If a And Not b Then", "End If"}, {}},
    {"not for Not of a group", {"x = Not (a And b)"}, {}},
    {"not for Not of a call", {"If Not IsEmpty(x) Then", "End If"}, {}},
    {"not for Not Not", {"x = Not Not a"}, {}},
};
NOTE_TABLE(NotGrouping, kNotGrouping);

const NoteCase kDeclaredTypeDefault[] = {
    {"a Long", {"Dim n As Long"}, {{0, 1, "declared-type-default", "declared As Long at 0"}}},
    {"a Currency", {"dim c as currency"},
     {{0, 1, "declared-type-default", "declared As Currency at 0"}}},
    {"a String", {"Dim s As String"}, {{0, 1, "declared-type-default", "at \"\""}}},
    {"a fixed-length String", {"Dim s As String * 10"},
     {{0, 1, "declared-type-default", "at \"\""}}},
    {"a Boolean", {"Dim b As Boolean"}, {{0, 1, "declared-type-default", "at False"}}},
    {"a Date", {"Dim d As Date"}, {{0, 1, "declared-type-default", "declared As Date at 0"}}},
    {"a module variable", {"Public Total As Long"}, {{0, 1, "declared-type-default"}}},
    {"once per line", {"Dim a As Integer, b As String"},
     {{0, 1, "declared-type-default", "Integer"}}},
    {"on the first declarator it concerns", {"Dim v, s As String"},
     {{1, 1, "declared-type-default", "String"}}},
    {"a member of a user type", {"Type P", "x As Long", "y As Long", "End Type", "Dim p As P"},
     {{1, 2, "declared-type-default", "Long"}}},
    {"a type character", {"Dim n%"}, {{0, 1, "declared-type-default", "As Integer at 0"}}},
    {"each type character",
     {"Dim a&", "Dim b!", "Dim c#", "Dim d@", "Dim e^", "Dim s$"},
     {{0, 1, "declared-type-default", "Long"}, {1, 2, "declared-type-default", "Single"},
      {2, 3, "declared-type-default", "Double"}, {3, 4, "declared-type-default", "Currency"},
      {4, 5, "declared-type-default", "LongLong"}, {5, 6, "declared-type-default", "at \"\""}}},
    {"once per source line", {"Dim a As Long: Dim b As Long"}, {{0, 1, "declared-type-default"}}},
    {"not for a Variant", {"Dim v", "Dim w As Variant"}, {}},
    {"not for an Object", {"Dim o As Object"}, {}},
    {"an object created at once: when it is created, not its start value",
     {"Dim c As New Collection"}, {{0, 1, "new-at-declaration"}}},
    {"not for a user type", {"Type P", "Name As Variant", "End Type", "Dim p As P"}, {}},
    {"not for a constant", {"Const Pi As Double = 3.14"}, {}},
    {"not for an array", {"Dim a() As Long"}, {}},
};
NOTE_TABLE(DeclaredTypeDefault, kDeclaredTypeDefault);

const NoteCase kFunctionResultDefault[] = {
    {"a Long", {"Function F() As Long", "End Function"},
     {{1, 1, "function-result-default", "Long result at 0; here _F starts"}}},
    {"a Double", {"Function Avg(a, b) As Double", "Avg = (a + b) / 2", "End Function"},
     {{1, 1, "function-result-default", "_Avg"}}},
    {"a Boolean", {"Function IsOk() As Boolean", "End Function"},
     {{1, 1, "function-result-default", "instead of False"}}},
    {"a type character", {"Function F%()", "End Function"},
     {{1, 1, "function-result-default", "Integer result at 0"}}},
    {"a Property Get", {"Property Get P() As Long", "End Property"},
     {{1, 1, "function-result-default", "procedure's Long result"}}},
    {"not for a String", {"Function F() As String", "End Function"}, {}},
    {"not for a String named with $", {"Function F$()", "End Function"}, {}},
    {"not for a Variant", {"Function F()", "End Function", "Function G() As Variant",
                           "End Function"}, {}},
    {"not for an array", {"Function F() As Long()", "End Function"}, {}},
    {"not for a Sub", {"Sub S()", "End Sub"}, {}},
};
NOTE_TABLE(FunctionResultDefault, kFunctionResultDefault);

const NoteCase kFunctionNameRead[] = {
    {"the result read back", {"Function Total(n)", "Total = Total + n", "End Function"},
     {{2, 2, "function-name-read", "reads Total inside its own Function"}}},
    {"not for a recursive call", {"Function F(n)", "F = F(n - 1)", "End Function"}, {}},
    {"not outside the Function", {"Function Total(n)", "End Function", "x = Total"}, {}},
};
NOTE_TABLE(FunctionNameRead, kFunctionNameRead);

const NoteCase kArrayBounds[] = {
    {"an upper bound", {"Dim a(10)"}, {{0, 1, "array-upper-bound"}}},
    {"two dimensions", {"Dim m(2, 3)"}, {{0, 1, "array-upper-bound"}}},
    {"a range from 0", {"Dim b(0 To 9)"}, {{0, 1, "array-upper-bound"}}},
    {"once per line", {"Dim a(10), b(5)"}, {{0, 1, "array-upper-bound"}}},
    {"ReDim of a new array", {"ReDim d(5)"}, {{0, 1, "array-upper-bound"}}},
    {"ReDim to two dimensions", {"Dim a(3)", "ReDim a(4, 5)"},
     {{0, 1, "array-upper-bound"}, {1, 2, "array-upper-bound"}}},
    {"a range from 1", {"Dim b(1 To 5) As Long"}, {{0, 1, "array-lower-bound"}}},
    {"a range from 1 in a later dimension", {"Dim m(0 To 2, 1 To 3)"},
     {{0, 1, "array-lower-bound"}}},
    {"ReDim of a new range", {"ReDim e(1 To 10)"}, {{0, 1, "array-lower-bound"}}},
    {"under Option Base 1", {"Option Base 1", "Dim a(10)"},
     {{0, 1, "option-base"}, {1, 2, "array-lower-bound"}}},
    {"not for empty bounds", {"Dim a()", "ReDim b()"}, {}},
    {"not for an array given its items", {"Dim a() = {1, 2}"}, {}},
    // ReDim of a declared array writes no line: its note reaches no other.
    {"not for a ReDim that writes nothing", {"Dim a(3)", "ReDim Preserve a(20)", "x = 1"},
     {{0, 1, "array-upper-bound"}}},
};
NOTE_TABLE(ArrayBounds, kArrayBounds);

const NoteCase kOptionBase[] = {
    {"Option Base 1", {"Option Base 1"}, {{0, 1, "option-base"}}},
    {"in lower case", {"option base 1"}, {{0, 1, "option-base"}}},
    {"not for Option Base 0", {"Option Base 0", "Dim a(3)"}, {{1, 2, "array-upper-bound"}}},
    {"not for Option Explicit", {"Option Explicit"}, {}},
};
NOTE_TABLE(OptionBase, kOptionBase);

const NoteCase kDateLiteral[] = {
    {"an assignment", {"d = #1/2/2000#"}, {{0, 1, "date-literal"}}},
    {"a comparison", {"If d > #12/31/1999# Then", "End If"}, {{0, 1, "date-literal"}}},
    {"a constant", {"Const Start = #1/1/2000#"}, {{0, 1, "date-literal"}}},
    {"not for a function giving a date", {"d = DateSerial(2000, 1, 2)"}, {}},
    {"not in a string", {"s = \"#1/2/2000#\""}, {}},
};
NOTE_TABLE(DateLiteral, kDateLiteral);

const NoteCase kConcatenation[] = {
    {"a name and a number", {"x = a & 1"}, {{0, 1, "concatenation-of-numbers"}}},
    {"two numbers", {"x = 1 & 2"}, {{0, 1, "concatenation-of-numbers"}}},
    {"two numbers before text", {"x = 1 & 2 & \"x\""}, {{0, 1, "concatenation-of-numbers"}}},
    // "a + b" may be a number: the + before 1 may add.
    {"a number after names joined", {"x = a & b & 1"}, {{0, 1, "concatenation-of-numbers"}}},
    {"two Longs", {"Dim n As Long, m As Long", "x = n & m"},
     {{0, 1, "declared-type-default"}, {2, 2, "concatenation-of-numbers"}}},
    {"a sum joined to a name", {"x = a & 1 + 2"}, {{0, 1, "concatenation-of-numbers"}}},
    {"not for two names", {"x = a & b"}, {}},
    {"not for names joined after text", {"x = \"a\" & b & 1"}, {}},
    {"not for text and a number", {"x = \"n: \" & 1"}, {}},
    {"not after text", {"x = \"a\" & 1 & 2"}, {}},
    {"not for a String", {"Dim s As String", "x = s & 1"}, {{0, 1, "declared-type-default"}}},
    {"not for a name with $", {"x = s$ & 1"}, {}},
    // Written "Row " + (i + 1): the sum is worked out first, as in VBA.
    {"not for a sum after text", {"x = \"Row \" & i + 1"}, {}},
    {"not for a sum in the middle", {"x = \"(\" & a + b & \")\""}, {}},
};
NOTE_TABLE(ConcatenationOfNumbers, kConcatenation);

const NoteCase kOptionCompareText[] = {
    {"the statement itself", {"Option Compare Text"},
     {{0, 1, "option-compare-text", "makes VBA compare text"}}},
    {"a comparison with a literal", {"Option Compare Text", "If s = \"a\" Then", "End If"},
     {{0, 1, "option-compare-text"}, {1, 2, "option-compare-text", "Under Option Compare"}}},
    {"a comparison with a String",
     {"Option Compare Text", "Dim s As String", "If s < t Then", "End If"},
     {{0, 1, "option-compare-text"}, {1, 2, "declared-type-default"},
      {2, 3, "option-compare-text"}}},
    {"a comparison with joined text", {"Option Compare Text", "x = a & b = c"},
     {{0, 1, "option-compare-text"}, {1, 2, "option-compare-text"}}},
    {"Like", {"Option Compare Text", "x = name Like \"A*\""},
     {{0, 1, "option-compare-text"}, {1, 2, "option-compare-text"}}},
    {"a Case value", {"Option Compare Text", "Select Case s", "Case \"a\"", "End Select"},
     {{0, 1, "option-compare-text"}, {2, 3, "option-compare-text"}}},
    {"not for names of unknown type", {"Option Compare Text", "If a = b Then", "End If"},
     {{0, 1, "option-compare-text"}}},
    {"not for numbers", {"Option Compare Text", "If n = 1 Then", "End If"},
     {{0, 1, "option-compare-text"}}},
    {"not without the option", {"If s = \"a\" Then", "End If"}, {}},
    {"not after Option Compare Binary",
     {"Option Compare Text", "Option Compare Binary", "If s = \"a\" Then", "End If"},
     {{0, 1, "option-compare-text"}}},
};
NOTE_TABLE(OptionCompareText, kOptionCompareText);

const NoteCase kByRefAssignment[] = {
    {"a parameter without a word", {"Sub S(n)", "n = 1", "End Sub"},
     {{1, 2, "byref-assignment", "VBA passes n ByRef"}}},
    {"once per parameter", {"Sub S(ByRef n)", "n = 1", "n = 2", "End Sub"},
     {{1, 2, "byref-assignment"}}},
    {"each parameter", {"Sub S(a, b)", "b = 1", "a = 1", "End Sub"},
     {{1, 2, "byref-assignment", "b ByRef"}, {2, 3, "byref-assignment", "a ByRef"}}},
    {"an optional parameter", {"Sub S(Optional n = 1)", "n = 2", "End Sub"},
     {{1, 2, "byref-assignment"}}},
    {"any letter case", {"Sub S(n)", "N = 1", "End Sub"},
     {{1, 2, "byref-assignment", "VBA passes N ByRef"}}},
    {"in each procedure", {"Sub S(n)", "n = 1", "End Sub", "Sub T(n)", "n = 1", "End Sub"},
     {{1, 2, "byref-assignment"}, {4, 5, "byref-assignment"}}},
    {"a For counter", {"Sub S(n)", "For n = 1 To 3", "Next", "End Sub"},
     {{1, 2, "byref-assignment"}}},
    {"a For Each variable", {"Sub S(v)", "For Each v In c", "Next", "End Sub"},
     {{1, 2, "byref-assignment"}}},
    {"ReDim of a parameter", {"Sub S(arr)", "ReDim arr(5)", "End Sub"},
     {{1, 2, "byref-assignment"}, {1, 2, "array-upper-bound"}}},
    {"ReDim of an array parameter to two dimensions", {"Sub S(arr())", "ReDim arr(2, 3)", "End Sub"},
     {{1, 2, "byref-assignment"}, {1, 2, "array-upper-bound"}}},
    {"not for ByVal", {"Sub S(ByVal n)", "n = 1", "End Sub"}, {}},
    {"not for an element", {"Sub S(arr())", "arr(0) = 1", "End Sub"}, {}},
    {"not for a member", {"Sub S(p)", "p.x = 1", "End Sub"}, {}},
    {"not for reading it", {"Sub S(n)", "x = n", "End Sub"}, {}},
    {"not after the procedure", {"Sub S(n)", "End Sub", "n = 1"}, {}},
    {"not in another procedure", {"Sub S(n)", "End Sub", "Sub T()", "n = 1", "End Sub"}, {}},
};
NOTE_TABLE(ByRefAssignment, kByRefAssignment);

const NoteCase kArrayOfOneNumber[] = {
    {"one number", {"a = Array(5)"}, {{0, 1, "array-of-one-number"}}},
    {"not for two", {"a = Array(1, 2)"}, {}},
    {"not for text", {"a = Array(\"x\")"}, {}},
    {"a fraction", {"a = Array(2.5)"}, {{0, 1, "array-of-one-number", "RangeError"}}},
    {"a negative number", {"a = Array(-1)"}, {{0, 1, "array-of-one-number"}}},
    {"not for none", {"a = Array()"}, {}},
};
NOTE_TABLE(ArrayOfOneNumber, kArrayOfOneNumber);

const NoteCase kOptionalDefault[] = {
    {"a Long", {"Sub S(Optional n As Long)", "End Sub"},
     {{0, 1, "optional-parameter-default", "declared As Long"}}},
    {"a Boolean passed by value", {"Function F(Optional ByVal ok As Boolean)", "End Function"},
     {{0, 1, "optional-parameter-default", "Boolean"}}},
    {"not with a default", {"Sub S(Optional n As Long = 1)", "End Sub"}, {}},
    {"not for a Variant", {"Sub S(Optional v, Optional w As Variant)", "End Sub"}, {}},
    {"not for a parameter that is not Optional", {"Sub S(n As Long)", "End Sub"}, {}},
};
NOTE_TABLE(OptionalDefault, kOptionalDefault);

const NoteCase kTogether[] = {
    {"two kinds on one line", {"x = a \\ b Mod 2.5"},
     {{0, 1, "integer-division"}, {0, 1, "mod-rounding"}}},
    {"lines between count in the source, not in the output",
     {"' one", "", "Sub S()", "x = a \\ b", "End Sub"}, {{2, 4, "integer-division"}}},
    {"nothing to note", {"Sub Main()", "  x = 1", "  MsgBox \"Hi\"", "End Sub"}, {}},
    {"nothing for a chain of ^, worked out from the left as in VBA", {"x = 2 ^ 3 ^ 2"}, {}},
    // Arithmetic regrouped with parentheses keeps its notes on its line.
    {"lines whose arithmetic is regrouped",
     {"x = a Mod b * c", "y = a \\ b * c & 1 + 2", "If Not a + b Mod c Then", "End If"},
     {{0, 1, "mod-rounding"}, {1, 2, "integer-division"}, {1, 2, "concatenation-of-numbers"},
      {2, 3, "mod-rounding"}, {2, 3, "not-grouping"}}},
    {"Like with the arithmetic beside it",
     {"Option Compare Text", "If path Like root & \"*\" Then", "End If"},
     {{0, 1, "option-compare-text"}, {1, 2, "option-compare-text"}}},
    {"nothing for a statement with a member outside any With block", {".Value = a \\ b"}, {}},
    {"no source", {}, {}},
};
NOTE_TABLE(Together, kTogether);

// A class module (told by its attribute line): notes move with their lines
// into the class, also into the one setter of a Let and a Set.
const NoteCase kClassModule[] = {
    {"nothing calls Class_Terminate",
     {"Attribute VB_Exposed = False", "Private Sub Class_Terminate()", "End Sub"},
     {{2, 2, "class-terminate"}}},
    {"a note inside the Let body of a shared setter",
     {"Attribute VB_Exposed = False", "Property Let P(v)", "x = a \\ b", "End Property",
      "Property Set P(o)", "End Property", "Private Sub Class_Terminate()", "End Sub"},
     {{6, 3, "integer-division"}, {9, 7, "class-terminate"}}},
    {"a field created As New", {"Attribute VB_Exposed = False", "Private c As New Collection"},
     {{2, 2, "new-at-declaration"}}},
};
NOTE_TABLE(ClassModule, kClassModule);

// Tools may match on the identifiers: they never change.
TEST(NoteCatalogue, IdentifiersStayAsTheyAre) {
  std::set<std::string> identifiers;
  for (int kind = 0; kind < kNoteKindCount; ++kind)
    identifiers.insert(noteIdentifier(static_cast<TNoteKind>(kind)));
  EXPECT_EQ(identifiers,
            (std::set<std::string>{"integer-division", "mod-rounding",
                                   "bitwise-operator", "declared-type-default",
                                   "function-result-default", "function-name-read",
                                   "array-upper-bound", "array-lower-bound", "option-base",
                                   "date-literal", "concatenation-of-numbers",
                                   "option-compare-text", "byref-assignment",
                                   "array-of-one-number", "not-grouping",
                                   "optional-parameter-default", "class-terminate",
                                   "new-at-declaration", "unchecked-overflow",
                                   "resume-in-block"}));
}

// Exact mode converts on assignment, but leaves whole-number arithmetic
// assigned to a Long unchecked, and says so once a variable in each
// procedure; an Integer's or a Byte's is checked.
TEST(ExactNotes, ArithmeticAssignedToAWholeNumberIsNotedAsUnchecked) {
  const std::vector<std::string> vba = {
      "Sub S(ByVal s As String)",
      "  Dim n As Long, i As Integer, d As Double, k As Long",
      "  n = n + 1",
      "  i = (i - 1) * 2",
      "  n = 5: n = k: n = Len(s): d = d + 1: i = 2.5 + n",
      "  n = n \\ 2",
      "  n = n + 2",
      "End Sub",
      "Sub T()",
      "  Dim n As Long",
      "  n = n + 1",
      "End Sub"};
  TModuleOptions exact;
  exact.bExact = true;
  const TPelmoraConversion conversion = TPelmora::convertWithNotes(vba, exact);
  std::vector<std::pair<int32_t, std::string>> got;
  for (const TPelmoraNote& note : conversion.lstNotes) got.emplace_back(note.iSourceLine, note.sSentence);
  // Once a variable in each procedure: n's later sums in S are not noted
  // again. The Integer's sum is checked (CInt), so it has no note.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].first, 3);
  EXPECT_NE(got[0].second.find("As Long"), std::string::npos) << got[0].second;
  EXPECT_EQ(got[1].first, 11);
  EXPECT_NE(std::find(conversion.lstLines.begin(), conversion.lstLines.end(),
                      "  i = CInt((i - 1) * 2);"),
            conversion.lstLines.end());
}

// Resume finds the statements at the procedure's level only: where a block
// stands there, exact mode says so at each Resume and Resume Next.
TEST(ExactNotes, ResumeWhereBlocksStandIsNoted) {
  const std::vector<std::string> vba = {
      "Sub S()",  "  On Error GoTo Fail", "  For i = 1 To 3", "    x = CLng(\"x\")",
      "  Next i", "  Exit Sub",           "Fail:",            "  Resume Next",
      "End Sub",  "Sub T()",              "  On Error GoTo Fail", "  x = CLng(\"x\")",
      "  Exit Sub", "Fail:",              "  Resume",         "End Sub"};
  TModuleOptions exact;
  exact.bExact = true;
  const TPelmoraConversion conversion = TPelmora::convertWithNotes(vba, exact);
  ASSERT_EQ(conversion.lstNotes.size(), 1u);
  EXPECT_EQ(conversion.lstNotes[0].iSourceLine, 8);
  EXPECT_EQ(conversion.lstNotes[0].sIdentifier, "resume-in-block");
  EXPECT_NE(conversion.lstLines[conversion.lstNotes[0].iOutputLine].find("VBA_failed + 1"),
            std::string::npos);
}

// Exact mode makes an object declared As New once; that keeps VBA's meaning
// unless the module sets the variable to Nothing or tests it against Nothing.
TEST(ExactNotes, NewAtDeclarationOnlyWhereNothingMeetsIt) {
  const std::vector<std::string> vba = {
      "Private kept As New Collection", "Private dropped As New Collection",
      "Sub S()",                        "  Dim probed As New Collection, plain As New Collection",
      "  Set dropped = Nothing",        "  If probed Is Nothing Then Debug.Print \"Set dropped = Nothing\"",
      "End Sub"};
  TModuleOptions exact;
  exact.bExact = true;
  const TPelmoraConversion conversion = TPelmora::convertWithNotes(vba, exact);
  std::vector<int32_t> lines;
  for (const TPelmoraNote& note : conversion.lstNotes)
    if (note.sIdentifier == "new-at-declaration") lines.push_back(note.iSourceLine);
  EXPECT_EQ(lines, (std::vector<int32_t>{2, 4}));
}

// One sentence each, its details filled in.
TEST(NoteCatalogue, SentencesAreWhole) {
  for (int kind = 0; kind < kNoteKindCount; ++kind) {
    const std::string sentence = noteSentence(static_cast<TNoteKind>(kind), "Long", "_F");
    EXPECT_TRUE(sentence.ends_with(".")) << sentence;
    EXPECT_EQ(sentence.find("{"), std::string::npos) << sentence;
    for (size_t at = sentence.find(". "); at != std::string::npos; at = sentence.find(". ", at + 1))
      EXPECT_FALSE(std::isupper(static_cast<unsigned char>(sentence[at + 2]))) << sentence;
  }
}

}  // namespace
