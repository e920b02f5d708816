// The CSV file of --report: a header row, then one row per input with its
// path, status (converted, failed, unreadable), lines of code read, output
// lines, output lines that need manual work, notes, the names it reads that
// neither its project nor the runtime defines (when converted with its
// project), and the error message. Cells
// that hold a comma, a quote or a line end are quoted, quotes doubled.
#pragma once

#include <string>
#include <string_view>

#include "FileConversion.h"

class TMigrationReport {
 public:
  TMigrationReport();

  // The row for the input as the result describes it.
  void add(const std::string& sPath, const TFileResult& result);
  // The row for an input that converted but whose JavaScript could not be
  // written: failed, with the reason.
  void addUnwritten(const std::string& sPath, const TFileResult& result,
                    const std::string& sReason);

  // The whole file, LF line ends.
  const std::string& text() const { return m_sText; }

 private:
  void addRow(std::initializer_list<std::string_view> cells);

  std::string m_sText;
};

// One CSV cell: as it is, or quoted when it holds a comma, a quote or a
// line end.
std::string csvCell(std::string_view sText);
