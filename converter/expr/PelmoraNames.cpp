// Names with their argument lists, array subscripts and With members.
#include "base/PelmoraText.h"
#include "base/PelmoraTrace.h"
#include "expr/PelmoraExpression.h"
#include "expr/PelmoraRuntimeNames.h"
#include "expr/PelmoraSignatures.h"
#include "lexer/PelmoraTables.h"
#include "lexer/PelmoraWords.h"

std::string TPelmoraExpression::getWithMember() {
  std::string result = m_oNames.getWithName();
  // No object goes in front: outside any With block, or in one whose own
  // object was such a member.
  if (result.empty() || result.front() == '.')
    m_oLine.rememberFault(TPelmoraLine::TFault::MemberOutsideWith);
  result += m_oLine.getToken(true);
  result += getName(true);
  return result;
}

std::string TPelmoraExpression::getName() { return getName(false); }

// VBA reads names in any letter case: a variable stays as written, a
// procedure of the module is spelt as declared ("Log" where "Sub log" is
// declared reads log), and a name the runtime defines as the runtime spells
// it ("lcase" calls LCase).
std::string TPelmoraExpression::builtinSpelling(std::string name) const {
  if (m_oNames.getDeclaredType(name) || m_oNames.isArrayName(name)) return name;
  if (const std::string* procedure = m_oNames.getProcedureSpelling(name)) return *procedure;
  const std::string_view spelling = runtimeSpelling(name);
  return spelling.empty() ? name : std::string(spelling);
}

// After a ".", a keyword that is one word ("x.Type", "x.To") is a member name.
std::string TPelmoraExpression::getName(bool iAfterDot) {
  TTraceScope trace("TLine.getName");
  const TNesting nesting(*this);
  const std::string& next = m_oLine.peek();
  if (next == ".") return trace.exit(getWithMember());
  if (m_oLine.peekTokenType() != TTokenType::Id && !(iAfterDot && isWord(next)))
    return trace.exit(std::string());
  const std::string identifier = m_oLine.getToken(true);
  std::string result =
      !iAfterDot && m_oNames.getClassNames() ? classReference(identifier) : identifier;
  if (!iAfterDot && result == identifier && m_oNames.getProjectNames())
    result = projectReference(identifier);
  // A member of the class is none of the runtime's names.
  const bool plainName = m_bExact && !iAfterDot && result == identifier;
  if (plainName) result = m_oNames.exactReference(builtinSpelling(std::move(result)));
  if (m_oLine.peek() == "(") {
    // Another module's procedure, however named, takes its arguments as
    // the module's own do.
    const bool call = plainName || (m_bExact && isModuleProcedure(result));
    std::string list = call ? getCallList(result) : getExpressionList();
    if (m_bExact && m_oNames.isOptionCompareText()) list = withTextCompare(result, std::move(list));
    if (m_oNames.isArrayName(identifier)) list = m_bExact ? subscripts(list) : setBrackets(list);
    result += list;
  } else if (plainName && isModuleProcedure(result)) {
    // VBA calls a procedure of the module named without an argument list,
    // but a Function's members inside it are its result's ("List.Add").
    const bool member = m_oLine.peek() == ".";
    if (member && result == m_oNames.getFunctionName())
      result.insert(0, 1, '_');
    else if (member)
      result += "()";
    else
      m_bBareProcedure = true;
  }
  // Further lists index what the call returns: "d(k)(0)(i)".
  while (m_oLine.peek() == "(") result += getExpressionList();
  while (m_oLine.peek() == ".") {
    result += m_oLine.getToken(true);
    result += getName(true);
  }
  return trace.exit(std::move(result));
}

namespace {

// The arguments of a list "(a, b)" as written: commas outside parentheses
// and strings, plus one; none for "()".
size_t argumentCount(std::string_view list) {
  if (list.size() <= 2) return 0;
  size_t count = 1;
  int depth = 0;
  bool quoted = false;
  for (const char c : list.substr(1, list.size() - 2)) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
    if (c == ',' && depth == 0) ++count;
  }
  return count;
}

}  // namespace

// Under Option Compare Text, InStr, InStrRev and StrComp without a compare
// argument compare as text: "InStr(s, t)" gives "InStr(1, s, t, vbTextCompare)".
std::string TPelmoraExpression::withTextCompare(const std::string& function, std::string list) {
  if (list.empty() || list.back() != ')') return list;
  const size_t count = argumentCount(list);
  std::string_view added;
  if (function == "InStr" && count == 2) {
    list.insert(1, "1, ");
    added = ", vbTextCompare";
  } else if ((function == "InStr" && count == 3) || (function == "StrComp" && count == 2) ||
             (function == "InStrRev" && count == 3)) {
    added = ", vbTextCompare";
  } else if (function == "InStrRev" && count == 2) {
    added = ", -1, vbTextCompare";
  }
  list.insert(list.size() - 1, added);
  return list;
}

// A variable of the same name hides the procedure.
bool TPelmoraExpression::isModuleProcedure(const std::string& name) const {
  bool moduleProcedure = false;
  calleeOf(name, moduleProcedure);
  return moduleProcedure;
}

const TProcedureSignature* TPelmoraExpression::calleeOf(const std::string& name,
                                                        bool& moduleProcedure) const {
  moduleProcedure = false;
  if (m_oNames.getDeclaredType(name) || m_oNames.isArrayName(name)) return nullptr;
  // A class module's table holds the standard modules' procedures only.
  const TProcedureSignature* procedure = m_oNames.findProcedure(name);
  if (!procedure) procedure = qualifiedProcedure(name);
  if (procedure) {
    moduleProcedure = true;
    return procedure;
  }
  return runtimeSignature(name);
}

std::string TPelmoraExpression::writeArguments(const std::string& callee,
                                               std::vector<TArgument> arguments) const {
  bool moduleProcedure = false;
  const TProcedureSignature* signature = m_bExact ? calleeOf(callee, moduleProcedure) : nullptr;
  if (!signature) return joinArguments(arguments);
  return placeArguments(*signature, moduleProcedure, std::move(arguments), m_oNames);
}

// "(a, , c)" as a list of arguments, an omitted one marked so; then
// written for the callee.
std::string TPelmoraExpression::getCallList(const std::string& callee) {
  std::vector<TArgument> arguments;
  m_oLine.skipToken();  // (
  bool wantArgument = true;
  bool separated = false;
  while (m_oLine.peek() != ")" && !m_oLine.peek().empty()) {
    if (m_oLine.peek() == ",") {
      if (wantArgument) arguments.push_back({{}, {}, true, separated});
      m_oLine.skipToken();
      wantArgument = true;
      separated = true;
      continue;
    }
    m_sArgumentName.clear();
    std::string text = getExpression();
    arguments.push_back({takeArgumentName(), std::move(text), false, separated});
    wantArgument = false;
    separated = false;
  }
  if (wantArgument && separated && m_oLine.peek() == ")") arguments.push_back({{}, {}, true, true});
  const std::string& closing = m_oLine.getToken(true);
  if (closing != ")") m_oLine.rememberFault(TPelmoraLine::TFault::UnclosedList);
  std::string list = "(" + writeArguments(callee, std::move(arguments));
  list += closing;
  return list;
}

// An argument list in "(a, b)" form; every omitted argument reads "undefined".
// A list that the end of the line cuts off is remembered as a fault of the line.
std::string TPelmoraExpression::getExpressionList() {
  TTraceScope trace("TLine.getExpressionList");
  std::string result = m_oLine.getToken(true);
  while (m_oLine.peek() != ")" && !m_oLine.peek().empty()) {
    if (m_oLine.peek() == ",") {
      result += "undefined";
      result += m_oLine.getToken(true);
      result += " ";
      if (m_oLine.peek() == ")") result += "undefined";
    } else {
      result += getExpression();
      if (m_oLine.peek() == ",") {
        result += m_oLine.getToken(true);
        result += " ";
        if (m_oLine.peek() == ")") result += "undefined";
      }
    }
  }
  const std::string& closing = m_oLine.getToken(true);
  if (closing != ")") m_oLine.rememberFault(TPelmoraLine::TFault::UnclosedList);
  result += closing;
  return trace.exit(std::move(result));
}

// "(i, j)" becomes "[i][j]"; lists holding a parenthesis stay one subscript.
std::string TPelmoraExpression::setBrackets(const std::string& text) {
  TTraceScope trace("TLine.setBrackets");
  std::string inner = text.substr(text.empty() ? 0 : 1);
  if (!inner.empty() && inner.back() == ')') inner.pop_back();
  // "a()" names the whole array.
  if (inner.empty()) return trace.exit(inner);
  if (inner.find('(') == std::string::npos) {
    std::string split;
    for (size_t i = 0; i < inner.size(); ++i) {
      if (inner[i] != ',') {
        split += inner[i];
        continue;
      }
      split += "][";
      while (i + 1 < inner.size() && isBlank(inner[i + 1])) ++i;
    }
    inner = std::move(split);
  }
  return trace.exit("[" + inner + "]");
}

std::string TPelmoraExpression::subscripts(std::string_view list) {
  if (list.size() < 2 || list.front() != '(' || list.back() != ')') return setBrackets(std::string(list));
  const std::string_view inner = list.substr(1, list.size() - 2);
  // "a()" names the whole array.
  if (trimView(inner).empty()) return {};
  std::string result;
  for (const std::string_view index : splitTopLevel(inner)) {
    result += '[';
    result += index;
    result += ']';
  }
  return result;
}

std::string TPelmoraExpression::getBalancedParentheses(bool markTo) {
  TTraceScope trace("TLine.getBalancedParentheses");
  const TNesting nesting(*this);
  std::string result = m_oLine.getToken(true);
  while (m_oLine.peek() != ")" && !m_oLine.peek().empty()) {
    if (m_oLine.peek() == "(") {
      result += getBalancedParentheses(markTo);
    } else if (m_oLine.peek() == ".") {
      result += getWithMember();
    } else if (m_oLine.peekTokenType() == TTokenType::Id) {
      result += getName();
    } else {
      const std::string token = m_oLine.getToken(true);
      if (markTo && token == "To" && m_oLine.peekTokenType() == TTokenType::Key)
        result += TPelmoraLine::kMarkedTo;
      else
        result += fixOperators(token);
      if (token == "\\") note(TNoteKind::IntegerDivision);
    }
  }
  result += m_oLine.getToken(true);
  return trace.exit(std::move(result));
}
