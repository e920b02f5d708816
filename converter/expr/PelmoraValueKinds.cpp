#include "expr/PelmoraValueKinds.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <unordered_map>

#include "base/PelmoraText.h"
#include "expr/PelmoraGlb.h"

namespace {

// Each type's kind, the value its variables start with and the runtime's
// conversion to it (none where the runtime has none), with the range of the
// whole number types the runtime checks.
struct TTypeRow {
  const char* spelling;
  TValueKind kind;
  const char* startValue;
  const char* conversion;
  double lowest = 0;
  double highest = 0;
};

constexpr TTypeRow kTypes[] = {
    {"Byte", TValueKind::WholeNumber, "0", "CByte", 0, 255},
    {"Integer", TValueKind::WholeNumber, "0", "CInt", -32768, 32767},
    {"Long", TValueKind::WholeNumber, "0", "CLng", -2147483648.0, 2147483647.0},
    {"LongLong", TValueKind::WholeNumber, "0", ""},
    {"LongPtr", TValueKind::WholeNumber, "0", "CLng", -2147483648.0, 2147483647.0},
    {"Single", TValueKind::Number, "0", "CSng"},
    {"Double", TValueKind::Number, "0", "CDbl"},
    {"Currency", TValueKind::Number, "0", "CCur"},
    {"Decimal", TValueKind::Number, "0", ""},
    {"String", TValueKind::String, "\"\"", "CStr"},
    {"Boolean", TValueKind::Boolean, "false", "CBool"},
    {"Date", TValueKind::Date, "VBA.CDate(0)", "CDate"},
};

const TTypeRow* typeRow(std::string_view typeName) {
  static const auto kIndex = [] {
    std::unordered_map<std::string, const TTypeRow*> index;
    for (const TTypeRow& row : kTypes) index.emplace(asciiLower(row.spelling), &row);
    return index;
  }();
  // "String*10": a fixed-length string.
  const std::string_view name = typeName.substr(0, typeName.find('*'));
  const auto it = kIndex.find(asciiLower(trimView(name)));
  return it == kIndex.end() ? nullptr : it->second;
}

// VBA's functions whose result kind never varies, by lower-case name.
TValueKind kindOfFunction(std::string_view name) {
  static const auto kFunctions = [] {
    std::unordered_map<std::string, TValueKind> functions;
    for (const char* f : {"len", "lenb", "instr", "instrrev", "cint", "clng", "clnglng", "cbyte",
                          "int", "fix", "ubound", "lbound", "asc", "ascw", "sgn", "strcomp",
                          "year", "month", "day", "hour", "minute", "second", "weekday"})
      functions.emplace(f, TValueKind::WholeNumber);
    for (const char* f : {"val", "cdbl", "csng", "ccur", "cdec", "abs", "sqr", "rnd", "exp",
                          "log", "sin", "cos", "tan", "atn", "round"})
      functions.emplace(f, TValueKind::Number);
    for (const char* f : {"left", "right", "mid", "trim", "ltrim", "rtrim", "lcase", "ucase",
                          "format", "cstr", "chr", "chrw", "replace", "space", "string", "join",
                          "strreverse", "hex", "oct"})
      functions.emplace(f, TValueKind::String);
    for (const char* f : {"isnumeric", "isdate", "isempty", "isnull", "isarray", "isobject",
                          "cbool"})
      functions.emplace(f, TValueKind::Boolean);
    for (const char* f : {"cdate", "dateserial", "dateadd", "datevalue", "timeserial", "now"})
      functions.emplace(f, TValueKind::Date);
    return functions;
  }();
  const auto it = kFunctions.find(asciiLower(name));
  return it == kFunctions.end() ? TValueKind::Unknown : it->second;
}

std::string_view withoutSigns(std::string_view text) {
  while (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  return text;
}

}  // namespace

TValueKind kindOfType(std::string_view typeName) {
  const TTypeRow* row = typeRow(typeName);
  return row ? row->kind : TValueKind::Unknown;
}

std::string typeSpelling(std::string_view typeName) {
  const TTypeRow* row = typeRow(typeName);
  return row ? row->spelling : std::string(typeName);
}

std::string_view startValueOfType(std::string_view typeName) {
  if (const TTypeRow* row = typeRow(typeName)) return row->startValue;
  const std::string_view name = trimView(typeName);
  if (name.empty() || equalsIgnoringAsciiCase(name, "Variant") || equalsIgnoringAsciiCase(name, "Any"))
    return {};
  return "null";  // Object, a class: Nothing
}

std::string_view assignmentConversion(std::string_view typeName, TValueKind valueKind,
                                      std::string_view valueText) {
  const TTypeRow* row = typeRow(typeName);
  if (!row || *row->conversion == '\0') return {};
  if (row->kind == TValueKind::WholeNumber && valueKind == TValueKind::WholeNumber) {
    // Overflow is checked for literals; sums of whole numbers stay as written.
    if (!isWholeNumberLiteral(valueText) || valueText.find("0x") != std::string_view::npos)
      return {};
    const std::string_view digits = withoutSigns(valueText);
    const bool negative = std::count(valueText.begin(), valueText.end(), '-') % 2 == 1;
    // strtod gives infinity for a literal past any double, where stod throws.
    const double size = std::strtod(std::string(digits).c_str(), nullptr);
    const double value = negative ? -size : size;
    return value >= row->lowest && value <= row->highest ? std::string_view() : row->conversion;
  }
  if (row->kind == valueKind) return {};
  if (row->kind == TValueKind::Number && isNumeric(valueKind)) return {};
  return row->conversion;
}

const std::string* arrayElementType(std::string_view text, const TPelmoraGlb& names) {
  const size_t open = text.find('[');
  if (open == std::string_view::npos || open == 0 || text.back() != ']') return nullptr;
  int depth = 0;
  for (const char c : text.substr(open)) {
    if (c == '[') ++depth;
    else if (c == ']') --depth;
    else if (depth == 0) return nullptr;  // "a[1].x", "a[1](2)"
  }
  // A class's own array ("this.items[i]") too.
  std::string_view array = text.substr(0, open);
  if (array.starts_with("this.")) array.remove_prefix(5);
  const std::string* type = names.getArrayType(std::string(array));
  return type && !type->empty() ? type : nullptr;
}

TValueKind kindOfName(std::string_view text, const TPelmoraGlb& names) {
  // Exact mode's cell parameters and Static variables keep their types.
  if (const std::string_view variable = names.exactVariable(text); !variable.empty()) text = variable;
  if (const std::string* type = arrayElementType(text, names)) return kindOfType(*type);
  const size_t open = text.find('(');
  if (open != std::string_view::npos) {
    // One call and nothing after it: "Len(s)", not "Len(s).x" or "a[1]".
    if (open == 0 || text.back() != ')') return TValueKind::Unknown;
    const std::string_view function = text.substr(0, open);
    if (function.back() == '$') return TValueKind::String;  // Left$(s, 1)
    if (function.find_first_of(".[") != std::string_view::npos) return TValueKind::Unknown;
    return kindOfFunction(function);
  }
  if (text.find_first_of(".[") != std::string_view::npos || text.empty())
    return TValueKind::Unknown;
  if (text == "True" || text == "False") return TValueKind::Boolean;
  if (text.back() == '$') return TValueKind::String;
  // Exact mode reads a Function's name inside it as its result variable.
  if (text.front() == '_' && text.substr(1) == names.getFunctionName())
    return kindOfType(names.getFunctionResultType());
  const std::string* type = names.getDeclaredType(std::string(text));
  return type ? kindOfType(*type) : TValueKind::Unknown;
}

std::string_view typeOfTypeCharacter(std::string_view token) {
  if (token.size() != 1) return {};
  switch (token.front()) {
    case '%': return "Integer";
    case '&': return "Long";
    case '^': return "LongLong";
    case '!':
    case '.': return "Single";
    case '#': return "Double";
    case '@': return "Currency";
    case '$': return "String";
  }
  return {};
}

bool isWholeNumberLiteral(std::string_view text) {
  text = withoutSigns(text);
  const bool hex = text.starts_with("0x");
  if (hex) text.remove_prefix(2);
  if (text.empty()) return false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (!(hex ? std::isxdigit(byte) : std::isdigit(byte))) return false;
  }
  return true;
}

bool isNumberLiteral(std::string_view text) {
  if (isWholeNumberLiteral(text)) return true;
  bool digits = false;
  for (const char c : withoutSigns(text)) {
    if (std::isdigit(static_cast<unsigned char>(c))) digits = true;
    else if (c != '.' && c != 'e' && c != 'E' && c != '-' && c != '+') return false;
  }
  return digits;
}
