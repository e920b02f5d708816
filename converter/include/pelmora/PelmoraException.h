// The converter's errors. Every failure of a conversion is a
// TPelmoraException: a message; where known, the prepared line (zero-based
// index and text) at which it was found; where known, the line of the
// source as given to convert; and, when the source ended too early, the
// innermost block that was still open.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

// A block (If, For, Sub ...) and the 1-based source line that opened it.
struct TPelmoraOpenBlock {
  std::string sKind;
  int32_t iSourceLine;
};

class TPelmoraException : public std::runtime_error {
 public:
  explicit TPelmoraException(const std::string& sMsg);
  TPelmoraException(const std::string& sMsg, int32_t iLineNumber, std::string sLine);

  // The message given at construction.
  std::string getMessage() const;
  // The message, then " at line N" unless the line is unknown (-1), then
  // " (text)" when a line text was given.
  std::string getString() const;

  int32_t getLineNumber() const { return m_iLineNumber; }
  const std::string& getLine() const { return m_sLine; }

  // The 1-based line of the source as given to convert (the first line of a
  // continued statement); 0 when unknown.
  int32_t getSourceLine() const { return m_iSourceLine; }
  const std::optional<TPelmoraOpenBlock>& getOpenBlock() const { return m_oOpenBlock; }

  // Filled in by the converter as the error passes a place that knows them;
  // the first value given stays.
  void setSourceLine(int32_t iSourceLine);
  void setOpenBlock(TPelmoraOpenBlock oBlock);

 private:
  int32_t m_iLineNumber;
  std::string m_sLine;
  int32_t m_iSourceLine = 0;
  std::optional<TPelmoraOpenBlock> m_oOpenBlock;
};

// The look-ahead guard: one line was looked at over and over without
// progress, or its expression nested too deep to follow. The message is
// "Looping because of illegal input: " and the raw line; no line number is
// known.
class TPelmoraLoopingException : public TPelmoraException {
 public:
  explicit TPelmoraLoopingException(const std::string& sOriginalLine);
};
