// What the expression translator records for the notes: each level's
// operands and operators (grouped by TExpressionShape when the level is
// read), and the notes a single token gives.
#include "expr/PelmoraExpression.h"

#include "base/PelmoraText.h"

namespace {

// The literal's text without its "#" marks, which the tokenizer gives as
// quotes: "#7/1/2024#" gives 7/1/2024.
std::string_view dateLiteralText(std::string_view token) {
  if (token.starts_with('#') || token.starts_with('"')) token.remove_prefix(1);
  if (token.ends_with('#') || token.ends_with('"')) token.remove_suffix(1);
  return token;
}

}  // namespace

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

// In exact mode the shape writes the level where it can: `text` becomes
// its JavaScript in VBA's meaning.
void TPelmoraExpression::TShapeLevel::finish(std::string& text) {
  if (!m_bOpen) return;
  TExpressionShape& shape = m_oOwner.m_lstShapes[m_oOwner.m_iShapeDepth - 1];
  const bool compareText = m_oOwner.m_oNames.isOptionCompareText();
  if (m_oOwner.m_bExact &&
      shape.finishExact(*m_oOwner.m_pNotes, compareText, text, m_oOwner.m_oLastKind))
    return;
  m_oOwner.m_oLastKind = shape.finish(*m_oOwner.m_pNotes, compareText);
}

void TPelmoraExpression::recordOperand(TValueKind kind, std::string_view text) {
  if (m_iShapeDepth > 0)
    m_lstShapes[m_iShapeDepth - 1].addOperand(kind, m_bExact ? text : std::string_view());
}

void TPelmoraExpression::recordSign(std::string_view sign) {
  if (m_iShapeDepth > 0) m_lstShapes[m_iShapeDepth - 1].addSign(sign);
}

void TPelmoraExpression::recordNameOperand(const std::string& text) {
  if (m_iShapeDepth == 0) return;
  recordOperand(kindOfName(text, m_oNames), text);
  if (text == m_oNames.getFunctionName()) note(TNoteKind::FunctionNameRead, text);
}

void TPelmoraExpression::recordNumberOperand(const std::string& text) {
  const bool whole = text.find_first_of(".eE") == std::string::npos;
  recordOperand(whole ? TValueKind::WholeNumber : TValueKind::Number, text);
}

// A date literal is the runtime's date in exact mode: VBA.DateLiteral("7/1/2024").
std::string TPelmoraExpression::recordOtherOperand(TTokenType type, std::string text) {
  if (type == TTokenType::Date) {
    if (m_bExact) text = "VBA.DateLiteral(\"" + std::string(dateLiteralText(text)) + "\")";
    else note(TNoteKind::DateLiteral);
    recordOperand(TValueKind::Date, text);
  } else {
    recordOperand(type == TTokenType::Hex ? TValueKind::WholeNumber : TValueKind::Unknown, text);
  }
  return text;
}

bool TPelmoraExpression::isExactOnlyOperator(std::string_view token) const {
  return m_bExact && (equalsIgnoringAsciiCase(token, "Eqv") || equalsIgnoringAsciiCase(token, "Imp"));
}

std::string_view TPelmoraExpression::canonicalOperator(std::string_view token) {
  return equalsIgnoringAsciiCase(token, "Eqv") ? "Eqv" : "Imp";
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
