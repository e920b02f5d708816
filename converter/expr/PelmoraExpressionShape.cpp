#include "expr/PelmoraExpressionShape.h"

void TExpressionShape::addOperator(std::string_view token) {
  m_lstItems.push_back({TItemType::Operator, TValueKind::Unknown, operatorOf(token), 0});
}

size_t TExpressionShape::addNot() {
  m_lstItems.push_back({TItemType::Not, TValueKind::Unknown, {}, 0});
  return m_lstItems.size() - 1;
}

void TExpressionShape::closeNot(size_t place) {
  if (place < m_lstItems.size()) m_lstItems[place].scriptEnd = m_lstItems.size();
}

TValueKind TExpressionShape::finish(TPelmoraNoteCollector& notes, bool compareText) {
  m_pNotes = &notes;
  m_bCompareText = compareText;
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

// Left to right within one precedence: "a - b - c" is "(a - b) - c".
TExpressionShape::TValue TExpressionShape::parseBinary(int minPrecedence) {
  TValue left = parseUnary();
  while (m_iNext < m_lstItems.size() && m_lstItems[m_iNext].type == TItemType::Operator) {
    const TOperator op = m_lstItems[m_iNext].op;
    const int p = vbaPrecedence(op);
    if (p < minPrecedence) break;
    ++m_iNext;
    const TValue right = parseBinary(p + 1);
    left = combine(op, left, right);
  }
  return left;
}

TExpressionShape::TValue TExpressionShape::parseUnary() {
  if (m_iNext >= m_lstItems.size()) return {};
  const TItem& item = m_lstItems[m_iNext];
  if (item.type == TItemType::Not) {
    const size_t scriptEnd = item.scriptEnd;
    ++m_iNext;
    const TValue operand = parseBinary(kNotPrecedence + 1);
    // "Not a And b" is "!(a && b)" here; "Not a + b" is "!a + b".
    if (m_iNext != scriptEnd) m_pNotes->add(TNoteKind::NotGrouping);
    return combineNot(operand);
  }
  if (item.type == TItemType::Operand) {
    ++m_iNext;
    return {item.kind};
  }
  return {};  // a missing operand
}

TExpressionShape::TValue TExpressionShape::combine(TOperator op, TValue left, TValue right) {
  using K = TValueKind;
  const K l = left.kind;
  const K r = right.kind;
  const bool bothWhole = l == K::WholeNumber && r == K::WholeNumber;
  const bool bothNumeric = isNumeric(l) && isNumeric(r);
  switch (op) {
    case TOperator::Power:
      return {K::Number};
    case TOperator::Multiply:
      return {bothWhole ? K::WholeNumber : bothNumeric ? K::Number : K::Unknown};
    case TOperator::Divide:
      return {K::Number};
    case TOperator::IntegerDivide:
      m_pNotes->add(TNoteKind::IntegerDivision);
      return {K::WholeNumber};
    case TOperator::Mod:
      if (!bothWhole) m_pNotes->add(TNoteKind::ModRounding);
      return {K::WholeNumber};
    case TOperator::Add:
    case TOperator::Subtract:
      if (bothWhole) return {K::WholeNumber};
      if (bothNumeric) return {K::Number};
      if ((l == K::Date && isNumeric(r)) || (isNumeric(l) && r == K::Date))
        return {K::Date};
      if (op == TOperator::Add && l == K::String && r == K::String) return {K::String};
      return {K::Unknown};
    case TOperator::Concatenate: {
      // The script's + joins only where one side surely is text.
      const bool scriptText = (l == K::String && !left.isJoinOfNonText) ||
                              (r == K::String && !right.isJoinOfNonText);
      if (!scriptText && (isNumeric(l) || isNumeric(r)))
        m_pNotes->add(TNoteKind::ConcatenationOfNumbers);
      TValue joined{K::String};
      joined.isJoinOfNonText = !scriptText;
      return joined;
    }
    case TOperator::Compare:
      if (m_bCompareText && (l == K::String || r == K::String))
        m_pNotes->add(TNoteKind::CompareTextComparison);
      return {K::Boolean};
    case TOperator::Is:
      return {K::Boolean};
    case TOperator::And:
    case TOperator::Or:
      // With a truth value on either side the two agree on true and false.
      if ((isNumeric(l) || isNumeric(r)) && l != K::Boolean && r != K::Boolean)
        m_pNotes->add(op == TOperator::And ? TNoteKind::BitwiseAnd : TNoteKind::BitwiseOr);
      if (l == K::Boolean && r == K::Boolean) return {K::Boolean};
      return {isNumeric(l) || isNumeric(r) ? K::WholeNumber : K::Unknown};
    case TOperator::Xor:
      // The script's ^ works bit by bit as VBA's Xor does, but only on
      // whole numbers: it cuts fractions off and takes true as 1, not -1.
      if ((isNumeric(l) || isNumeric(r)) && !bothWhole) m_pNotes->add(TNoteKind::BitwiseXor);
      if (l == K::Boolean && r == K::Boolean) return {K::Boolean};
      return {isNumeric(l) || isNumeric(r) ? K::WholeNumber : K::Unknown};
    case TOperator::NamedArgument:
      return {};
  }
  return {};
}

TExpressionShape::TValue TExpressionShape::combineNot(TValue operand) {
  if (!isNumeric(operand.kind)) return {operand.kind == TValueKind::Boolean ? TValueKind::Boolean : TValueKind::Unknown};
  m_pNotes->add(TNoteKind::BitwiseNot);
  return {TValueKind::WholeNumber};
}
