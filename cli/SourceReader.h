// Reads a VBA module as the VBA editor exports it: in Windows-1252 or UTF-8,
// with CRLF, LF or CR line ends, and for class and form modules with a
// designer header.
#pragma once

#include <string>
#include <vector>

#include "Encoding.h"

// The module's code lines in UTF-8 without line ends; "-" reads standard
// input. Throws TIoError when the input cannot be read.
std::vector<std::string> readSourceLines(const std::string& sPath, TEncoding encoding);
