#include "source/PelmoraConv.h"

#include <algorithm>

void TPelmoraConv::advance() {
  ++m_iCurrentLineNumber;
  if (m_iCurrentLineNumber >= static_cast<int32_t>(m_oSource.size())) return;
  const auto index = static_cast<size_t>(m_iCurrentLineNumber);
  m_oCurrentLine.parseLine(m_oSource.line(index));
  m_oCurrentLine.setSourceLine(m_oSource.sourceLine(index));
}

std::string TPelmoraConv::getLine(int32_t iLineNumber) const {
  return std::string(m_oSource.line(static_cast<size_t>(iLineNumber)));
}

bool TPelmoraConv::isCurrentLineConditional() const {
  return m_iCurrentLineNumber >= 0 &&
         m_iCurrentLineNumber < static_cast<int32_t>(m_oSource.size()) &&
         m_oSource.isConditional(static_cast<size_t>(m_iCurrentLineNumber));
}

int32_t TPelmoraConv::getCurrentSourceLine() const {
  if (m_oSource.size() == 0 || m_iCurrentLineNumber < 0) return 0;
  const size_t at = std::min(static_cast<size_t>(m_iCurrentLineNumber), m_oSource.size() - 1);
  return m_oSource.sourceLine(at);
}
