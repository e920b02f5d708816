// The cursor of a conversion: the prepared source lines and the parsed
// current line with its token cursor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lexer/PelmoraLine.h"
#include "source/PrepareSource.h"

class TPelmoraConv {
 public:
  // Prepares the source lines, which must outlive the cursor.
  void cleanup(const std::vector<std::string>& lstVBA) { m_oSource.cleanup(lstVBA); }
  void cleanup(std::vector<std::string>&& lstVBA) = delete;

  // Moves to the next prepared line and parses it; past the last line the
  // line object keeps the end marker.
  void advance();
  TPelmoraLine& getCurrentLine() { return m_oCurrentLine; }
  const TPelmoraLine& getCurrentLine() const { return m_oCurrentLine; }
  // Zero-based index of the current prepared line; -1 before the first advance.
  int32_t getCurrentLineNumber() const { return m_iCurrentLineNumber; }
  std::string getLine(int32_t iLineNumber) const;
  // The 1-based source line of a prepared line.
  int32_t getSourceLine(int32_t iLineNumber) const {
    return m_oSource.sourceLine(static_cast<size_t>(iLineNumber));
  }
  // The source line of the current prepared line (the last one past the end).
  int32_t getCurrentSourceLine() const;
  std::string getCurrentLineAsString() const { return m_oCurrentLine.getLine(); }
  // True on a line of conditional compilation, which is never translated.
  bool isCurrentLineConditional() const;
  size_t getLineCount() const { return m_oSource.size(); }
  std::vector<std::string> getLines() const { return m_oSource.lines(); }
  const TPreparedSource& getSource() const { return m_oSource; }

 private:
  TPreparedSource m_oSource;
  int32_t m_iCurrentLineNumber = -1;
  TPelmoraLine m_oCurrentLine;
};
