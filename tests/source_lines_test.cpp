// Conversion errors point at the line of the source as given to convert,
// and an early end names the innermost block still open.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "pelmora/Pelmora.h"

namespace {

struct SourceLineCase {
  const char* what;
  std::vector<std::string> source;
  int32_t sourceLine;
  std::optional<TPelmoraOpenBlock> openBlock = std::nullopt;
};

const std::string kLineSeparator = "\xE2\x80\xA8";  // a token nobody can parse

const SourceLineCase kCases[] = {
    {"blank and comment lines count", {"", "  ", "' c", "x = " + kLineSeparator}, 4},
    {"a continued statement is its first line",
     {"a = 1", "b = 2 + _", "  3 + _", "  " + kLineSeparator}, 2},
    {"every part of a one-line If is the If line", {"x = 1", "If a Then b = " + kLineSeparator}, 2},
    {"the else-part too", {"If a Then b = 1 Else c = " + kLineSeparator, "y = 2"}, 1},
    {"a continuation at the end", {"x = 1", "", "y = _"}, 3},
    {"a name ending in an underscore continues nothing",
     {"x = y_", "z = " + kLineSeparator}, 2},
    {"the look-ahead guard", {"Select Case x", "y = 1", "End Select"}, 2},
    {"lines of conditional compilation are neither split nor read",
     {"#If A Then", "x = 1", "#Else", "", "If a Then y = " + kLineSeparator, "#End If",
      "z = " + kLineSeparator},
     7},
    {"input that is not UTF-8", {"x = 1", "y = \"\xFF\""}, 2},
    {"an If left open ends at the last line, naming the If",
     {"Sub S()", "If a Then", "x = 1", "End Sub"}, 4, TPelmoraOpenBlock{"If", 2}},
    {"the innermost of several open blocks",
     {"Function F()", "", "While x > 0", "x = x - 1", "End Function"}, 5,
     TPelmoraOpenBlock{"While", 3}},
    {"a For Each inside a Do", {"Do", "For Each c In cs", "Next", ""}, 4,
     TPelmoraOpenBlock{"Do", 1}},
    {"a Type without its end", {"x = 1", "Type T", "a As Long"}, 3, TPelmoraOpenBlock{"Type", 2}},
    {"a Select without its end", {"Select Case n", "Case 1", "y = 2"}, 3,
     TPelmoraOpenBlock{"Select", 1}},
    {"a try part whose label never comes",
     {"Sub S()", "On Error GoTo Fail", "x = 1", "End Sub"}, 4,
     TPelmoraOpenBlock{"On Error GoTo", 2}},
};

TEST(SourceLines, ErrorsCarryTheSourceLine) {
  for (const SourceLineCase& c : kCases) {
    try {
      TPelmora::convert(c.source);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const TPelmoraException& e) {
      EXPECT_EQ(e.getSourceLine(), c.sourceLine) << c.what << ": " << e.getString();
      ASSERT_EQ(e.getOpenBlock().has_value(), c.openBlock.has_value()) << c.what;
      if (!c.openBlock) continue;
      EXPECT_EQ(e.getOpenBlock()->sKind, c.openBlock->sKind) << c.what;
      EXPECT_EQ(e.getOpenBlock()->iSourceLine, c.openBlock->iSourceLine) << c.what;
    }
  }
}

TEST(SourceLines, TooDeepANestingIsTheLineOfTheBlockTooMany) {
  std::vector<std::string> source(300, "If a Then");
  try {
    TPelmora::convert(source);
    FAIL() << "no error";
  } catch (const TPelmoraException& e) {
    EXPECT_EQ(e.getMessage(), "Nesting too deep");
    EXPECT_EQ(e.getSourceLine(), 257);
  }
}

TEST(SourceLines, TheFirstValueGivenStays) {
  TPelmoraException e("x");
  EXPECT_EQ(e.getSourceLine(), 0);
  EXPECT_FALSE(e.getOpenBlock());
  e.setSourceLine(7);
  e.setSourceLine(9);
  e.setOpenBlock({"If", 3});
  e.setOpenBlock({"Sub", 1});
  EXPECT_EQ(e.getSourceLine(), 7);
  EXPECT_EQ(e.getOpenBlock()->sKind, "If");
  EXPECT_EQ(e.getString(), "x");
}

}  // namespace
