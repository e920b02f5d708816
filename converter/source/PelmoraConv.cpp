#include "source/PelmoraConv.h"

void TPelmoraConv::advance() {
  ++m_iCurrentLineNumber;
  if (m_iCurrentLineNumber < static_cast<int32_t>(m_oSource.size()))
    m_oCurrentLine.parseLine(m_oSource.line(static_cast<size_t>(m_iCurrentLineNumber)));
}

std::string TPelmoraConv::getLine(int32_t iLineNumber) const {
  return std::string(m_oSource.line(static_cast<size_t>(iLineNumber)));
}
