// The files of the window: a module read through the io library as the
// command line reads it, and the JavaScript written all or nothing. The
// window refuses what it cannot show well: files that are not text, and
// files too large for an editor.
#pragma once

#include <QString>

#include <stdexcept>

#include "SourceReader.h"

// A file that cannot be opened or saved; what() is the message for the user.
class TFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest module the window opens; the command line converts larger ones.
constexpr qint64 kMaxModuleBytes = 10 * 1024 * 1024;

// Reads the module: encoding detected, line ends of any style, the designer
// header of a class or form module skipped. Throws TFileError.
TSourceText readModule(const QString& sPath);

// Writes the text as UTF-8 with LF line ends, each line ended, through a
// temporary file, so a failed save leaves the old file as it was. Throws
// TFileError.
void writeJavaScript(const QString& sPath, const QString& sText);
