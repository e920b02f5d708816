// The kinds of notes a conversion gives, each with its identifier and its
// sentence. Several kinds may share an identifier where one difference shows
// in several forms (And, Or and Not are all "bitwise-operator").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class TNoteKind : uint8_t {
  IntegerDivision,
  ModRounding,
  BitwiseAnd,
  BitwiseOr,
  BitwiseNot,
  BitwiseXor,
  NotGrouping,
  DeclaredNumber,   // {1}: the type, "Long"
  DeclaredString,
  DeclaredBoolean,
  DeclaredDate,
  FunctionResultNumber,   // {1}: the type, {2}: the return variable
  FunctionResultBoolean,  // {2}: the return variable
  UncheckedOverflow,      // {1}: the type, "Long"
  ArrayUpperBound,
  ArrayLowerBound,
  OptionBase,
  DateLiteral,
  ConcatenationOfNumbers,
  OptionCompareText,
  CompareTextComparison,
  ByRefAssignment,  // {1}: the parameter
  ArrayOfOneNumber,
  FunctionNameRead,  // {1}: the Function
  OptionalDefault,   // {1}: the type
  ClassTerminate,
  NewAtDeclaration,
  ResumeInBlock,  // the last kind
};
constexpr int kNoteKindCount = static_cast<int>(TNoteKind::ResumeInBlock) + 1;

// "integer-division", ...
const std::string& noteIdentifier(TNoteKind kind);

// The kind's sentence with "{1}" and "{2}" replaced by the details given.
std::string noteSentence(TNoteKind kind, std::string_view first = {},
                         std::string_view second = {});
