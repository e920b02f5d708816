// The conversion error: its full description and its message, and the trace
// that stays silent while switched off.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "pelmora/PelmoraException.h"
#include "base/PelmoraTrace.h"
#include "expr/PelmoraExpression.h"
#include "lexer/PelmoraLine.h"

namespace {

struct DescriptionCase {
  std::string message;
  int32_t lineNumber;
  std::string line;
  std::string expected;
};

const DescriptionCase kDescriptionCases[] = {
    {"Statement nesting error: depth = 1", 12, "(EOF)",
     "Statement nesting error: depth = 1 at line 12 ((EOF))"},
    {"x", -1, "", "x"},
    // Only -1 suppresses the line number; 0 is the first prepared line.
    {"x", 0, "", "x at line 0"},
    {"x", 7, "", "x at line 7"},
    {"x", -1, "a = 1", "x (a = 1)"},
    {"Unknown Token, can't parse: ?", -1, "", "Unknown Token, can't parse: ?"},
    {"", 3, "y", " at line 3 (y)"},
};

TEST(PelmoraException, GetStringAppendsTheKnownLineData) {
  for (const DescriptionCase& c : kDescriptionCases) {
    const TPelmoraException e(c.message, c.lineNumber, c.line);
    EXPECT_EQ(e.getString(), c.expected) << c.message << " / " << c.lineNumber;
    EXPECT_EQ(e.getMessage(), c.message);
    EXPECT_EQ(std::string(e.what()), c.message);
  }
}

TEST(PelmoraException, MessageOnlyMeansNoLine) {
  const TPelmoraException e("x");
  EXPECT_EQ(e.getLineNumber(), -1);
  EXPECT_EQ(e.getLine(), "");
  EXPECT_EQ(e.getString(), "x");
  EXPECT_EQ(e.getMessage(), "x");
}

TEST(PelmoraException, LoopingIsAConversionErrorWithoutLine) {
  const TPelmoraLoopingException e("x = (((");
  const TPelmoraException& base = e;
  EXPECT_EQ(base.getMessage(), "Looping because of illegal input: x = (((");
  EXPECT_EQ(base.getString(), "Looping because of illegal input: x = (((");
  EXPECT_EQ(base.getLineNumber(), -1);
}

TEST(PelmoraException, TravelsAsAStandardError) {
  try {
    throw TPelmoraException("Error by translating With... End With.", 4, "");
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Error by translating With... End With.");
  }
}

// The switch is fixed per process; whichever way it is set, output appears
// exactly when it is on.
TEST(PelmoraTrace, WritesNothingWhileSwitchedOff) {
  testing::internal::CaptureStdout();
  traceLine("Enter: TLine.getToken");
  TPelmoraLine line;
  TPelmoraGlb names;
  TPelmoraExpression expr(line, names);
  line.parseLine("x = Not a(1) + \"s\" ' note");
  expr.getExpression();
  line.getRest();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.empty(), !traceEnabled()) << out;
}

}  // namespace
