// The first pass over standard modules: each procedure's parameters, and
// which ByRef parameters it assigns, directly or through another
// procedure of the same or another module.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expr/PelmoraProcedureOutline.h"

namespace {

using Lines = std::vector<std::string>;

// "a* b c" for a procedure whose parameter a is assigned ByRef.
std::string assignedOf(const TProcedureTable& table, const std::string& procedure) {
  const TProcedureSignature* signature = table.find(procedure);
  if (!signature) return "(none)";
  std::string text;
  for (const TParameterSignature& parameter : signature->lstParameters) {
    if (!text.empty()) text += ' ';
    text += parameter.sName + (parameter.bAssigned ? "*" : "");
  }
  return text;
}

TEST(ProcedureOutline, AssignedByRefParameters) {
  const Lines module = {
      "Sub Split(ByVal total As Long, share As Long, ByRef leftover As Long)",
      "  share = total \\ 2: leftover = total Mod 2",
      "  total = 0",
      "End Sub",
      "Private Function Count(items, n) As Long",
      "  For n = 1 To 3: Next",
      "  Count = n",
      "End Function",
      "Sub Fill(s As String, t As String, u, v, w)",
      "  Mid(s, 1, 1) = \"x\"",
      "  LSet t = \"y\"",
      "  u(1) = 2: v.Value = 3",
      "  For Each w In u: Next",
      "End Sub",
      "Property Get Size(n) As Long",
      "  n = 1",
      "End Property",
      "Sub Rest(ParamArray items())",
      "  items = 1",
      "End Sub",
  };
  TPreparedSource source;
  source.cleanup(module);
  const TProcedureTable table = outlineProcedures(source);
  EXPECT_EQ(assignedOf(table, "split"), "total share* leftover*");
  EXPECT_EQ(assignedOf(table, "Count"), "items n*");
  EXPECT_TRUE(table.find("Count")->bFunction);
  EXPECT_EQ(assignedOf(table, "Fill"), "s* t* u v w*");
  EXPECT_EQ(assignedOf(table, "GetSize"), "(none)");
  EXPECT_EQ(assignedOf(table, "Size"), "(none)");
  EXPECT_EQ(assignedOf(table, "Rest"), "items");
}

TEST(ProcedureOutline, OptionalParametersAndTheirDefaults) {
  const Lines module = {
      "Sub Show(a, Optional b As Long, Optional c = 3, Optional d)",
      "End Sub",
  };
  TPreparedSource source;
  source.cleanup(module);
  const TProcedureTable table = outlineProcedures(source);
  const TProcedureSignature& show = *table.find("SHOW");
  ASSERT_EQ(show.lstParameters.size(), 4u);
  EXPECT_FALSE(show.lstParameters[0].bOptional);
  EXPECT_TRUE(show.lstParameters[1].bHasDefault);  // a typed one starts at its type's value
  EXPECT_TRUE(show.lstParameters[2].bHasDefault);
  EXPECT_FALSE(show.lstParameters[3].bHasDefault);
  EXPECT_TRUE(show.lstParameters[3].bOptional);
  EXPECT_EQ(show.parameterIndex("c"), 2);
  EXPECT_EQ(show.parameterIndex("e"), -1);
}

// A parameter handed on whole to one that is assigned, by place or by
// name, through any number of calls and across modules; not in
// parentheses or as part of an expression, and not when ByVal.
TEST(ProcedureOutline, ParametersHandedOnToAssigningProcedures) {
  const Lines first = {
      "Sub Outer(a, b, c, d, ByVal e)",
      "  Middle a: Call Middle(b + 1)",
      "  x = Helper(1, target:=c) + Helper(1, (d))",
      "  Middle e",
      "End Sub",
      "Sub Middle(m)",
      "  Inner m",
      "End Sub",
  };
  const Lines second = {
      "Sub Inner(ByRef i)",
      "  i = 1",
      "End Sub",
      "Function Helper(k, target)",
      "  target = k",
      "End Function",
  };
  TPreparedSource one;
  one.cleanup(first);
  TPreparedSource two;
  two.cleanup(second);
  const TProcedureTable alone = outlineProcedures(one);
  EXPECT_EQ(assignedOf(alone, "Outer"), "a b c d e");
  const TProcedureTable both = outlineProcedures({{"One", &one}, {"Two", &two}});
  EXPECT_EQ(assignedOf(both, "Middle"), "m*");
  EXPECT_EQ(assignedOf(both, "Outer"), "a* b c* d e");
  EXPECT_EQ(assignedOf(both, "Helper"), "k target*");
}

// A call reaches its own module's procedure first, and only a public one
// of another module.
TEST(ProcedureOutline, CallsReachTheirOwnModuleFirst) {
  const Lines first = {
      "Private Sub Log(ByRef m)",
      "End Sub",
      "Sub Note(n)",
      "  Log n",
      "End Sub",
      "Sub Keep(k)",
      "  Hidden k",
      "End Sub",
      "Sub Forward(f, g)",
      "  Two.Log f: Call Two.Log(g)",
      "End Sub",
  };
  const Lines second = {
      "Public Sub Log(ByRef m)",
      "  m = \"\"",
      "End Sub",
      "Private Sub Hidden(h)",
      "  h = 1",
      "End Sub",
      "Sub Report(r)",
      "  Log r",
      "End Sub",
  };
  TPreparedSource one;
  one.cleanup(first);
  TPreparedSource two;
  two.cleanup(second);
  const TProcedureTable both = outlineProcedures({{"One", &one}, {"Two", &two}});
  EXPECT_EQ(assignedOf(both, "Note"), "n");
  EXPECT_EQ(assignedOf(both, "Keep"), "k");
  EXPECT_EQ(assignedOf(both, "Report"), "r*");
  EXPECT_EQ(assignedOf(both, "Forward"), "f* g*");
  EXPECT_FALSE(both.find("log", "one")->lstParameters[0].bAssigned);
  EXPECT_TRUE(both.find("Log", "Two")->lstParameters[0].bAssigned);
  EXPECT_FALSE(both.find("Log", "Other")->bPrivate);
  EXPECT_EQ(both.find("Hidden", "One"), nullptr);
  EXPECT_NE(both.find("Hidden", "Two"), nullptr);
}

}  // namespace
