#include "expr/PelmoraNoteCatalogue.h"

#include <array>

namespace {

struct TNoteText {
  TNoteKind kind;
  const char* identifier;
  const char* sentence;
};

// In the order of TNoteKind.
constexpr TNoteText kNotes[] = {
    {TNoteKind::IntegerDivision, "integer-division",
     "VBA's \\ divides whole numbers and drops the remainder (7 \\ 2 is 3); the / written here "
     "keeps the fraction (3.5)."},
    {TNoteKind::ModRounding, "mod-rounding",
     "VBA's Mod rounds both numbers to whole ones first (5.5 Mod 2 is 0); the % written here "
     "does not (1.5)."},
    {TNoteKind::BitwiseAnd, "bitwise-operator",
     "VBA's And works bit by bit on numbers (12 And 10 is 8); the && written here gives one of "
     "the two (10)."},
    {TNoteKind::BitwiseOr, "bitwise-operator",
     "VBA's Or works bit by bit on numbers (12 Or 10 is 14); the || written here gives one of "
     "the two (12)."},
    {TNoteKind::BitwiseNot, "bitwise-operator",
     "VBA's Not flips the bits of a number (Not 1 is -2, which counts as True); the ! written "
     "here gives true or false (false)."},
    {TNoteKind::BitwiseXor, "bitwise-operator",
     "VBA's Xor works bit by bit on whole numbers, rounding fractions and taking True as -1 "
     "(True Xor 1 is -2); the ^ written here cuts fractions off and takes true as 1 (0)."},
    {TNoteKind::NotGrouping, "not-grouping",
     "VBA's Not takes everything up to the next And, Or or Xor (Not a And b is (Not a) And b, "
     "Not a + b is Not (a + b)); the ! written here takes another part of the line."},
    {TNoteKind::DeclaredNumber, "declared-type-default",
     "VBA starts a variable declared As {1} at 0; here it starts undefined, so arithmetic on it "
     "gives NaN until it is assigned."},
    {TNoteKind::DeclaredString, "declared-type-default",
     "VBA starts a variable declared As String at \"\"; here it starts undefined, so text joined "
     "to it begins with \"undefined\" until it is assigned."},
    {TNoteKind::DeclaredBoolean, "declared-type-default",
     "VBA starts a variable declared As Boolean at False; here it starts undefined, which a "
     "comparison with False does not match until it is assigned."},
    {TNoteKind::DeclaredDate, "declared-type-default",
     "VBA starts a variable declared As Date at 0 (30 December 1899); here it starts undefined, "
     "so date arithmetic on it gives NaN until it is assigned."},
    {TNoteKind::FunctionResultNumber, "function-result-default",
     "VBA starts this procedure's {1} result at 0; here {2} starts as \"\", so adding to it joins "
     "text and a path that never assigns it returns \"\"."},
    {TNoteKind::FunctionResultBoolean, "function-result-default",
     "VBA starts this procedure's Boolean result at False; here {2} starts as \"\", so a path that "
     "never assigns it returns \"\" instead of False."},
    {TNoteKind::UncheckedOverflow, "unchecked-overflow",
     "VBA stops with Overflow (run-time error 6) when a value assigned As {1} passes the "
     "type's range (2,147,483,647 for a Long, 32,767 for an Integer); the arithmetic written "
     "here is not checked and goes on past it."},
    {TNoteKind::ArrayUpperBound, "array-upper-bound",
     "VBA's Dim a(10) holds 11 elements, a(0) to a(10); the new Array(10) written here holds "
     "10, so UBound gives 9 and loops up to it miss the last one."},
    {TNoteKind::ArrayLowerBound, "array-lower-bound",
     "VBA's Dim a(1 To 5) holds a(1) to a(5); the new Array(5) written here holds a[0] to "
     "a[4], so LBound gives 0 and UBound gives 4."},
    {TNoteKind::OptionBase, "option-base",
     "Option Base 1 starts every array of this module at 1 in VBA; JavaScript arrays start at "
     "0, so LBound gives 0 and UBound one less."},
    {TNoteKind::DateLiteral, "date-literal",
     "VBA's #1/2/2000# is a date; here it is the text \"1/2/2000\", so comparing or adding to "
     "it works on the text, not on the date."},
    {TNoteKind::ConcatenationOfNumbers, "concatenation-of-numbers",
     "VBA's & always joins text (1 & 2 is \"12\"); the + written here adds when both sides are "
     "numbers (3)."},
    {TNoteKind::OptionCompareText, "option-compare-text",
     "Option Compare Text makes VBA compare text without regard to case in this module; "
     "JavaScript's comparisons tell upper and lower case apart."},
    {TNoteKind::CompareTextComparison, "option-compare-text",
     "Under Option Compare Text VBA compares text without regard to case (\"a\" = \"A\" is "
     "True); the comparison here tells upper and lower case apart."},
    {TNoteKind::ByRefAssignment, "byref-assignment",
     "VBA passes {1} ByRef, so this assignment changes the caller's variable too; here only "
     "the procedure's own copy changes."},
    {TNoteKind::ArrayOfOneNumber, "array-of-one-number",
     "VBA's Array(5) is an array holding the one number 5; the new Array(5) written here is an "
     "empty array of 5 elements, and new Array(-1) or new Array(2.5) stops with a RangeError."},
    {TNoteKind::FunctionNameRead, "function-name-read",
     "VBA reads {1} inside its own Function as the result so far; the {1} written here is the "
     "function itself, not _{1}."},
    {TNoteKind::OptionalDefault, "optional-parameter-default",
     "VBA gives an Optional parameter declared As {1} that the caller leaves out the start "
     "value of its type (0, \"\" or False); here it is undefined."},
    {TNoteKind::ClassTerminate, "class-terminate",
     "VBA runs Class_Terminate when the last reference to the object goes; JavaScript has no "
     "such moment, so nothing calls this method."},
    {TNoteKind::NewAtDeclaration, "new-at-declaration",
     "VBA creates an object declared As New on its first use, and again after it is set to "
     "Nothing; here it is created once, at the declaration."},
    {TNoteKind::ResumeInBlock, "resume-in-block",
     "VBA resumes at the statement that failed, also inside an If, Select, With or loop block; "
     "here an error inside such a block resumes at the whole block (Resume) or after it "
     "(Resume Next)."},
};

constexpr bool isInKindOrder() {
  for (size_t i = 0; i < std::size(kNotes); ++i)
    if (static_cast<size_t>(kNotes[i].kind) != i) return false;
  return true;
}
static_assert(isInKindOrder(), "kNotes follows the order of TNoteKind");
static_assert(std::size(kNotes) == kNoteKindCount, "kNotes has a row per kind");

const TNoteText& textOf(TNoteKind kind) { return kNotes[static_cast<size_t>(kind)]; }

void replaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
  for (size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
}

}  // namespace

const std::string& noteIdentifier(TNoteKind kind) {
  static const auto kIdentifiers = [] {
    std::array<std::string, std::size(kNotes)> identifiers;
    for (size_t i = 0; i < std::size(kNotes); ++i) identifiers[i] = kNotes[i].identifier;
    return identifiers;
  }();
  return kIdentifiers[static_cast<size_t>(kind)];
}

std::string noteSentence(TNoteKind kind, std::string_view first, std::string_view second) {
  std::string sentence = textOf(kind).sentence;
  replaceAll(sentence, "{1}", first);
  replaceAll(sentence, "{2}", second);
  return sentence;
}
