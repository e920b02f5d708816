#include "statements/PelmoraWriter.h"

#include "base/PelmoraText.h"
#include "pelmora/PelmoraMarks.h"

void TPelmoraWriter::writeLine(std::string text) {
  const bool empty = text.empty();
  text.insert(0, 2 * static_cast<size_t>(m_iDepth), ' ');
  const TPelmoraLine& current = m_oConv.getCurrentLine();
  if (current.hasComment()) {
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
