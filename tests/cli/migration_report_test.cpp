// The migration report: one CSV row per input, cells quoted where needed.
#include <gtest/gtest.h>

#include "MigrationReport.h"

namespace {

TEST(MigrationReport, QuotesCellsThatNeedIt) {
  // A cell is quoted only when it holds a comma, a quote, a line feed or a carriage return. Spaces
  // and an empty cell stay bare. Inner quotes are doubled, so one quote becomes four characters.
  const std::pair<const char*, const char*> kCells[] = {
      {"", ""},
      {"src/a.bas", "src/a.bas"},
      {"a b", "a b"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      {"\"", "\"\"\"\""},
  };
  for (const auto& [text, cell] : kCells) EXPECT_EQ(csvCell(text), cell) << text;
}

TEST(MigrationReport, OneRowPerInput) {
  TFileResult converted;
  // Output lines are counted from m_lstLines (2 here), while source lines come from m_iSourceLines
  // (3).
  converted.m_lstLines = {"x = 1;", "// End If; // <<<!!! Manual modification necessary!"};
  converted.m_iSourceLines = 3;
  converted.m_iManualLines = 1;
  converted.m_iNotes = 4;
  TFileResult failed;
  failed.m_oStatus = TFileResult::TStatus::Failed;
  failed.m_iSourceLines = 12;
  failed.m_sMessage = "Unexpected end of file, line (EOF)";
  TFileResult unreadable;
  unreadable.m_oStatus = TFileResult::TStatus::Unreadable;
  unreadable.m_sMessage = "gone.bas: No such file or directory";

  TMigrationReport report;
  // The undefined names are joined by a space in one cell, both for this row and for the unwritten
  // one below.
  converted.m_lstUndefined = {"ScreenUpdating", "Foo"};
  report.add("src/a.bas", converted);
  // "-" is shown as <stdin>. A failed row leaves the output counts empty and keeps its source
  // lines. Its message is quoted because it holds a comma.
  report.add("-", failed);
  report.add("gone.bas", unreadable);
  // A file that converted but could not be written reads "failed". It keeps its source lines and
  // undefined names, drops the output counts, and takes the write message as its error. Both the
  // path and the message are quoted for their commas.
  report.addUnwritten("src/b,c.bas", converted, "js/b,c.js: Permission denied");
  EXPECT_EQ(report.text(),
            "path,status,source lines,output lines,lines needing manual work,notes,undefined "
            "names,error\n"
            "src/a.bas,converted,3,2,1,4,ScreenUpdating Foo,\n"
            "<stdin>,failed,12,,,,,\"Unexpected end of file, line (EOF)\"\n"
            "gone.bas,unreadable,,,,,,gone.bas: No such file or directory\n"
            "\"src/b,c.bas\",failed,3,,,,ScreenUpdating Foo,\"js/b,c.js: Permission denied\"\n");
}

}  // namespace
