// The conversion of one input, with every failure caught and described.
#pragma once

#include <string>
#include <vector>

#include "Encoding.h"
#include "InputFiles.h"

struct TFileResult {
  enum class TStatus { Converted, Failed, Unreadable };

  TStatus m_oStatus = TStatus::Converted;
  // The JavaScript lines when converted.
  std::vector<std::string> m_lstLines;
  // Lines of code read (without a designer header); 0 when unreadable.
  size_t m_iSourceLines = 0;
  // Output lines that need work by hand.
  size_t m_iManualLines = 0;
  // The notes of the conversion, and how they read on standard error.
  size_t m_iNotes = 0;
  std::string m_sNotes;
  // Why it failed, in one line: the converter's message, or what kept the
  // file from being read.
  std::string m_sMessage;
  // What to tell the user on standard error, each line ending in a line end.
  std::string m_sDiagnostic;
};

// Reads, decodes and converts the input ("-" for standard input).
TFileResult convertInput(const TInput& input, TEncoding encoding, bool exact = false);
