#include "statements/PelmoraWriter.h"

#include "base/PelmoraText.h"
#include "pelmora/PelmoraMarks.h"

void TPelmoraWriter::writeLine(std::string text) { write(std::move(text), true); }

void TPelmoraWriter::writeLineWithoutComment(std::string text) {
  write(std::move(text), false);
}

void TPelmoraWriter::write(std::string text, bool withComment) {
  const bool empty = text.empty();
  if (!m_sWrapBefore.empty() && !empty && !text.starts_with("//"))
    text = m_sWrapBefore + text + m_sWrapAfter;
  text.insert(0, 2 * static_cast<size_t>(m_iDepth), ' ');
  const TPelmoraLine& current = m_oConv.getCurrentLine();
  if (withComment && current.hasComment()) {
    if (!empty) text += " ";
    text += "// ";
    text += trimView(current.getComment());
  }
  if (m_pNotes) {
    m_pNotes->attachPending(m_lstOutput.size());
    m_lstSourceLines.push_back(m_oConv.getCurrentSourceLine());
  }
  m_lstOutput.push_back(std::move(text));
}

std::string TPelmoraWriter::markManual(const std::string& text) {
  return "// " + text + std::string(TPelmoraMarks::kManual);
}

TPelmoraWriter::TWrap::TWrap(TPelmoraWriter& writer, std::string before, std::string after)
    : m_oWriter(writer) {
  m_oWriter.m_sWrapBefore = std::move(before);
  m_oWriter.m_sWrapAfter = std::move(after);
}

TPelmoraWriter::TWrap::~TWrap() {
  m_oWriter.m_sWrapBefore.clear();
  m_oWriter.m_sWrapAfter.clear();
}
