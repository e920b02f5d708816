/*
 * The line-by-line conversion driver. conversionPelmora checks the input, has TPelmoraConv prepare
 * the lines, and calls translate until the "(EOF)" marker. Each writeLine indents by the current
 * depth and appends the current line's comment. If the depth has not returned to 0 at the end, a
 * nesting error is thrown. TBlockScope counts the open blocks to cap nesting.
 */
#include "core/Pelmora.h"

#include "core/PelmoraConv.h"
#include "core/PelmoraException.h"
#include "core/PelmoraText.h"

std::vector<std::string> TPelmora::convert(const std::vector<std::string>& lstVBACode) {
  // A fresh converter for each call, because the output list is moved out and the conv holds
  // state.
  TPelmora converter;
  return converter.conversionPelmora(lstVBACode);
}

TPelmora::TPelmora() : m_oConv(std::make_unique<TPelmoraConv>()) {}

TPelmora::~TPelmora() = default;

TPelmoraLine& TPelmora::line() { return m_oConv->getCurrentLine(); }

std::vector<std::string> TPelmora::conversionPelmora(const std::vector<std::string>& lstVBACode) {
  // Empty input gives an empty result.
  if (lstVBACode.empty()) return std::move(m_lstOutput);
  for (size_t i = 0; i < lstVBACode.size(); ++i) {
    // Checked before cleanup, so the error names the 1-based source line.
    if (!isValidUtf8(lstVBACode[i]))
      throw TPelmoraException("Input is not valid UTF-8 (source line " + std::to_string(i + 1) +
                              ")");
  }
  m_oConv->cleanup(lstVBACode);
  m_oConv->advance();
  while (line().peek() != "(EOF)") translate();
  const int32_t depth = m_oConv->getDepth();
  if (depth == 0) return std::move(m_lstOutput);
  // The cursor may have run past the prepared lines; the last one is the end
  // marker then.
  const int32_t at = std::min<int32_t>(m_oConv->getCurrentLineNumber(),
                                       static_cast<int32_t>(m_oConv->getLineCount()) - 1);
  throw TPelmoraException("Statement nesting error: depth = " + std::to_string(depth), at,
                          m_oConv->getLine(at));
}

// Indentation, the text, and the current source line's comment.
void TPelmora::writeLine(const std::string& text) {
  // Two spaces per depth level; depth 2 gives four spaces.
  std::string out(2 * static_cast<size_t>(m_oConv->getDepth()), ' ');
  out += text;
  TPelmoraLine& current = line();
  if (current.hasComment()) {
    // An empty text gets only "// comment", with no space before it.
    if (!text.empty()) out += " ";
    out += "// ";
    out += trimView(current.getComment());
  }
  m_lstOutput.push_back(std::move(out));
}

std::string TPelmora::markManual(const std::string& text) {
  return "// " + text + "; // <<<!!! Manual modification necessary!";
}

std::string TPelmora::markManual(const std::string& p1, const std::string& p2,
                                 const std::string& p3) {
  return markManual(p1 + p2 + p3);
}

void TPelmora::declareName(const std::string& name) {
  // At sub nesting 0 or below, the name is module-level.
  if (m_oConv->getSubNestingValue() <= 0)
    m_oConv->addGlobalName(name);
  else
    m_oConv->addLocalName(name);
}

void TPelmora::passEmptyLine() {
  writeLine(std::string());
  m_oConv->advance();
}

void TPelmora::skipEmptyLines() {
  while (trimView(line().peek()).empty()) passEmptyLine();
}

bool TPelmora::isTokenType(const std::string& type) { return line().peekTokenType() == type; }

TPelmora::TBlockScope::TBlockScope(TPelmora& owner) : m_owner(owner) {
  // Checked before incrementing, so at most kMaxBlockNesting scopes are open. A throw here leaves
  // the count unchanged, and no destructor runs.
  if (m_owner.m_iOpenBlocks >= kMaxBlockNesting)
    throw TPelmoraException("Nesting too deep", m_owner.m_oConv->getCurrentLineNumber(), "");
  ++m_owner.m_iOpenBlocks;
}

// Runs during unwinding too, which keeps the count equal to the number of live scopes.
TPelmora::TBlockScope::~TBlockScope() { --m_owner.m_iOpenBlocks; }
