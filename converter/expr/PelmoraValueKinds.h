// What the notes know of a value in VBA: whole number, number, text, truth
// value or date, or nothing at all. They learn it from literals, from the
// types variables are declared with, and from VBA's own functions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TPelmoraGlb;

enum class TValueKind : uint8_t { Unknown, WholeNumber, Number, String, Boolean, Date };

inline bool isNumeric(TValueKind kind) {
  return kind == TValueKind::WholeNumber || kind == TValueKind::Number;
}

// The kind a declared type gives its variables, letter case aside: Long
// gives WholeNumber, Double Number, "String * 10" String. Variant, Object,
// user types and arrays of any type give Unknown.
TValueKind kindOfType(std::string_view typeName);

// The value a variable declared As `typeName` starts with in VBA, as
// JavaScript: "0", "\"\"", "false", "VBA.CDate(0)", "null" for an object
// type; empty for Variant and an undeclared type. User types are the
// caller's.
std::string_view startValueOfType(std::string_view typeName);

// The runtime's conversion ("CInt") that an assignment of a value of
// `valueKind` (written `valueText`) to a variable declared As `typeName`
// needs to compute what VBA assigns; empty where the value is already of
// the type's kind (or a whole number literal within its range), and for
// types without a conversion.
std::string_view assignmentConversion(std::string_view typeName, TValueKind valueKind,
                                      std::string_view valueText);

// The type's usual spelling ("long" gives "Long"), or the text as it is.
std::string typeSpelling(std::string_view typeName);

// The kind of a name as the expression translator writes it: True or False,
// a variable declared with a type or named with a "$", or a call of a VBA
// function whose result is known ("Len(s)" is a whole number).
TValueKind kindOfName(std::string_view text, const TPelmoraGlb& names);

// The element type of "a[i][j]" (or a class's "this.a[i]"), an element of
// an array declared with a type ("Long"); nullptr for anything else,
// Variant elements too.
const std::string* arrayElementType(std::string_view text, const TPelmoraGlb& names);

// The type a type character after a name declares ("%" gives "Integer",
// "$" "String"), or "" for any other token. The tokenizer gives "!" as ".",
// the member access it is elsewhere.
std::string_view typeOfTypeCharacter(std::string_view token);

// Digits only, or a hexadecimal literal ("0x1F"), with any signs in front.
bool isWholeNumberLiteral(std::string_view text);
// A whole number literal, or digits with a "." or an exponent ("2.5", "1E3").
bool isNumberLiteral(std::string_view text);
