// What the expression translator records for the notes: each level's
// operands and operators (grouped by TExpressionShape when the level is
// read), and the notes a single token gives.
#include "expr/PelmoraExpression.h"

TPelmoraExpression::TShapeLevel::TShapeLevel(TPelmoraExpression& owner) : m_oOwner(owner) {
  if (!m_oOwner.m_pNotes) return;
  auto& shapes = m_oOwner.m_lstShapes;
  if (m_oOwner.m_iShapeDepth == shapes.size())
    shapes.emplace_back();
  else
    shapes[m_oOwner.m_iShapeDepth].clear();
  ++m_oOwner.m_iShapeDepth;
  m_bOpen = true;
}

TPelmoraExpression::TShapeLevel::~TShapeLevel() {
  if (m_bOpen) --m_oOwner.m_iShapeDepth;
}

void TPelmoraExpression::TShapeLevel::finish() {
  if (!m_bOpen) return;
  TExpressionShape& shape = m_oOwner.m_lstShapes[m_oOwner.m_iShapeDepth - 1];
  m_oOwner.m_oLastKind = shape.finish(*m_oOwner.m_pNotes, m_oOwner.m_oNames.isOptionCompareText());
}

void TPelmoraExpression::recordOperand(TValueKind kind) {
  if (m_iShapeDepth > 0) m_lstShapes[m_iShapeDepth - 1].addOperand(kind);
}

void TPelmoraExpression::recordNameOperand(const std::string& text) {
  if (m_iShapeDepth == 0) return;
  recordOperand(kindOfName(text, m_oNames));
  if (text == m_oNames.getFunctionName()) note(TNoteKind::FunctionNameRead, text);
}

void TPelmoraExpression::recordNumberOperand(const std::string& text) {
  const bool whole = text.find_first_of(".eE") == std::string::npos;
  recordOperand(whole ? TValueKind::WholeNumber : TValueKind::Number);
}

void TPelmoraExpression::recordOtherOperand(TTokenType type) {
  if (type == TTokenType::Date) {
    note(TNoteKind::DateLiteral);
    recordOperand(TValueKind::Date);
  } else {
    recordOperand(type == TTokenType::Hex ? TValueKind::WholeNumber : TValueKind::Unknown);
  }
}

void TPelmoraExpression::recordOperator(std::string_view token) {
  if (m_iShapeDepth > 0) m_lstShapes[m_iShapeDepth - 1].addOperator(token);
}

size_t TPelmoraExpression::recordNot() {
  return m_iShapeDepth > 0 ? m_lstShapes[m_iShapeDepth - 1].addNot() : 0;
}

void TPelmoraExpression::closeNot(size_t place) {
  if (m_iShapeDepth > 0) m_lstShapes[m_iShapeDepth - 1].closeNot(place);
}

void TPelmoraExpression::note(TNoteKind kind, std::string_view detail) {
  if (m_pNotes) m_pNotes->add(kind, detail);
}
