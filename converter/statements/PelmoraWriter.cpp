#include "statements/PelmoraWriter.h"

#include "base/PelmoraText.h"
#include "pelmora/PelmoraMarks.h"

void TPelmoraWriter::writeLine(const std::string& text) {
  std::string out(2 * static_cast<size_t>(m_iDepth), ' ');
  out += text;
  const TPelmoraLine& current = m_oConv.getCurrentLine();
  if (current.hasComment()) {
    if (!text.empty()) out += " ";
    out += "// ";
    out += trimView(current.getComment());
  }
  m_lstOutput.push_back(std::move(out));
}

std::string TPelmoraWriter::markManual(const std::string& text) {
  return "// " + text + std::string(TPelmoraMarks::kManual);
}
