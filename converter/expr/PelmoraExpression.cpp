// The expression grammar, a recursive descent over the line's tokens. Each
// construct that recurses holds a TNesting, which bounds the recursion.
//
//   expression = sum [ ":=" notPrefix ] ;
//   sum        = notPrefix { ( "+" | "-" | "*" | "/" | "\" | "Mod" | "&" ) notPrefix } ;
//   notPrefix  = [ comparison ] { "Not" notPrefix } ;
//   comparison = logical { ( "<" | ">" | "=" | "<=" | ">=" | "<>" | "Is" | "IsNot"
//                          | "Like" ) logical } ;
//   logical    = signed { ( "And" | "Or" | "Xor" ) signed } ;
//   signed     = { "+" | "-" } power ;
//   power      = factor { "^" power } ;
//   factor     = name | number | string | "." name | "Not" notPrefix
//              | "New" name | "(" expression any-token | any-token ;
//
// So the arithmetic operators bind more loosely than the comparisons, and
// those more loosely than And, Or and Xor; the grouping shows only where the
// grammar writes text itself: "exp(a, b)" for "^", "Like(a,b)", "!(...)"
// around a Not's operand, and the named-argument form. Traces keep the
// levels' historical names (getArg, getLogic, getNotOp, getCompare,
// getUnary, getArithmeticOp).
#include "expr/PelmoraExpression.h"

#include <algorithm>
#include <utility>

#include "base/PelmoraTrace.h"
#include "lexer/PelmoraTables.h"
#include "pelmora/PelmoraException.h"

namespace {

bool isMember(const std::string& token, const std::vector<std::string>& list) {
  return std::find(list.begin(), list.end(), token) != list.end();
}

}  // namespace

TPelmoraExpression::TNesting::TNesting(TPelmoraExpression& owner) : m_oOwner(owner) {
  if (++m_oOwner.m_iNesting > kMaxNesting) {
    --m_oOwner.m_iNesting;
    throw TPelmoraLoopingException(m_oOwner.m_oLine.getOriginal());
  }
}

std::string TPelmoraExpression::getExpression() {
  TTraceScope trace("TLine.getExpression");
  TShapeLevel shape(*this);
  std::string text = getSum();
  if (m_oLine.peek() == ":=") {
    recordOperator(m_oLine.getToken(true));
    const std::string right = getNotPrefix();
    text = "\"" + text + " :=\", " + right;
  }
  shape.finish();
  return trace.exit(std::move(text));
}

std::string TPelmoraExpression::getOperatorChain(const char* traceName,
                                                 const std::vector<std::string>& operators,
                                                 TLevel operand) {
  TTraceScope trace(traceName);
  std::string text = (this->*operand)();
  while (isMember(m_oLine.peek(), operators)) {
    const std::string& op = m_oLine.getToken(true);
    recordOperator(op);
    text += fixOperators(op);
    text += (this->*operand)();
  }
  return trace.exit(std::move(text));
}

std::string TPelmoraExpression::getSum() {
  return getOperatorChain("TLine.getArg", TPelmoraTables::get().lstArithmeticOperators,
                          &TPelmoraExpression::getNotPrefix);
}

std::string TPelmoraExpression::getNotPrefix() {
  TTraceScope trace("TLine.getLogic");
  std::string text;
  if (m_oLine.peek() != "Not") text = getComparison();
  while (m_oLine.peek() == "Not") {
    const TNesting nesting(*this);
    const size_t notPlace = recordNot();
    text += fixOperators(m_oLine.getToken(true));
    text += setParentheses(getNotPrefix());
    closeNot(notPlace);
  }
  return trace.exit(std::move(text));
}

std::string TPelmoraExpression::getComparison() {
  TTraceScope trace("TLine.getNotOp");
  const auto& operators = TPelmoraTables::get().lstCompareOperators;
  std::string text = getLogical();
  while (isMember(m_oLine.peek(), operators)) {
    const std::string& token = m_oLine.getToken(true);
    recordOperator(token);
    const std::string op = fixOperators(token);
    if (op == "Like") {
      const std::string right = getLogical();
      text = "Like(" + text + "," + right + ")";
    } else {
      text += op;
      text += getLogical();
    }
  }
  return trace.exit(std::move(text));
}

std::string TPelmoraExpression::getLogical() {
  return getOperatorChain("TLine.getCompare", TPelmoraTables::get().lstLogicOperators,
                          &TPelmoraExpression::getSigned);
}

std::string TPelmoraExpression::getSigned() {
  TTraceScope trace("TLine.getUnary");
  std::string signs;
  while (m_oLine.peek() == "+" || m_oLine.peek() == "-") signs += m_oLine.getToken(true);
  return trace.exit(signs + getPower());
}

// Right-associative: "a ^ b ^ c" gives "exp(a, exp(b, c))".
std::string TPelmoraExpression::getPower() {
  TTraceScope trace("TLine.getArithmeticOp");
  std::string text = getFactor();
  while (m_oLine.peek() == "^") {
    const TNesting nesting(*this);
    m_oLine.skipToken();
    recordOperator("^");
    const std::string exponent = getPower();
    text = "exp(" + text + ", " + exponent + ")";
  }
  return trace.exit(std::move(text));
}

std::string TPelmoraExpression::getFactor() {
  TTraceScope trace("TLine.getFactor");
  const std::string p = m_oLine.peek();
  const TTokenType type = m_oLine.peekTokenType();
  std::string text;
  if (type == TTokenType::Id) {
    m_bBareProcedure = false;
    text = getName();
    if (std::exchange(m_bBareProcedure, false)) text += "()";
    recordNameOperand(text);
  } else if (type == TTokenType::Num) {
    text = m_oLine.getToken(true);
    recordNumberOperand(text);
  } else if (type == TTokenType::Str) {
    text = m_oLine.getToken(true);
    recordOperand(TValueKind::String);
  } else if (p == ".") {
    text = getWithMember();
    recordOperand(TValueKind::Unknown);
  } else if (p == "Not") {
    text = getNotPrefix();
  } else if (p == "New") {
    m_oLine.skipToken();
    text = "new " + getName();
    if (m_oNames.getClassNames() && !text.ends_with(')')) text += "()";
    recordOperand(TValueKind::Unknown);
  } else if (p == "(") {
    // The closing token is taken whatever it is.
    const TNesting nesting(*this);
    text = m_oLine.getToken(true);
    text += getExpression();
    recordOperand(m_oLastKind);
    text += m_oLine.getToken(true);
  } else {
    // Literals of other kinds, keywords, and any token out of place.
    text = m_oLine.getToken(true);
    if (text == "Nothing" && m_oNames.getClassNames()) text = "null";
    if (!text.empty()) recordOtherOperand(type);
  }
  return trace.exit(std::move(text));
}

std::string TPelmoraExpression::setParentheses(const std::string& text) {
  return TPelmoraTables::get().oOperatorPattern->search(text) ? "(" + text + ")" : text;
}
