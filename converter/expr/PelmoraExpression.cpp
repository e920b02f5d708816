// The expression grammar, a recursive descent over the line's tokens. Each
// construct that recurses holds a TNesting, which bounds the recursion.
//
//   expression = sum [ ":=" notPrefix ] ;          (exact mode: ":=" sum)
//   sum        = notPrefix { ( "+" | "-" | "*" | "/" | "\" | "Mod" | "&" ) notPrefix } ;
//   notPrefix  = [ comparison ] { "Not" notPrefix } ;
//   comparison = logical { ( "<" | ">" | "=" | "<=" | ">=" | "<>" | "Is" | "IsNot"
//                          | "Like" ) logical } ;
//   logical    = signed { ( "And" | "Or" | "Xor" ) signed } ;
//   signed     = { "+" | "-" } power ;
//   power      = factor { "^" factor } ;
//   factor     = { "#" } ( "TypeOf" name [ "Is" name ] | name | number | string
//              | "." name | "Not" notPrefix | "New" name | "(" expression any-token
//              | any-token ) ;
//
// So the arithmetic operators bind more loosely than the comparisons, and
// those more loosely than And, Or and Xor; the grouping shows only where the
// grammar writes text itself: "exp(a, b)" for "^", "Like(a,b)", "!(...)"
// around a Not's operand, "(x instanceof T)" for TypeOf, and the
// named-argument form; and the arithmetic operators, with a Like call next
// to them, are written as VBA groups them (TArithmeticChain). Traces keep
// the levels' historical names (getArg, getLogic, getNotOp, getCompare,
// getUnary, getArithmeticOp).
#include "expr/PelmoraExpression.h"

#include <algorithm>
#include <utility>

#include "base/PelmoraText.h"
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
    if (m_bExact) m_sArgumentName = text;
    recordOperator(m_oLine.getToken(true));
    // VBA's value of a named argument is a whole expression ("Title:=a & b").
    const std::string right = m_bExact ? getSum() : getNotPrefix();
    text = "\"" + text + " :=\", " + right;
  }
  shape.finish(text);
  return trace.exit(std::move(text));
}

TPelmoraExpression::TChainScope::TChainScope(TPelmoraExpression& owner)
    : m_oOwner(owner),
      m_oChain(owner.m_iChainDepth == owner.m_lstChains.size()
                   ? owner.m_lstChains.emplace_back()
                   : owner.m_lstChains[owner.m_iChainDepth]) {
  m_oChain.clear();
  ++m_oOwner.m_iChainDepth;
}

// The parts between arithmetic operators are joined so that the script
// groups them as VBA does (TArithmeticChain).
std::string TPelmoraExpression::getSum() {
  TTraceScope trace("TLine.getArg");
  const auto& operators = TPelmoraTables::get().lstArithmeticOperators;
  std::string text = getNotPrefix();
  if (!isMember(m_oLine.peek(), operators)) return trace.exit(std::move(text));
  TChainScope scope(*this);
  TArithmeticChain& chain = scope.chain();
  chain.addPart(0, text.size(), m_oPart);
  do {
    const std::string& op = m_oLine.getToken(true);
    recordOperator(op);
    chain.addOperator(op);
    text += fixOperators(op);
    const std::string part = getNotPrefix();
    chain.addPart(text.size(), part.size(), m_oPart);
    text += part;
  } while (isMember(m_oLine.peek(), operators));
  chain.regroup(text);
  return trace.exit(std::move(text));
}

std::string TPelmoraExpression::getNotPrefix() {
  TTraceScope trace("TLine.getLogic");
  std::string text;
  if (m_oLine.peek() != "Not") text = getComparison();
  bool hasNot = false;
  while (m_oLine.peek() == "Not") {
    const TNesting nesting(*this);
    const size_t notPlace = recordNot();
    text += fixOperators(m_oLine.getToken(true));
    text += setParentheses(getNotPrefix());
    closeNot(notPlace);
    hasNot = true;
  }
  if (hasNot) m_oPart = {{text.size(), 0, false}, {}};  // one unit
  return trace.exit(std::move(text));
}

std::string TPelmoraExpression::getComparison() {
  TTraceScope trace("TLine.getNotOp");
  const auto& operators = TPelmoraTables::get().lstCompareOperators;
  std::string text = getLogical();
  TUnits units = m_oLogicalUnits;
  TLikeCall like;
  while (isMember(m_oLine.peek(), operators)) {
    const std::string& token = m_oLine.getToken(true);
    recordOperator(token);
    const std::string op = fixOperators(token);
    if (op == "Like") {
      const bool leftOneUnit = !units.many;
      const std::string right = getLogical();
      std::string call = "Like(";
      const size_t leftStart = call.size();
      call += text;
      call += ',';
      const size_t rightStart = call.size();
      call += right;
      call += ')';
      if (like.present)
        like.many = true;
      else
        like = {true, false, leftOneUnit, !m_oLogicalUnits.many,
                leftStart, text.size(), rightStart, right.size()};
      text = std::move(call);
      units = {text.size(), 0, false};  // the call is one unit
    } else {
      text += op;
      const size_t rightStart = text.size();
      text += getLogical();
      units.lastStart = rightStart + m_oLogicalUnits.lastStart;
      units.many = true;
    }
  }
  m_oPart.units = units;
  if (like.present)
    m_oPart.like = like;
  else
    m_oPart.like.present = false;
  return trace.exit(std::move(text));
}

std::string TPelmoraExpression::getLogical() {
  TTraceScope trace("TLine.getCompare");
  const auto& operators = TPelmoraTables::get().lstLogicOperators;
  std::string text = getSigned();
  TUnits units{text.size(), 0, false};
  while (true) {
    const std::string& next = m_oLine.peek();
    if (!isMember(next, operators) && !isExactOnlyOperator(next)) break;
    const std::string& op = m_oLine.getToken(true);
    recordOperator(isExactOnlyOperator(op) ? canonicalOperator(op) : op);
    text += fixOperators(op);
    units.lastStart = text.size();
    units.many = true;
    text += getSigned();
  }
  m_oLogicalUnits = units;
  return trace.exit(std::move(text));
}

std::string TPelmoraExpression::getSigned() {
  TTraceScope trace("TLine.getUnary");
  std::string signs;
  while (m_oLine.peek() == "+" || m_oLine.peek() == "-") {
    signs += m_oLine.getToken(true);
    if (m_bExact) recordSign(std::string_view(signs).substr(signs.size() - 1));
  }
  return trace.exit(signs + getPower());
}

// From the left, as VBA computes it: "a ^ b ^ c" gives "exp(exp(a, b), c)".
std::string TPelmoraExpression::getPower() {
  TTraceScope trace("TLine.getArithmeticOp");
  std::string text = getFactor();
  while (m_oLine.peek() == "^") {
    m_oLine.skipToken();
    recordOperator("^");
    // VBA takes a signed exponent ("2 ^ -1"); the exact writer reads it.
    std::string signs;
    while (m_bExact && (m_oLine.peek() == "-" || m_oLine.peek() == "+")) {
      signs += m_oLine.getToken(true);
      recordSign(std::string_view(signs).substr(signs.size() - 1));
    }
    const std::string exponent = signs + getFactor();
    text = "exp(" + text + ", " + exponent + ")";
  }
  return trace.exit(std::move(text));
}

std::string TPelmoraExpression::getFactor() {
  TTraceScope trace("TLine.getFactor");
  std::string p = m_oLine.peek();
  // A file number's "#" ("Input(LOF(f), #f)"): the number alone is the value.
  while (p == "#" && m_oLine.peekTokenType() == TTokenType::Chr) {
    m_oLine.skipToken();
    p = m_oLine.peek();
  }
  const TTokenType type = m_oLine.peekTokenType();
  std::string text;
  if (type == TTokenType::Id && equalsIgnoringAsciiCase(m_oLine.getCurrentToken(), "TypeOf")) {
    text = getTypeOf();
  } else if (type == TTokenType::Id) {
    m_bBareProcedure = false;
    text = getName();
    // A Function's name read inside it is its result so far.
    const bool bare = std::exchange(m_bBareProcedure, false);
    if (m_bExact && !text.empty() && text == m_oNames.getFunctionName())
      text.insert(0, 1, '_');
    else if (bare)
      text += "()";
    recordNameOperand(text);
  } else if (type == TTokenType::Num) {
    text = m_oLine.getToken(true);
    recordNumberOperand(text);
  } else if (type == TTokenType::Str) {
    text = m_oLine.getToken(true);
    recordOperand(TValueKind::String, text);
  } else if (p == ".") {
    text = getWithMember();
    recordOperand(TValueKind::Unknown, text);
  } else if (p == "Not") {
    text = getNotPrefix();
  } else if (p == "New") {
    m_oLine.skipToken();
    text = "new " + getName();
    if (m_oNames.getClassNames() && !text.ends_with(')')) text += "()";
    recordOperand(TValueKind::Unknown, text);
  } else if (p == "(") {
    // The closing token is taken whatever it is.
    const TNesting nesting(*this);
    text = m_oLine.getToken(true);
    text += getExpression();
    const TValueKind inner = m_oLastKind;
    text += m_oLine.getToken(true);
    recordOperand(inner, text);
  } else {
    // Literals of other kinds, keywords, and any token out of place.
    text = m_oLine.getToken(true);
    if (text == "Nothing" && m_oNames.getClassNames()) text = "null";
    if (!text.empty()) text = recordOtherOperand(type, text);
  }
  return trace.exit(std::move(text));
}

// "TypeOf x Is T" tests the object's class. The parentheses keep it whole
// after a Not.
std::string TPelmoraExpression::getTypeOf() {
  m_oLine.skipToken();  // TypeOf
  const std::string object = getName();
  if (m_oLine.peek() != "Is") {
    std::string text = "TypeOf " + object;
    recordOperand(TValueKind::Unknown, text);
    return text;
  }
  m_oLine.skipToken();
  const std::string type = getName();
  std::string text = "(" + object + " instanceof " + type + ")";
  recordOperand(TValueKind::Boolean, text);
  return text;
}

std::string TPelmoraExpression::setParentheses(const std::string& text) {
  return TPelmoraTables::get().oOperatorPattern->search(text) ? "(" + text + ")" : text;
}
