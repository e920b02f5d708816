// Reads a VBA module as the VBA editor exports it: in Windows-1252, UTF-8
// or UTF-16, with CRLF, LF or CR line ends, and for class and form modules
// with a designer header.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Encoding.h"

// How a module's bytes were written, so that it can be saved the same way.
// A new module is written as the VBA editor writes one.
struct TSourceFormat {
  TEncoding m_oEncoding = TEncoding::Windows1252;
  bool m_bByteOrderMark = false;
  std::string m_sLineEnd = "\r\n";
};

// A module's code: its lines in UTF-8 without line ends, and the lines of
// designer header skipped before them, so that code line i (from 0) is line
// i + 1 + m_iHeaderLines of the file.
struct TSourceText {
  std::vector<std::string> m_lstLines;
  int m_iHeaderLines = 0;
  std::vector<std::string> m_lstHeader;
  TSourceFormat m_oFormat;
};

// A line end is CRLF, LF or a lone CR; a final line end opens no new line.
std::vector<std::string> splitLines(std::string_view sText);

// The lines joined by LF, the last one without.
std::string joinLines(const std::vector<std::string>& lstLines);

// Decodes the bytes and splits them into lines. With bMayHaveHeader, a
// designer header at the top is skipped. Bytes that are not text throw
// TIoError "NAME: not a text file".
TSourceText decodeSource(std::string_view sBytes, TEncoding encoding, bool bMayHaveHeader,
                         const std::string& sName);

// Reads a module file; the header is skipped for .cls and .frm files.
// Throws TIoError when the file cannot be read or is not text.
TSourceText readSourceFile(const std::filesystem::path& file, TEncoding encoding);

// The lines, each ended, in the format. Nothing when its encoding lacks a
// character of the text.
std::optional<std::string> encodeSource(const std::vector<std::string>& lstLines, const TSourceFormat& format);
