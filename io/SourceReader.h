// Reads a VBA module as the VBA editor exports it: in Windows-1252 or UTF-8,
// with CRLF, LF or CR line ends, and for class and form modules with a
// designer header.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Encoding.h"

// A module's code: its lines in UTF-8 without line ends, and how many lines
// of designer header were skipped before them, so that code line i (from 0)
// is line i + 1 + m_iHeaderLines of the file.
struct TSourceText {
  std::vector<std::string> m_lstLines;
  int m_iHeaderLines = 0;
};

// A line end is CRLF, LF or a lone CR; a final line end opens no new line.
std::vector<std::string> splitLines(std::string_view sText);

// Decodes the bytes and splits them into lines. With bMayHaveHeader, a
// designer header at the top is skipped.
TSourceText decodeSource(std::string_view sBytes, TEncoding encoding, bool bMayHaveHeader);

// Reads a module file; the header is skipped for .cls and .frm files.
// Throws TIoError when the file cannot be read.
TSourceText readSourceFile(const std::filesystem::path& file, TEncoding encoding);
