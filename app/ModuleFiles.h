// The files of the window: a module read through the io library as the
// command line reads it (and refused alike when it is not text), and the
// JavaScript written all or nothing. The window refuses files too large for
// an editor too.
#pragma once

#include <QString>

#include <stdexcept>
#include <string>

#include "SourceReader.h"

// A file that cannot be opened or saved; what() is the message for the user.
class TFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest module the window opens; the command line converts larger ones.
constexpr qint64 kMaxModuleBytes = 10 * 1024 * 1024;

// Reads the module: encoding detected (UTF-8, UTF-16 or Windows-1252), line
// ends of any style, the designer header of a class or form module skipped.
// Throws TFileError.
TSourceText readModule(const QString& sPath);

// Replaces the file with the bytes through a temporary file. Throws
// TFileError.
void writeModule(const QString& sPath, const std::string& sBytes);

// Writes the text as UTF-8 with LF line ends, each line ended, through a
// temporary file, so a failed save leaves the old file as it was. Throws
// TFileError.
void writeJavaScript(const QString& sPath, const QString& sText);
