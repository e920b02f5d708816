// The name registry (array, With and type names, procedure nesting, the
// Function being translated), the cursor over the prepared lines and the
// writer's depth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expr/PelmoraExpression.h"
#include "expr/PelmoraGlb.h"
#include "source/PelmoraConv.h"
#include "statements/PelmoraWriter.h"

namespace {

// isArrayName compares the whole name and its letter case, for local and global names alike: "A",
// "grid", "Grid " with its trailing space, "" and "a(1)" all fail.
TEST(PelmoraGlb, ArrayNamesAreComparedExactly) {
  TPelmoraGlb glb;
  glb.addLocalName("a");
  glb.addGlobalName("Grid");
  struct Case {
    const char* name;
    bool isArray;
  };
  const Case cases[] = {{"a", true},     {"A", false},  {"Grid", true}, {"grid", false},
                        {"Grid ", false}, {"", false},   {"b", false},  {"a(1)", false}};
  for (const Case& c : cases) EXPECT_EQ(glb.isArrayName(c.name), c.isArray) << c.name;
}

// clearLocalNames removes every local entry, including repeats, while global names survive.
TEST(PelmoraGlb, ClearingLocalNamesKeepsGlobalNames) {
  TPelmoraGlb glb;
  glb.addLocalName("loc");
  glb.addLocalName("loc");  // duplicates are kept and cleared together
  glb.addGlobalName("glob");
  glb.clearLocalNames();
  EXPECT_FALSE(glb.isArrayName("loc"));
  EXPECT_TRUE(glb.isArrayName("glob"));
}

TEST(PelmoraGlb, WithNamesFormAStack) {
  TPelmoraGlb glb;
  // An empty stack reads as "".
  EXPECT_EQ(glb.getWithName(), "");
  glb.popWithName();  // an empty stack is left alone
  EXPECT_EQ(glb.getWithName(), "");
  glb.addWithName("a");
  glb.addWithName("b");
  // The last name added is the one returned.
  EXPECT_EQ(glb.getWithName(), "b");
  glb.popWithName();
  EXPECT_EQ(glb.getWithName(), "a");
  glb.popWithName();
  EXPECT_EQ(glb.getWithName(), "");
}

TEST(PelmoraConv, CursorStartsBeforeTheFirstLine) {
  TPelmoraConv conv;
  EXPECT_EQ(conv.getCurrentLineNumber(), -1);
  TPelmoraGlb names;
  // A fresh registry has nesting 0 and no Function name.
  EXPECT_EQ(names.getSubNestingValue(), 0);
  EXPECT_EQ(names.getFunctionName(), "");
}

TEST(PelmoraConv, AdvanceParsesEachPreparedLine) {
  TPelmoraConv conv;
  const std::vector<std::string> source = {"x = 1 ' one", "", "Foo"};
  conv.cleanup(source);
  // cleanup drops the empty line and appends the "(EOF)" marker; the stored lines keep their
  // comments.
  ASSERT_EQ(conv.getLines(), (std::vector<std::string>{"x = 1 ' one", "Foo", "(EOF)"}));
  conv.advance();
  EXPECT_EQ(conv.getCurrentLineNumber(), 0);
  EXPECT_EQ(conv.getLine(0), "x = 1 ' one");
  // The current line as a string has its comment and the space before it removed.
  EXPECT_EQ(conv.getCurrentLineAsString(), "x = 1");
  // The comment is the text after the apostrophe, leading space kept.
  EXPECT_EQ(conv.getCurrentLine().getComment(), " one");
  EXPECT_EQ(conv.getCurrentLine().peek(), "x");
  conv.advance();
  EXPECT_EQ(conv.getCurrentLine().peek(), "Foo");
  EXPECT_FALSE(conv.getCurrentLine().hasComment());
}

TEST(PelmoraConv, AdvancePastTheEndKeepsTheEndMarker) {
  TPelmoraConv conv;
  const std::vector<std::string> source = {"x = 1"};
  conv.cleanup(source);
  conv.advance();
  conv.advance();
  EXPECT_EQ(conv.getCurrentLineNumber(), 1);
  EXPECT_EQ(conv.getCurrentLine().peek(), "(EOF)");
  for (int i = 0; i < 5; ++i) conv.advance();
  // The line number keeps counting past the end (1, then 6), while the current line stays the end
  // marker.
  EXPECT_EQ(conv.getCurrentLineNumber(), 6);
  EXPECT_EQ(conv.getCurrentLine().peek(), "(EOF)");
  EXPECT_EQ(conv.getCurrentLine().getToken(true), "(EOF)");
}

// undent never takes the depth below zero; extra undents at zero are ignored.
TEST(PelmoraWriter, UndentStopsAtZero) {
  TPelmoraConv conv;
  TPelmoraWriter writer(conv);
  writer.undent();
  EXPECT_EQ(writer.getDepth(), 0);
  writer.indent();
  writer.indent();
  writer.undent();
  EXPECT_EQ(writer.getDepth(), 1);
  writer.undent();
  writer.undent();
  EXPECT_EQ(writer.getDepth(), 0);
}

// Local names last until the nesting count is back to zero, so leaving only the inner procedure
// keeps "a".
TEST(PelmoraGlb, LocalNamesLiveAsLongAsTheOutermostProcedure) {
  TPelmoraGlb names;
  names.addGlobalName("g");
  names.enterSub();
  names.enterSub();
  names.addLocalName("a");
  EXPECT_TRUE(names.isArrayName("a"));
  EXPECT_FALSE(names.isArrayName("A"));
  names.leaveSub();
  EXPECT_EQ(names.getSubNestingValue(), 1);
  EXPECT_TRUE(names.isArrayName("a"));
  names.leaveSub();
  EXPECT_EQ(names.getSubNestingValue(), 0);
  EXPECT_FALSE(names.isArrayName("a"));
  EXPECT_TRUE(names.isArrayName("g"));
}

// A leaveSub with no enterSub leaves the count at -1 and the local names in place, unlike the
// return to 0 above.
TEST(PelmoraGlb, UnpairedLeaveSubGoesNegativeAndKeepsNames) {
  TPelmoraGlb names;
  names.addLocalName("a");
  names.leaveSub();
  EXPECT_EQ(names.getSubNestingValue(), -1);
  EXPECT_TRUE(names.isArrayName("a"));
}

// isTypeName ignores letter case but still needs the whole name: "Points" and "Pt" fail.
TEST(PelmoraGlb, TypeNamesIgnoreLetterCase) {
  TPelmoraGlb names;
  EXPECT_FALSE(names.isTypeName("Point"));
  names.addTypeName("Point");
  struct Case {
    const char* name;
    bool isType;
  };
  const Case cases[] = {{"Point", true}, {"POINT", true}, {"point", true},
                        {"Points", false}, {"Pt", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(names.isTypeName(c.name), c.isType) << c.name;
}

TEST(PelmoraGlb, WithNamesReachTheExpressionTranslator) {
  TPelmoraConv conv;
  TPelmoraGlb names;
  // The translator is built before the With names and the line are filled in, and is still
  // expected to see them when it reads.
  TPelmoraExpression expr(conv.getCurrentLine(), names);
  names.addWithName("ws");
  names.addWithName("cell");
  const std::vector<std::string> source = {".Value = 1"};
  conv.cleanup(source);
  conv.advance();
  // A leading dot takes the innermost With name, "cell", not "ws".
  EXPECT_EQ(expr.getName(), "cell.Value");
}

TEST(PelmoraGlb, ArrayNamesReachTheExpressionTranslator) {
  TPelmoraConv conv;
  TPelmoraGlb names;
  TPelmoraExpression expr(conv.getCurrentLine(), names);
  // Declared outside any procedure, m is a global array name.
  names.declareName("m");
  const std::vector<std::string> source = {"m(1, 2) = f(3)"};
  conv.cleanup(source);
  conv.advance();
  // getName is expected to give only the target, with each index in its own brackets, and not "=
  // f(3)".
  EXPECT_EQ(expr.getName(), "m[1][2]");
}

// declareName makes a global name at nesting 0 and a local one inside a procedure, which goes when
// the procedure is left.
TEST(PelmoraGlb, DeclaredNamesAreLocalInsideAProcedure) {
  TPelmoraGlb names;
  names.declareName("g");
  names.enterSub();
  names.declareName("a");
  names.leaveSub();
  EXPECT_TRUE(names.isArrayName("g"));
  EXPECT_FALSE(names.isArrayName("a"));
}

TEST(PelmoraGlb, FunctionNameIsSetAndCleared) {
  TPelmoraGlb names;
  names.setFunctionName("Calc");
  EXPECT_EQ(names.getFunctionName(), "Calc");
  // An empty name is stored as it is, leaving no Function name.
  names.setFunctionName("");
  EXPECT_EQ(names.getFunctionName(), "");
}

}  // namespace
