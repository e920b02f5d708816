/*
 * An exception carrying a message and, optionally, a line number and line text. It also holds a
 * source line and an open block, each recorded at most once.
 */
#include "pelmora/PelmoraException.h"

#include <utility>

// -1 stands for "no line number", which getString then leaves out.
TPelmoraException::TPelmoraException(const std::string& sMsg)
    : TPelmoraException(sMsg, -1, "") {}

TPelmoraException::TPelmoraException(const std::string& sMsg, int32_t iLineNumber,
                                     std::string sLine)
    : std::runtime_error(sMsg), m_iLineNumber(iLineNumber), m_sLine(std::move(sLine)) {}

std::string TPelmoraException::getMessage() const { return what(); }

std::string TPelmoraException::getString() const {
  std::string s = getMessage();
  if (m_iLineNumber != -1) s += " at line " + std::to_string(m_iLineNumber);
  if (!m_sLine.empty()) s += " (" + m_sLine + ")";
  return s;
}

// Only the first nonzero value is kept, so later calls while the exception travels on do not
// replace it; passing 0 leaves the slot open.
void TPelmoraException::setSourceLine(int32_t iSourceLine) {
  if (m_iSourceLine == 0) m_iSourceLine = iSourceLine;
}

// Likewise, a block is taken only while none is held.
void TPelmoraException::setOpenBlock(TPelmoraOpenBlock oBlock) {
  if (!m_oOpenBlock) m_oOpenBlock = std::move(oBlock);
}

TPelmoraLoopingException::TPelmoraLoopingException(const std::string& sOriginalLine)
    : TPelmoraException("Looping because of illegal input: " + sOriginalLine) {}
