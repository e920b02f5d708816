// The converter's errors. Every failure of a conversion is a
// TPelmoraException: a message and, where known, the prepared line
// (zero-based index and text) at which it was found.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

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

 private:
  int32_t m_iLineNumber;
  std::string m_sLine;
};

// The look-ahead guard: one line was looked at over and over without
// progress. The message is "Looping because of illegal input: " and the raw
// line; no line number is known.
class TPelmoraLoopingException : public TPelmoraException {
 public:
  explicit TPelmoraLoopingException(const std::string& sOriginalLine);
};
