// The conversion of one input file, with every failure caught and described.
#pragma once

#include <string>
#include <vector>

#include "Encoding.h"

struct TFileResult {
  enum class TStatus { Converted, ConversionFailed, InputFailed };

  TStatus m_oStatus = TStatus::Converted;
  // The JavaScript lines when converted.
  std::vector<std::string> m_lstLines;
  // Otherwise what to report after "pelmora: ": the file's name (none for
  // standard input), then the converter's full description or the reason
  // the file could not be read.
  std::string m_sError;
};

// Reads, decodes and converts the input ("-" for standard input).
TFileResult convertFile(const std::string& sPath, TEncoding encoding);
