// Conversion errors as the command line tells them: the file's own line
// (designer header counted back in), the source line quoted and cut, and
// the note on a block left open; and the notes of a conversion.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Diagnostics.h"

namespace {

TEST(Diagnostics, FileLinesCountTheSkippedHeader) {
  const TSourceText plain{{"a", "b"}, 0};
  const TSourceText withHeader{{"a", "b"}, 7};
  EXPECT_EQ(fileLineOf(1, plain), 1);
  EXPECT_EQ(fileLineOf(2, plain), 2);
  EXPECT_EQ(fileLineOf(1, withHeader), 8);
  EXPECT_EQ(fileLineOf(2, withHeader), 9);
  EXPECT_EQ(fileLineOf(0, withHeader), 0);
}

// Only "-" is renamed; any other path, with or without folders, is shown exactly as given.
TEST(Diagnostics, NamesStandardInput) {
  EXPECT_EQ(diagnosticName("-"), "<stdin>");
  EXPECT_EQ(diagnosticName("src/a.bas"), "src/a.bas");
}

// One row of the table below: the error as thrown, the line set on it before describing, an
// optional open block, the source text with its header count, and the exact expected output.
struct DiagnosticCase {
  const char* what;
  TPelmoraException error;
  int sourceLine;
  std::optional<TPelmoraOpenBlock> openBlock;
  TSourceText source;
  std::string text;
};

// 250 characters is longer than the 200 at which both the message and the quoted line are cut, so
// each case shows the cut.
const std::string kLong(250, 'x');

const DiagnosticCase kCases[] = {
    {"the line found", TPelmoraException("Line continuation at end of source", 1, "a = _"), 2,
     std::nullopt, {{"x = 1", "a = _"}, 0},
     "m.bas:2: error: Line continuation at end of source\n    a = _\n"},
    {"after a header of 4 lines", TPelmoraException("Unknown Token, can't parse: ?"), 1,
     std::nullopt, {{"  x = ?"}, 4},
     "m.bas:5: error: Unknown Token, can't parse: ?\n      x = ?\n"},
    {"an open block", TPelmoraException("Unexpected end of file, line (EOF)", 3, ""), 3,
     TPelmoraOpenBlock{"While", 1}, {{"While x", "x = x - 1", "End Sub"}, 2},
     "m.bas:5: error: Unexpected end of file, line (EOF)\n    End Sub\n"
     "m.bas:3: note: this While block is never closed\n"},
    {"a block kind of several words", TPelmoraException("Unexpected end of file, line (EOF)"), 2,
     TPelmoraOpenBlock{"On Error GoTo", 1}, {{"On Error GoTo E", "x = 1"}, 0},
     "m.bas:2: error: Unexpected end of file, line (EOF)\n    x = 1\n"
     "m.bas:1: note: this On Error GoTo block is never closed\n"},
    {"the line unknown", TPelmoraException("Nesting too deep"), 0, std::nullopt, {{"x"}, 0},
     "m.bas: error: Nesting too deep\n"},
    {"a line past the source is not quoted", TPelmoraException("Odd"), 3, std::nullopt,
     {{"x"}, 0}, "m.bas:3: error: Odd\n"},
    {"long quotes cut", TPelmoraException("Looping because of illegal input: " + kLong), 1,
     std::nullopt, {{kLong}, 0},
     "m.bas:1: error: Looping because of illegal input: " + kLong.substr(0, 200) +
         "\xE2\x80\xA6\n    " + kLong.substr(0, 200) + "\xE2\x80\xA6\n"},
};

TEST(Diagnostics, DescribeAConversionError) {
  for (const DiagnosticCase& c : kCases) {
    // The table is const and the setters change the error, so each case works on a copy; c.what
    // names the case that fails.
    TPelmoraException error = c.error;
    error.setSourceLine(c.sourceLine);
    if (c.openBlock) error.setOpenBlock(*c.openBlock);
    EXPECT_EQ(describeConversionError("m.bas", error, c.source), c.text) << c.what;
  }
}

TEST(Diagnostics, DescribeANote) {
  const TPelmoraNote note{3, 2, "integer-division", "VBA's \\ divides whole numbers."};
  EXPECT_EQ(describeNote("m.cls", note, {{"x = 1", "y = a \\ b"}, 4}),
            "m.cls:6: note: VBA's \\ divides whole numbers. [integer-division]\n");
  EXPECT_EQ(describeNote("<stdin>", note, {{"x = 1", "y = a \\ b"}, 0}),
            "<stdin>:2: note: VBA's \\ divides whole numbers. [integer-division]\n");
}

TEST(Diagnostics, DescribeAFailureWithoutALine) {
  // A failure without a line gives just the name, "error:" and the message.
  EXPECT_EQ(describeFailure("<stdin>", "std::bad_alloc"), "<stdin>: error: std::bad_alloc\n");
}

}  // namespace
