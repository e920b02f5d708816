// Names with their argument lists, array subscripts and With members.
#include "core/PelmoraTrace.h"
#include "core/PelmoraText.h"
#include "expr/PelmoraUtil.h"
#include "lexer/PelmoraLine.h"


std::string TPelmoraLine::getName() {
  TTraceScope trace("getName");
  std::string result;
  if (peek() == ".") {
    result = withName();
    result += getToken(true);
    result += getName();
    return trace.exit(result);
  }
  if (*m_sTokenType != "ID") return trace.exit(result);
  const std::string identifier = getToken(true);
  result = identifier;
  if (peek() == "(") {
    std::string list = getExpressionList();
    if (isArrayName(identifier)) list = setBrackets(list);
    result += list;
  }
  if (peek() == "(") result += getExpressionList();
  while (peek() == ".") {
    result += getToken(true);
    result += getName();
  }
  return trace.exit(result);
}

// An argument list in "(a, b)" form; every omitted argument reads "undefined".
std::string TPelmoraLine::getExpressionList() {
  TTraceScope trace("getExpressionList");
  std::string result = getToken(true);
  while (peek() != ")" && !peek().empty()) {
    if (peek() == ",") {
      result += "undefined";
      result += getToken(true);
      result += " ";
      if (peek() == ")") result += "undefined";
    } else {
      result += getExpression();
      if (peek() == ",") {
        result += getToken(true);
        result += " ";
        if (peek() == ")") result += "undefined";
      }
    }
  }
  result += getToken(true);
  return trace.exit(result);
}

// "(i, j)" becomes "[i][j]"; lists holding a parenthesis stay one subscript.
std::string TPelmoraLine::setBrackets(const std::string& text) {
  TTraceScope trace("setBrackets");
  std::string inner = text.substr(text.empty() ? 0 : 1);
  if (!inner.empty() && inner.back() == ')') inner.pop_back();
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

// Copies a parenthesised group token by token, translating the names in it.
std::string TPelmoraLine::getBalancedParentheses(bool markTo) {
  TTraceScope trace("getBalancedParentheses");
  std::string result = getToken(true);
  while (peek() != ")" && !peek().empty()) {
    if (peek() == "(") {
      result += getBalancedParentheses(markTo);
    } else if (peek() == ".") {
      result += withName();
      result += getToken(true);
      result += getName();
    } else if (*m_sTokenType == "ID") {
      result += getName();
    } else {
      const std::string token = getToken(true);
      if (markTo && token == "To" && *m_sTokenType == "KEY")
        result += kMarkedTo;
      else
        result += TPelmoraUtil::fixOperators(token);
    }
  }
  result += getToken(true);
  return trace.exit(result);
}
