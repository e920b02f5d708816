// The conversion of one input, with every failure caught and described.
#pragma once

#include <string>
#include <vector>

#include "Encoding.h"
#include "InputFiles.h"
#include "SourceReader.h"
#include "pelmora/PelmoraProject.h"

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
  // Converted with its project: the names it reads that nothing defines,
  // and the warnings that tell them.
  std::vector<std::string> m_lstUndefined;
  std::string m_sWarnings;
};

// Reads, decodes and converts the input ("-" for standard input).
TFileResult convertInput(const TInput& input, TEncoding encoding, bool exact = false);

// An input read, not yet converted: its code and kind, or why it could not
// be read (m_oStatus Unreadable).
struct TReadModule {
  TSourceText m_oSource;
  TModuleOptions m_oModule;
  TFileResult m_oUnreadable;
  bool readable() const { return m_oUnreadable.m_oStatus != TFileResult::TStatus::Unreadable; }
};
TReadModule readModule(const TInput& input, TEncoding encoding);

// The result of one module of a project, its warnings among it:
// "FILE:LINE: warning: 'NAME' is not defined in the project or the runtime [undefined-name]".
TFileResult projectModuleResult(const std::string& sPath, const TSourceText& source,
                                const TModuleConversion& conversion);
