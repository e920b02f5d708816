#include "expr/PelmoraExpressionShape.h"

#include <algorithm>
#include <iterator>

namespace {

// The comparisons, their script operators and the runtime's ("=" is VBA.Eq).
struct TComparison {
  std::string_view token;
  std::string_view script;
  std::string_view runtime;
  int jsPrecedence;
};
constexpr TComparison kComparisons[] = {
    {"=", " == ", "Eq", 9},  {"<>", " != ", "Ne", 9}, {"<", " < ", "Lt", 10},
    {">", " > ", "Gt", 10},  {"<=", " <= ", "Le", 10}, {">=", " >= ", "Ge", 10},
    {"Like", "", "Like", 0},
};

const TComparison* comparisonOf(std::string_view token) {
  const auto it = std::find_if(std::begin(kComparisons), std::end(kComparisons),
                               [&](const TComparison& c) { return c.token == token; });
  return it == std::end(kComparisons) ? nullptr : &*it;
}

}  // namespace

void TExpressionShape::addOperator(std::string_view token) {
  m_lstItems.push_back(
      {TItemType::Operator, TValueKind::Unknown, operatorOf(token), 0, std::string(token)});
}

void TExpressionShape::addSign(std::string_view token) {
  m_lstItems.push_back({TItemType::Sign, TValueKind::Unknown, {}, 0, std::string(token)});
}

size_t TExpressionShape::addNot() {
  m_lstItems.push_back({TItemType::Not, TValueKind::Unknown, {}, 0, {}});
  return m_lstItems.size() - 1;
}

void TExpressionShape::closeNot(size_t place) {
  if (place < m_lstItems.size()) m_lstItems[place].scriptEnd = m_lstItems.size();
}

TValueKind TExpressionShape::finish(TPelmoraNoteCollector& notes, bool compareText) {
  m_pNotes = &notes;
  m_bCompareText = compareText;
  m_bExact = false;
  m_iNext = 0;
  TValue value;
  // Whatever the grammar let through ("a Not b", an operator for an
  // operand) is grouped as far as it goes; every round takes an item.
  while (m_iNext < m_lstItems.size()) {
    const size_t before = m_iNext;
    value = parseBinary(0);
    if (m_iNext == before) ++m_iNext;
  }
  return m_iNext == m_lstItems.size() ? value.kind : TValueKind::Unknown;
}

bool TExpressionShape::finishExact(TPelmoraNoteCollector& notes, bool compareText,
                                   std::string& text, TValueKind& kind) {
  // One operand, the most common level, is written as it was read.
  if (m_lstItems.size() == 1 && m_lstItems.front().type == TItemType::Operand) {
    kind = m_lstItems.front().kind;
    return true;
  }
  if (!isWellFormed()) return false;
  m_pNotes = &notes;
  m_bCompareText = compareText;
  m_bExact = true;
  m_iNext = 0;
  TValue value = parseBinary(0);
  text = std::move(value.text);
  kind = value.kind;
  return true;
}

std::string TExpressionShape::exactComparison(std::string_view token, TValueKind leftKind,
                                              std::string_view left, TValueKind rightKind,
                                              std::string_view right, bool compareText) {
  if (!comparisonOf(token)) return {};
  TExpressionShape shape;
  shape.addOperand(leftKind, left);
  shape.addOperator(token);
  shape.addOperand(rightKind, right);
  // A comparison gives no note in exact mode.
  shape.m_bCompareText = compareText;
  shape.m_bExact = true;
  return shape.parseBinary(0).text;
}

// Prefixes, an operand, then operators each followed by the same; every
// operator one the exact writer knows. Each prefix is a level of recursion
// when the level is grouped, so a run of them is bounded; so are the
// operators, each of which may nest the text built so far in a call of the
// runtime (a copy of it, and a depth no script parser takes).
bool TExpressionShape::isWellFormed() const {
  constexpr int kMaxPrefixes = 256;
  constexpr int kMaxOperators = 256;
  bool wantOperand = true;
  int prefixes = 0;
  int operators = 0;
  for (const TItem& item : m_lstItems) {
    switch (item.type) {
      case TItemType::Not:
      case TItemType::Sign:
        if (!wantOperand || ++prefixes > kMaxPrefixes) return false;
        break;
      case TItemType::Operand:
        if (!wantOperand) return false;
        wantOperand = false;
        prefixes = 0;
        break;
      case TItemType::Operator:
        if (wantOperand || ++operators > kMaxOperators) return false;
        if (item.op == TOperator::Compare && !comparisonOf(item.text)) return false;
        wantOperand = true;
        break;
    }
  }
  return !wantOperand;
}

// Left to right within one precedence: "a - b - c" is "(a - b) - c".
TExpressionShape::TValue TExpressionShape::parseBinary(int minPrecedence) {
  TValue left = parseUnary();
  while (m_iNext < m_lstItems.size() && m_lstItems[m_iNext].type == TItemType::Operator) {
    const TItem& item = m_lstItems[m_iNext];
    const int p = vbaPrecedence(item.op);
    if (p < minPrecedence) break;
    ++m_iNext;
    TValue right = parseBinary(p + 1);
    left = combine(item.op, std::move(left), std::move(right), item.text);
  }
  return left;
}

// A sign binds tighter than everything but ^: "-2 ^ 2" is -4.
TExpressionShape::TValue TExpressionShape::parseUnary() {
  if (m_iNext >= m_lstItems.size()) return {};
  const TItem& item = m_lstItems[m_iNext];
  if (item.type == TItemType::Not) {
    const size_t scriptEnd = item.scriptEnd;
    ++m_iNext;
    TValue operand = parseBinary(kNotPrecedence + 1);
    // "Not a And b" is "!(a && b)" here; "Not a + b" is "!a + b".
    if (!m_bExact && m_iNext != scriptEnd) m_pNotes->add(TNoteKind::NotGrouping);
    return combineNot(std::move(operand));
  }
  if (item.type == TItemType::Sign) {
    ++m_iNext;
    return combineSign(item.text, parseBinary(vbaPrecedence(TOperator::Power)));
  }
  if (item.type == TItemType::Operand) {
    ++m_iNext;
    // Each item is grouped once; its text moves into the value.
    return {item.kind, false, std::move(m_lstItems[m_iNext - 1].text), kAtom};
  }
  return {};  // a missing operand
}

namespace {

// A number literal other than zero: dividing by it never stops VBA.
bool isNonZeroLiteral(std::string_view text) {
  if (!isNumberLiteral(text)) return false;
  const size_t hex = text.find("0x");
  const std::string_view digits =
      hex != std::string_view::npos ? text.substr(hex + 2) : text.substr(0, text.find_first_of("eE"));
  return digits.find_first_not_of("0+-.") != std::string_view::npos;
}

// "(a - b)" as an argument needs no parentheses of its own: the text
// without them when one pair encloses all of it.
std::string_view argumentText(std::string_view text) {
  if (text.size() < 2 || text.front() != '(' || text.back() != ')') return text;
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) return text;  // the first pair closes early
  }
  return text.substr(1, text.size() - 2);
}

std::string wrapped(const std::string& text, int jsPrecedence, int minPrecedence) {
  return jsPrecedence < minPrecedence ? "(" + text + ")" : text;
}

}  // namespace

// The plain operator of the script, with parentheses where it would group
// otherwise; left to right like VBA's.
TExpressionShape::TValue TExpressionShape::infix(TValueKind kind, const TValue& left,
                                                 std::string_view op, const TValue& right,
                                                 int jsPrecedence) {
  std::string text = wrapped(left.text, left.jsPrecedence, jsPrecedence);
  text += op;
  text += wrapped(right.text, right.jsPrecedence, jsPrecedence + 1);
  return {kind, false, std::move(text), jsPrecedence};
}

// The runtime's operator: "VBA.Mod(a, b)", with the text flag of Option
// Compare Text where asked.
TExpressionShape::TValue TExpressionShape::runtimeCall(TValueKind kind, std::string_view name,
                                                       const TValue& left, const TValue& right,
                                                       bool textFlag) {
  std::string text = "VBA.";
  text += name;
  text += '(';
  text += argumentText(left.text);
  text += ", ";
  text += argumentText(right.text);
  if (textFlag) text += ", true";
  text += ')';
  return {kind, false, std::move(text), kAtom};
}

// Each operator's one decision: where the script's operator computes what
// VBA does, it stays; where it does not, the default mode notes the
// difference and the exact mode writes VBA's operator of the runtime. In
// exact mode an operand of unknown kind also takes the runtime's operator:
// it may be Empty, text or a date.
TExpressionShape::TValue TExpressionShape::combine(TOperator op, TValue left, TValue right,
                                                   const std::string& token) {
  using K = TValueKind;
  const K l = left.kind;
  const K r = right.kind;
  const bool bothWhole = l == K::WholeNumber && r == K::WholeNumber;
  const bool bothNumeric = isNumeric(l) && isNumeric(r);
  const bool bothText = l == K::String && r == K::String;
  const bool bothBoolean = l == K::Boolean && r == K::Boolean;
  switch (op) {
    case TOperator::Power:
      if (m_bExact) return runtimeCall(K::Number, "Pow", left, right);
      return {K::Number, false, {}, kAtom};
    case TOperator::Multiply: {
      const K kind = bothWhole ? K::WholeNumber : bothNumeric ? K::Number : K::Unknown;
      if (!m_bExact) return {kind, false, {}, kAtom};
      if (bothNumeric) return infix(kind, left, " * ", right, 13);
      return runtimeCall(kind, "Mul", left, right);
    }
    case TOperator::Divide:
      if (!m_bExact) return {K::Number, false, {}, kAtom};
      // The script's / gives Infinity where VBA stops with Division by zero.
      if (bothNumeric && isNonZeroLiteral(right.text)) return infix(K::Number, left, " / ", right, 13);
      return runtimeCall(K::Number, "Div", left, right);
    case TOperator::IntegerDivide:
      if (m_bExact) return runtimeCall(K::WholeNumber, "IntDiv", left, right);
      m_pNotes->add(TNoteKind::IntegerDivision);
      return {K::WholeNumber, false, {}, kAtom};
    case TOperator::Mod:
      if (m_bExact) {
        // The script's % gives NaN where VBA stops with Division by zero.
        if (bothWhole && isNonZeroLiteral(right.text)) return infix(K::WholeNumber, left, " % ", right, 13);
        return runtimeCall(K::WholeNumber, "Mod", left, right);
      }
      if (!bothWhole) m_pNotes->add(TNoteKind::ModRounding);
      return {K::WholeNumber, false, {}, kAtom};
    case TOperator::Add:
    case TOperator::Subtract: {
      K kind = K::Unknown;
      if (bothWhole) kind = K::WholeNumber;
      else if (bothNumeric) kind = K::Number;
      else if ((l == K::Date && isNumeric(r)) || (isNumeric(l) && r == K::Date)) kind = K::Date;
      else if (op == TOperator::Add && bothText) kind = K::String;
      if (!m_bExact) return {kind, false, {}, kAtom};
      const bool add = op == TOperator::Add;
      if (bothNumeric || (add && bothText)) return infix(kind, left, add ? " + " : " - ", right, 12);
      return runtimeCall(kind, add ? "Add" : "Sub", left, right);
    }
    case TOperator::Concatenate: {
      if (m_bExact) {
        // "a & b & c" is one call: VBA.Concat(a, b, c).
        if (left.isConcatCall) {
          left.text.pop_back();
          left.text += ", ";
          left.text += argumentText(right.text);
          left.text += ')';
          return left;
        }
        if (bothText) return infix(K::String, left, " + ", right, 12);
        TValue joined = runtimeCall(K::String, "Concat", left, right);
        joined.isConcatCall = true;
        return joined;
      }
      // The script's + joins only where one side surely is text.
      const bool scriptText = (l == K::String && !left.isJoinOfNonText) ||
                              (r == K::String && !right.isJoinOfNonText);
      if (!scriptText && (isNumeric(l) || isNumeric(r)))
        m_pNotes->add(TNoteKind::ConcatenationOfNumbers);
      TValue joined{K::String, false, {}, kAtom};
      joined.isJoinOfNonText = !scriptText;
      return joined;
    }
    case TOperator::Compare: {
      if (m_bExact) {
        const TComparison& c = *comparisonOf(token);
        const bool plain = bothNumeric || (bothText && !m_bCompareText);
        if (plain && !c.script.empty()) return infix(K::Boolean, left, c.script, right, c.jsPrecedence);
        return runtimeCall(K::Boolean, c.runtime, left, right, m_bCompareText);
      }
      if (m_bCompareText && (l == K::String || r == K::String))
        m_pNotes->add(TNoteKind::CompareTextComparison);
      return {K::Boolean, false, {}, kAtom};
    }
    case TOperator::Is:
      if (m_bExact) return infix(K::Boolean, left, token == "Is" ? " == " : " != ", right, 9);
      return {K::Boolean, false, {}, kAtom};
    case TOperator::And:
    case TOperator::Or: {
      const bool isAnd = op == TOperator::And;
      const K kind = bothBoolean ? K::Boolean : isNumeric(l) || isNumeric(r) ? K::WholeNumber : K::Unknown;
      if (m_bExact) {
        if (bothBoolean) return infix(kind, left, isAnd ? " && " : " || ", right, isAnd ? 5 : 4);
        if (bothWhole) return infix(kind, left, isAnd ? " & " : " | ", right, isAnd ? 8 : 6);
        return runtimeCall(kind, isAnd ? "And" : "Or", left, right);
      }
      // With a truth value on either side the two agree on true and false.
      if ((isNumeric(l) || isNumeric(r)) && l != K::Boolean && r != K::Boolean)
        m_pNotes->add(isAnd ? TNoteKind::BitwiseAnd : TNoteKind::BitwiseOr);
      return {kind, false, {}, kAtom};
    }
    case TOperator::Xor: {
      const K kind = bothBoolean ? K::Boolean : isNumeric(l) || isNumeric(r) ? K::WholeNumber : K::Unknown;
      if (m_bExact) {
        if (bothBoolean) return infix(kind, left, " !== ", right, 9);
        if (bothWhole) return infix(kind, left, " ^ ", right, 7);
        return runtimeCall(kind, "Xor", left, right);
      }
      // The script's ^ works bit by bit as VBA's Xor does, but only on
      // whole numbers: it cuts fractions off and takes true as 1, not -1.
      if ((isNumeric(l) || isNumeric(r)) && !bothWhole) m_pNotes->add(TNoteKind::BitwiseXor);
      return {kind, false, {}, kAtom};
    }
    case TOperator::Eqv:
    case TOperator::Imp: {
      const K kind = bothBoolean ? K::Boolean : K::Unknown;
      if (m_bExact) return runtimeCall(kind, op == TOperator::Eqv ? "Eqv" : "Imp", left, right);
      return {kind, false, {}, kAtom};
    }
    case TOperator::NamedArgument:
      if (m_bExact) return {K::Unknown, false, "\"" + left.text + " :=\", " + right.text, 0};
      return {};
  }
  return {};
}

TExpressionShape::TValue TExpressionShape::combineNot(TValue operand) {
  const TValueKind kind = isNumeric(operand.kind)               ? TValueKind::WholeNumber
                          : operand.kind == TValueKind::Boolean ? TValueKind::Boolean
                                                                : TValueKind::Unknown;
  if (m_bExact) {
    if (kind == TValueKind::Boolean)
    {
      std::string text(1, '!');
      text += wrapped(operand.text, operand.jsPrecedence, kUnaryPrecedence);
      return {kind, false, std::move(text), kUnaryPrecedence};
    }
    return {kind, false, "VBA.Not(" + std::string(argumentText(operand.text)) + ")", kAtom};
  }
  if (kind == TValueKind::WholeNumber) m_pNotes->add(TNoteKind::BitwiseNot);
  return {kind, false, {}, kAtom};
}

// Only the exact writer records signs. A plus changes nothing; a minus
// before a number is the script's, before anything else the runtime's
// (-True is 1, -Empty is 0).
TExpressionShape::TValue TExpressionShape::combineSign(const std::string& sign, TValue operand) {
  if (sign == "+") return operand;
  if (!isNumeric(operand.kind)) {
    return {TValueKind::Unknown, false, "VBA.Neg(" + std::string(argumentText(operand.text)) + ")", kAtom};
  }
  // "- -x" would be the script's decrement.
  const bool signed_ = !operand.text.empty() && (operand.text.front() == '-' || operand.text.front() == '+');
  const int minPrecedence = signed_ ? kAtom : kUnaryPrecedence;
  std::string text(1, '-');
  text += wrapped(operand.text, operand.jsPrecedence, minPrecedence);
  operand.text = std::move(text);
  operand.jsPrecedence = kUnaryPrecedence;
  return operand;
}
