// The expression grammar: a recursive descent over the line's tokens that
// glues token texts together with rewritten operators. Every test of the next
// token is one counted peek; the look-ahead limit thereby bounds the
// recursion as well.
#include <algorithm>
#include <vector>

#include "core/PelmoraTrace.h"
#include "expr/PelmoraUtil.h"
#include "lexer/PelmoraLine.h"
#include "lexer/PelmoraTables.h"

namespace {

bool isMember(const std::string& token, const std::vector<std::string>& list) {
  return std::find(list.begin(), list.end(), token) != list.end();
}


}  // namespace

std::string TPelmoraLine::getExpression() {
  TTraceScope trace("getExpression");
  std::string text = getArg();
  if (peek() == ":=") {
    getToken(true);
    const std::string right = getLogic();
    text = "\"" + text + " :=\", " + right;
  }
  return trace.exit(text);
}

std::string TPelmoraLine::getArg() {
  TTraceScope trace("getArg");
  const auto& ops = TPelmoraTables::get().lstArithmeticOperators;
  std::string text = getLogic();
  while (isMember(peek(), ops)) {
    text += TPelmoraUtil::fixOperators(getToken(true));
    text += getLogic();
  }
  return trace.exit(text);
}

std::string TPelmoraLine::getLogic() {
  TTraceScope trace("getLogic");
  std::string text;
  if (peek() != "Not") text = getNotOp();
  while (peek() == "Not") {
    text += TPelmoraUtil::fixOperators(getToken(true));
    text += setParentheses(getLogic());
  }
  return trace.exit(text);
}

std::string TPelmoraLine::getNotOp() {
  TTraceScope trace("getNotOp");
  const auto& ops = TPelmoraTables::get().lstCompareOperators;
  std::string text = getCompare();
  while (isMember(peek(), ops)) {
    const std::string op = TPelmoraUtil::fixOperators(getToken(true));
    if (op == "Like") {
      const std::string right = getCompare();
      text = "Like(" + text + "," + right + ")";
    } else {
      text += op;
      text += getCompare();
    }
  }
  return trace.exit(text);
}

std::string TPelmoraLine::getCompare() {
  TTraceScope trace("getCompare");
  const auto& ops = TPelmoraTables::get().lstLogicOperators;
  std::string text = getUnary();
  while (isMember(peek(), ops)) {
    text += TPelmoraUtil::fixOperators(getToken(true));
    text += getUnary();
  }
  return trace.exit(text);
}

std::string TPelmoraLine::getUnary() {
  TTraceScope trace("getUnary");
  std::string signs;
  while (peek() == "+" || peek() == "-") signs += getToken(true);
  return trace.exit(signs + getArithmeticOp());
}

std::string TPelmoraLine::getArithmeticOp() {
  TTraceScope trace("getArithmeticOp");
  std::string text = getFactor();
  while (peek() == "^") {
    getToken(true);
    const std::string exponent = getArithmeticOp();
    text = "exp(" + text + ", " + exponent + ")";
  }
  return trace.exit(text);
}

std::string TPelmoraLine::getFactor() {
  TTraceScope trace("getFactor");
  const std::string p = peek();
  const std::string type = *m_sTokenType;
  std::string text;
  if (type == "ID") {
    text = getName();
  } else if (type == "NUM" || type == "STR") {
    text = getToken(true);
  } else if (p == ".") {
    text = withName();
    text += getToken(true);
    text += getName();
  } else if (p == "Not") {
    text = getLogic();
  } else if (p == "(") {
    text = getToken(true);
    text += getExpression();
    text += getToken(true);
  } else {
    text = getToken(true);
  }
  return trace.exit(text);
}

std::string TPelmoraLine::setParentheses(const std::string& text) {
  return TPelmoraTables::get().oOperatorPattern->search(text) ? "(" + text + ")" : text;
}
