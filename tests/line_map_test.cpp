// The line map of a conversion: the source line each output line came from,
// through blank lines, continued lines, one-line Ifs, comments and the
// lines that close blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pelmora/Pelmora.h"

namespace {

struct LineMapCase {
  const char* what;
  std::vector<std::string> vba;
  std::vector<int32_t> sourceLines;
};

const LineMapCase kCases[] = {
    {"one to one", {"x = 1", "y = 2"}, {1, 2}},
    {"blank lines are skipped", {"", "x = 1", "", "", "y = 2"}, {2, 5}},
    {"a continued statement maps to its first line", {"x = 1 + _", "  2", "y = 3"}, {1, 3}},
    {"a one-line If maps every piece to its line", {"x = 0", "If a Then b = 1 Else b = 2"},
     {1, 2, 2, 2, 2, 2}},
    {"a block closes at its End line", {"Sub S()", "  ' c", "  x = 1", "End Sub"}, {1, 2, 3, 4}},
    {"a comment line is a line", {"' only a comment"}, {1}},
};

TEST(LineMap, PointsEachOutputLineAtItsSourceLine) {
  for (const LineMapCase& c : kCases) {
    const TPelmoraConversion conversion = TPelmora::convertWithNotes(c.vba);
    EXPECT_EQ(conversion.lstSourceLines, c.sourceLines) << c.what;
    EXPECT_EQ(conversion.lstSourceLines.size(), conversion.lstLines.size()) << c.what;
  }
}

TEST(LineMap, IsEmptyForAnEmptySource) {
  EXPECT_TRUE(TPelmora::convertWithNotes({}).lstSourceLines.empty());
}

}  // namespace
