#include "expr/PelmoraValueKinds.h"

#include <cctype>
#include <unordered_map>

#include "base/PelmoraText.h"
#include "expr/PelmoraGlb.h"

namespace {

struct TTypeRow {
  const char* spelling;
  TValueKind kind;
};

constexpr TTypeRow kTypes[] = {
    {"Byte", TValueKind::WholeNumber},    {"Integer", TValueKind::WholeNumber},
    {"Long", TValueKind::WholeNumber},    {"LongLong", TValueKind::WholeNumber},
    {"LongPtr", TValueKind::WholeNumber}, {"Single", TValueKind::Number},
    {"Double", TValueKind::Number},       {"Currency", TValueKind::Number},
    {"Decimal", TValueKind::Number},      {"String", TValueKind::String},
    {"Boolean", TValueKind::Boolean},     {"Date", TValueKind::Date},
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

TValueKind kindOfName(std::string_view text, const TPelmoraGlb& names) {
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
