// The name registry and the conversion state: cursor, depth, procedure
// nesting, array, With and type names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PelmoraConv.h"
#include "core/PelmoraGlb.h"

namespace {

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
  EXPECT_EQ(glb.getWithName(), "");
  glb.popWithName();  // an empty stack is left alone
  EXPECT_EQ(glb.getWithName(), "");
  glb.addWithName("a");
  glb.addWithName("b");
  EXPECT_EQ(glb.getWithName(), "b");
  glb.popWithName();
  EXPECT_EQ(glb.getWithName(), "a");
  glb.popWithName();
  EXPECT_EQ(glb.getWithName(), "");
}

TEST(PelmoraConv, CursorStartsBeforeTheFirstLine) {
  TPelmoraConv conv;
  EXPECT_EQ(conv.getCurrentLineNumber(), -1);
  EXPECT_EQ(conv.getDepth(), 0);
  EXPECT_EQ(conv.getSubNestingValue(), 0);
  EXPECT_EQ(conv.getFunctionName(), "");
}

TEST(PelmoraConv, AdvanceParsesEachPreparedLine) {
  TPelmoraConv conv;
  const std::vector<std::string> source = {"x = 1 ' one", "", "Foo"};
  conv.cleanup(source);
  ASSERT_EQ(conv.getLines(), (std::vector<std::string>{"x = 1 ' one", "Foo", "(EOF)"}));
  conv.advance();
  EXPECT_EQ(conv.getCurrentLineNumber(), 0);
  EXPECT_EQ(conv.getLine(0), "x = 1 ' one");
  EXPECT_EQ(conv.getCurrentLineAsString(), "x = 1");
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
  EXPECT_EQ(conv.getCurrentLineNumber(), 6);
  EXPECT_EQ(conv.getCurrentLine().peek(), "(EOF)");
  EXPECT_EQ(conv.getCurrentLine().getToken(true), "(EOF)");
}

TEST(PelmoraConv, UndentStopsAtZero) {
  TPelmoraConv conv;
  conv.undent();
  EXPECT_EQ(conv.getDepth(), 0);
  conv.indent();
  conv.indent();
  conv.undent();
  EXPECT_EQ(conv.getDepth(), 1);
  conv.undent();
  conv.undent();
  EXPECT_EQ(conv.getDepth(), 0);
}

TEST(PelmoraConv, LocalNamesLiveAsLongAsTheOutermostProcedure) {
  TPelmoraConv conv;
  conv.addGlobalName("g");
  conv.enterSub();
  conv.enterSub();
  conv.addLocalName("a");
  EXPECT_TRUE(conv.isArrayName("a"));
  EXPECT_FALSE(conv.isArrayName("A"));
  conv.leaveSub();
  EXPECT_EQ(conv.getSubNestingValue(), 1);
  EXPECT_TRUE(conv.isArrayName("a"));
  conv.leaveSub();
  EXPECT_EQ(conv.getSubNestingValue(), 0);
  EXPECT_FALSE(conv.isArrayName("a"));
  EXPECT_TRUE(conv.isArrayName("g"));
}

TEST(PelmoraConv, UnpairedLeaveSubGoesNegativeAndKeepsNames) {
  TPelmoraConv conv;
  conv.addLocalName("a");
  conv.leaveSub();
  EXPECT_EQ(conv.getSubNestingValue(), -1);
  EXPECT_TRUE(conv.isArrayName("a"));
}

TEST(PelmoraConv, TypeNamesIgnoreLetterCase) {
  TPelmoraConv conv;
  EXPECT_FALSE(conv.isTypeName("Point"));
  conv.addTypeName("Point");
  struct Case {
    const char* name;
    bool isType;
  };
  const Case cases[] = {{"Point", true}, {"POINT", true}, {"point", true},
                        {"Points", false}, {"Pt", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(conv.isTypeName(c.name), c.isType) << c.name;
}

TEST(PelmoraConv, WithNamesReachTheCurrentLine) {
  TPelmoraConv conv;
  EXPECT_EQ(conv.getWithName(), "");
  conv.addWithName("ws");
  conv.addWithName("cell");
  EXPECT_EQ(conv.getWithName(), "cell");
  const std::vector<std::string> source = {".Value = 1"};
  conv.cleanup(source);
  conv.advance();
  EXPECT_EQ(conv.getCurrentLine().getName(), "cell.Value");
  conv.popWithName();
  EXPECT_EQ(conv.getWithName(), "ws");
  conv.popWithName();
  conv.popWithName();
  EXPECT_EQ(conv.getWithName(), "");
}

TEST(PelmoraConv, ArrayNamesReachTheCurrentLine) {
  TPelmoraConv conv;
  conv.addGlobalName("m");
  const std::vector<std::string> source = {"m(1, 2) = f(3)"};
  conv.cleanup(source);
  conv.advance();
  EXPECT_EQ(conv.getCurrentLine().getName(), "m[1][2]");
}

TEST(PelmoraConv, FunctionNameIsSetAndCleared) {
  TPelmoraConv conv;
  conv.setFunctionName("Calc");
  EXPECT_EQ(conv.getFunctionName(), "Calc");
  conv.setFunctionName("");
  EXPECT_EQ(conv.getFunctionName(), "");
}

}  // namespace
