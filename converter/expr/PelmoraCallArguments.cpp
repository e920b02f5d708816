#include "expr/PelmoraCallArguments.h"

#include "base/PelmoraText.h"
#include "expr/PelmoraRuntimeNames.h"

namespace {

bool isIdentifierCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

bool isIdentifier(std::string_view text) {
  if (text.empty() || (text.front() >= '0' && text.front() <= '9')) return false;
  for (const char c : text)
    if (!isIdentifierCharacter(c)) return false;
  return true;
}

// A named argument reads "\"Title :=\", value"; the value.
std::string namedValue(const std::string& text) {
  constexpr std::string_view kMark = ":=\", ";
  const size_t at = text.find(kMark);
  return at == std::string::npos ? text : text.substr(at + kMark.size());
}

// What stands for an argument left out.
std::string omittedArgument(const TProcedureSignature& callee, size_t place, bool moduleProcedure) {
  if (!moduleProcedure || place >= callee.lstParameters.size()) return "undefined";
  const TParameterSignature& parameter = callee.lstParameters[place];
  // The callee's default applies to undefined.
  if (parameter.bAssigned || parameter.bHasDefault || !parameter.bOptional) return "undefined";
  return "VBA.Missing";
}

// The place where the "[" of the text's last "]" opens, or npos.
size_t lastSubscriptStart(std::string_view text) {
  int depth = 0;
  for (size_t i = text.size(); i-- > 0;) {
    if (text[i] == ']') ++depth;
    if (text[i] == '[' && --depth == 0) return i;
  }
  return std::string_view::npos;
}

}  // namespace

std::string joinArguments(const std::vector<TArgument>& arguments) {
  std::string text;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0 && arguments[i].bSeparated) text += ", ";
    text += arguments[i].bOmitted ? "undefined" : arguments[i].sText;
  }
  return text;
}

std::string placeArguments(const TProcedureSignature& callee, bool moduleProcedure,
                           std::vector<TArgument> arguments, const TPelmoraGlb& names) {
  std::vector<TArgument> placed;
  for (TArgument& argument : arguments) {
    size_t place = placed.size();
    if (!argument.sName.empty()) {
      const int named = callee.parameterIndex(argument.sName);
      if (named < 0) return joinArguments(arguments);
      place = static_cast<size_t>(named);
      argument.sText = namedValue(argument.sText);
    }
    if (place >= placed.size()) placed.resize(place + 1, TArgument{{}, {}, true});
    placed[place] = std::move(argument);
  }
  std::string text;
  for (size_t i = 0; i < placed.size(); ++i) {
    if (i > 0) text += ", ";
    const TArgument& argument = placed[i];
    if (argument.bOmitted)
      text += omittedArgument(callee, i, moduleProcedure);
    else if (moduleProcedure && i < callee.lstParameters.size() && callee.lstParameters[i].bAssigned)
      text += cellOf(argument.sText, names);
    else
      text += argument.sText;
  }
  return text;
}

std::string cellOf(const std::string& text, const TPelmoraGlb& names) {
  const std::string_view variable = names.exactVariable(text);
  // The caller's own cell passes on as it is.
  if (!variable.empty() && names.isCellParameter(std::string(variable))) return std::string(variable);
  const bool variableName = isIdentifier(text) && !names.findProcedure(text) &&
                            !names.isConstant(text) &&
                            (names.getDeclaredType(text) || runtimeSpelling(text).empty());
  // VBA names begin with a letter, so _v is none of them.
  if (variableName) return "VBA.ByRef(() => " + text + ", (_v) => " + text + " = _v)";
  if (text.ends_with(']')) {
    const size_t open = lastSubscriptStart(text);
    if (open != std::string::npos && open > 0)
      return "VBA.ByRefAt(" + text.substr(0, open) + ", " +
             text.substr(open + 1, text.size() - open - 2) + ")";
  }
  const size_t dot = text.rfind('.');
  if (dot != std::string::npos && dot > 0 && isIdentifier(std::string_view(text).substr(dot + 1)) &&
      isIdentifierCharacter(text[dot - 1]))
    return "VBA.ByRefAt(" + text.substr(0, dot) + ", \"" + text.substr(dot + 1) + "\")";
  return "VBA.ByVal(" + text + ")";
}

std::string joinPrintItems(const std::vector<TArgument>& arguments) {
  std::string text;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const TArgument& argument = arguments[i];
    const bool last = i + 1 == arguments.size();
    if (!text.empty()) text += ", ";
    if (argument.bAfterSemicolon) text += last && argument.bOmitted ? "VBA.Tight" : "VBA.Tight, ";
    if (!argument.bOmitted) text += argument.sText;
    else if (!argument.bAfterSemicolon) text += "undefined";
  }
  return text;
}
