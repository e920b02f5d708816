// Modules converted as one project: what each declares publicly, how a
// module's names reach the others' (spelling, calls, Types), and the names
// nothing defines.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "pelmora/PelmoraProject.h"

namespace {

using Lines = std::vector<std::string>;

// A standard module with public and private declarations of each kind; the private ones (Hidden,
// secret, alsoSecret, Helper) are expected to stay out of the public names, and the module is
// expected to be named Stock.
const Lines kStock = {
    "Attribute VB_Name = \"Stock\"",
    "Public Enum Level",
    "    lvLow = 1",
    "    lvHigh",
    "End Enum",
    "Private Enum Hidden",
    "    hdOne",
    "End Enum",
    "Public Type StockSummary",
    "    Count As Long",
    "End Type",
    "Public LinesAdded As Long",
    "Private secret As Long",
    "Dim alsoSecret As Long",
    "Public Const TaxRate = 0.2, Rounding = 2",
    "Public Declare PtrSafe Function GetTickCount Lib \"kernel32\" () As Long",
    "Public Function DefaultName() As String",
    "    DefaultName = \"widget\"",
    "End Function",
    "Sub Restock(ByVal n As Long, Optional ByRef total As Long, more)",
    "End Sub",
    "Private Sub Helper()",
    "End Sub",
    "Sub Report()",
    "End Sub",
};

// A class module whose VB_PredeclaredId attribute is expected to mark its Class name as
// predeclared; its Customer variable and AddLine sub do not appear among the expected public
// names.
const Lines kInvoice = {
    "Attribute VB_Name = \"Invoice\"",
    "Attribute VB_PredeclaredId = True",
    "Public Customer As String",
    "Public Sub AddLine(ByVal amount As Currency)",
    "End Sub",
};

// The modules come in a fixed order, so Stock is index 0, Invoice 1 and the given lines become
// Main at index 2; the tests index lstModules and compare iModule by these positions.
std::vector<TProjectModule> shop(const Lines& main) {
  return {{"src/Stock.bas", TModuleKind::Standard, kStock},
          {"src/Invoice.cls", TModuleKind::Class, kInvoice},
          {"src/Main.bas", TModuleKind::Standard, main}};
}

std::string describe(const TPublicName& name) {
  // Joins the name, the kind as its integer value and the owning module's index with "/", so
  // Report in Stock reads "Report/<kind>/0".
  std::string text = name.sName + "/" + std::to_string(static_cast<int>(name.oKind)) + "/" +
                     std::to_string(name.iModule);
  // Each parameter follows after a space, with "&" when ByRef: in Restock, ByVal n gets none,
  // while total (ByRef written out) and more (ByRef by default) both get "&".
  for (const TPublicParameter& p : name.lstParameters) text += " " + p.sName + (p.bByRef ? "&" : "");
  if (name.bPredeclared) text += " predeclared";
  return text;
}

// Each undefined name is written as name, colon and source line, followed by a space, so an empty
// list gives "" and one name gives a string such as "Stranger:5 ".
std::string undefinedOf(const TModuleConversion& module) {
  std::string text;
  for (const TUndefinedName& name : module.lstUndefined)
    text += name.sName + ":" + std::to_string(name.iSourceLine) + " ";
  return text;
}

TEST(Project, TellsWhatEachModuleDeclaresPublicly) {
  // A Main with an empty body adds only its own Sub to the public names.
  const TProjectConversion project = TPelmoraProject::convert(shop({"Sub Main()", "End Sub"}));
  std::vector<std::string> names;
  for (const TPublicName& name : project.lstPublicNames) names.push_back(describe(name));
  using K = TPublicNameKind;
  // Builds the same text describe gives for a name with no parameters; parameters and "
  // predeclared" are appended by hand where they are expected.
  const auto at = [](const char* name, K kind, int module) {
    return std::string(name) + "/" + std::to_string(static_cast<int>(kind)) + "/" +
           std::to_string(module);
  };
  // The expected order is not the source order: within Stock the Declare, Function and Subs come
  // before the public variable and constants, and the one Const line with two names yields two
  // Constant entries.
  EXPECT_EQ(names, (std::vector<std::string>{
                       at("Level", K::Enum, 0), at("lvLow", K::EnumMember, 0),
                       at("lvHigh", K::EnumMember, 0), at("StockSummary", K::Type, 0),
                       at("GetTickCount", K::Declare, 0), at("DefaultName", K::Function, 0),
                       at("Restock", K::Sub, 0) + " n total& more&", at("Report", K::Sub, 0),
                       at("LinesAdded", K::Variable, 0), at("TaxRate", K::Constant, 0),
                       at("Rounding", K::Constant, 0), at("Invoice", K::Class, 1) + " predeclared",
                       at("Main", K::Sub, 2)}));
  EXPECT_EQ(project.lstModules[0].sModuleName, "Stock");
  EXPECT_EQ(project.lstModules[1].oKind, TModuleKind::Class);
  EXPECT_EQ(project.lstModules[2].sModuleName, "Main");  // the file's base name

  std::vector<std::string> macros;
  // Only Report and Main are expected: Restock takes parameters, DefaultName is a Function, and
  // Helper is private.
  for (const TPublicName& macro : project.macros()) macros.push_back(macro.sName);
  EXPECT_EQ(macros, (std::vector<std::string>{"Report", "Main"}));
}

TEST(Project, ModulesReachEachOthersNamesAsDeclared) {
  // Main writes other modules' names in lower case; each is expected to come out in its declared
  // spelling, and a Function read bare, with or without its module, becomes a call.
  const TProjectConversion project = TPelmoraProject::convert(shop({
      "Sub Main()",
      "    Dim s As stocksummary",        // another module's Type is created
      "    Dim inv As New invoice",       // the project's class, spelt as declared
      "    x = stock.defaultname",        // a Function read bare is called
      "    y = defaultname & lvhigh",     // bare names of another module
      "    z = Stock.Level.lvLow + taxrate",
      "    If TypeOf inv Is invoice Then linesadded = 5",
      "    Stock.Restock 1",
      "End Sub",
  }));
  const TModuleConversion& main = project.lstModules[2];
  ASSERT_FALSE(main.oError);
  // Each VBA statement gives one line at two-space indent; the single-line If becomes a braced
  // block, & becomes + and TypeOf ... Is becomes instanceof.
  EXPECT_EQ(main.oConversion.lstLines, (Lines{
                                           "function Main() {",
                                           "  var s = new StockSummary();",
                                           "  var inv = new Invoice();",
                                           "  x = Stock.DefaultName();",
                                           "  y = DefaultName() + lvHigh;",
                                           "  z = Stock.Level.lvLow + TaxRate;",
                                           "  if ((inv instanceof Invoice)) {",
                                           "    LinesAdded = 5;",
                                           "  }",
                                           "  Stock.Restock(1);",
                                           "}",
                                       }));
}

TEST(Project, AModuleKeepsItsOwnNames) {
  // Main's own Private Function defaultname and local lvhigh hide Stock's DefaultName and lvHigh,
  // so both keep the spelling used here and the call keeps its argument.
  const TProjectConversion project = TPelmoraProject::convert(shop({
      "Private Function defaultname()",
      "End Function",
      "Sub Main()",
      "    Dim lvhigh As Long",
      "    x = lvhigh + DEFAULTNAME(1)",
      "End Sub",
  }));
  const Lines& lines = project.lstModules[2].oConversion.lstLines;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "  x = lvhigh + DEFAULTNAME(1);"), lines.end());
}

TEST(Project, ConvertsOneModuleAtATimeAsAllAtOnce) {
  const std::vector<TProjectModule> modules = shop({"Sub Main()", "    x = defaultname", "End Sub"});
  // A project built once converts its modules on demand; the public names it collects match those
  // of the batch convert.
  const TPelmoraProject project(modules);
  const TProjectConversion all = TPelmoraProject::convert(modules);
  EXPECT_EQ(project.publicNames().size(), all.lstPublicNames.size());
  EXPECT_EQ(project.convertModule(2).oConversion.lstLines, all.lstModules[2].oConversion.lstLines);
  EXPECT_EQ(project.convertModule(2).oConversion.lstLines[1], "  x = DefaultName();");
  // Only indices 0 to 2 exist, so index 3 throws std::out_of_range.
  EXPECT_THROW(project.convertModule(3), std::out_of_range);
}

TEST(Project, OneModuleAloneConvertsAsConvertDoes) {
  // With Main as the only module, stocksummary and defaultname have no other module to resolve to,
  // so the output must equal that of the single-module TPelmora::convert.
  const Lines main = {"Sub Main()", "    Dim s As stocksummary", "    x = defaultname", "End Sub"};
  const TProjectConversion project =
      TPelmoraProject::convert({{"Main.bas", TModuleKind::Standard, main}});
  EXPECT_EQ(project.lstModules[0].oConversion.lstLines, TPelmora::convert(main));
}

TEST(Project, ExactModePassesThrough) {
  const Lines main = {"Sub Main()", "    Dim n As Long", "End Sub"};
  TModuleOptions exact;
  exact.bExact = true;
  // The options reach the module's conversion unchanged, so a one-module project in exact mode
  // matches TPelmora::convert with the same options.
  const TProjectConversion project =
      TPelmoraProject::convert({{"Main.bas", TModuleKind::Standard, main}}, exact);
  EXPECT_EQ(project.lstModules[0].oConversion.lstLines, TPelmora::convert(main, exact));
}

// A procedure of another module that assigns a ByRef parameter, itself or
// by handing it on, takes a cell however it is named; the others plain values.
TEST(Project, ExactModePassesCellsToAnotherModulesProcedures) {
  // Util's Swap and Log assign their ByRef parameters and Fee assigns none of its own; Main
  // reaches them bare, qualified, with Call and with named arguments.
  const std::vector<TProjectModule> modules = {
      {"Util.bas", TModuleKind::Standard, {
           "Sub Swap(x As Long, y As Long)",
           "    Dim t As Long",
           "    t = x: x = y: y = t",
           "End Sub",
           "Function Fee(n As Long, Optional rate As Double = 0.1, Optional note) As Double",
           "    Fee = n * rate",
           "End Function",
           "Sub Log(m)",
           "    m = \"\"",
           "End Sub",
       }},
      {"Main.bas", TModuleKind::Standard, {
           "Sub Main()",
           "    Dim a(2) As Long, b As Long",
           "    swap a(1), a(2)",
           "    Util.Swap b, a(0)",
           "    Call Util.Swap(b, a(0))",
           "    x = Util.Fee(rate:=0.2, n:=b) + Fee(b, , 1)",
           "End Sub",
           "Sub Order(lo As Long, hi As Long)",
           "    If lo > hi Then Util.Swap lo, hi",
           "End Sub",
           "Private Sub Log(m)",  // the module's own comes first
           "    Debug.Print m",
           "End Sub",
           "Sub Report(r)",
           "    Log r",
           "    Util.Log r",
           "End Sub",
       }},
  };
  TModuleOptions exact;
  exact.bExact = true;
  const TProjectConversion project = TPelmoraProject::convert(modules, exact);
  const TModuleConversion& main = project.lstModules[1];
  ASSERT_FALSE(main.oError);
  // From the first call on (how arrays are declared is not the point here).
  const Lines& lines = main.oConversion.lstLines;
  // Twenty lines in all; the first three (the header and the declarations) are skipped by the
  // comparison below.
  ASSERT_EQ(lines.size(), 20u);
  // An array element is passed as VBA.ByRefAt(array, index) and a plain variable as a VBA.ByRef
  // getter and setter pair; Fee's named arguments are put back in their declared places (n, rate)
  // and the omitted one becomes undefined. Order's parameters are cells themselves, so it compares
  // them through .value and hands them to Util.Swap as they are; Report hands r to the module's
  // own Log as a value and to Util.Log as the cell.
  const Lines expected = {
      "  Swap(VBA.ByRefAt(a, 1), VBA.ByRefAt(a, 2));",
      "  Util.Swap(VBA.ByRef(() => b, (_v) => b = _v), VBA.ByRefAt(a, 0));",
      "  Util.Swap(VBA.ByRef(() => b, (_v) => b = _v), VBA.ByRefAt(a, 0));",
      "  x = VBA.Add(Util.Fee(b, 0.2), Fee(b, undefined, 1));",
      "}",
      "function Order(lo, hi) {",
      "  if (lo.value > hi.value) {",
      "    Util.Swap(lo, hi);",
      "  }",
      "}",
      "function Log(m) {",
      "  Debug.Print(m);",
      "}",
      "function Report(r) {",  // hands r on to Util's Log, which assigns it
      "  Log(r.value);",
      "  Util.Log(r);",
      "}",
  };
  EXPECT_EQ(Lines(lines.begin() + 3, lines.end()), expected);
  // Each module alone knows nothing of the other's procedures.
  EXPECT_EQ(TPelmora::convert(modules[1].lstLines, exact)[3], "  swap(a[1], a[2]);");
}

TEST(Project, ExactModeLetsAVariableHideAModuleOfItsName) {
  TModuleOptions exact;
  exact.bExact = true;
  // Main's local Dim util As Object hides the module Util.
  const TProjectConversion project = TPelmoraProject::convert(
      {{"Util.bas", TModuleKind::Standard, {"Sub Swap(x, y)", "    x = y", "End Sub"}},
       {"Main.bas", TModuleKind::Standard,
        {"Sub Main()", "    Dim util As Object", "    util.Swap a, b", "End Sub"}}},
      exact);
  // The call is expected to stay a plain method call on the variable, with a and b passed without
  // cells.
  EXPECT_EQ(project.lstModules[1].oConversion.lstLines[2], "  util.Swap(a, b);");
}

TEST(Project, AFailedModuleDoesNotStopTheOthers) {
  // Main's While has no matching Wend, so only Main's conversion is expected to fail.
  std::vector<TProjectModule> modules = shop({"Sub Main()", "    While x", "End Sub"});
  const TProjectConversion project = TPelmoraProject::convert(modules);
  ASSERT_TRUE(project.lstModules[2].oError);
  // The error carries a source line greater than zero.
  EXPECT_GT(project.lstModules[2].oError->getSourceLine(), 0);
  EXPECT_FALSE(project.lstModules[0].oError);
  // The other modules still convert, and Main's error does not keep its public names from being
  // collected.
  EXPECT_FALSE(project.lstModules[0].oConversion.lstLines.empty());
  // Its public names are still known.
  EXPECT_EQ(project.lstPublicNames.back().sName, "Main");
}

TEST(Project, TellsNamesNothingDefinesOnceAtTheirFirstLine) {
  const TProjectConversion project = TPelmoraProject::convert(shop({
      "Sub Main(ByVal p As Long)",           // 1
      "    Dim d As Long",                   // 2
      "    ScreenUpdating = Nowhere + p + d", // 3 assigned: a variable of Main
      "    Application.ScreenUpdating = False",
      "    With Application",                // 5
      "        .Calculation = xlCalculationManual",
      "    End With",
      "    Call Missing(1, Named:=2)",       // 8
      "    Missing 3",
      "    GetTickCount",                    // 10: Declare'd
      "    On Error GoTo Failed",
      "    For Each c In Cells: total = total + c.Value: Next",  // 12
      "    Debug.Print Left$(\"ab\", 1), Helper, secret, hdOne",  // 13: others' private names
      "    Set o = New Unknown",             // 14
      "    ReDim arr(limit)",                // 15
      "Failed:",
      "    x = TypeName(Nothing) & vbCrLf & Me2",  // 17
      "End Sub",
  }));
  EXPECT_EQ(undefinedOf(project.lstModules[2]),
            "Nowhere:3 Missing:8 Helper:13 secret:13 hdOne:13 Unknown:14 limit:15 Me2:17 ");
  EXPECT_EQ(undefinedOf(project.lstModules[0]), "");
  // Stock defines every name it uses, and its Declare'd procedure is listed in lstDeclared.
  EXPECT_EQ(project.lstModules[0].lstDeclared, (Lines{"GetTickCount"}));
}

TEST(Project, AClassReachesItsOwnMembers) {
  const TProjectConversion project = TPelmoraProject::convert({
      {"Counter.cls", TModuleKind::Class,
       {"Private m_n As Long", "Public Sub Bump()", "    m_n = m_n + Step()", "    Me.Bump",
        "    Debug.Print Stranger", "End Sub", "Private Function Step() As Long", "End Function"}},
  });
  EXPECT_EQ(undefinedOf(project.lstModules[0]), "Stranger:5 ");
}

TEST(Project, AFormIsNotJudged) {
  // Its controls come from the designer.
  const TProjectConversion project = TPelmoraProject::convert({
      {"Form1.frm", TModuleKind::Form, {"Private Sub Go_Click()", "    TextBox1.Text = 1", "End Sub"}},
  });
  // Nothing is reported for a Form, so TextBox1 is not listed.
  EXPECT_EQ(undefinedOf(project.lstModules[0]), "");
}

}  // namespace

namespace {

// A line may hold the end marker's text, which no reading takes: every first
// pass (class outline, procedures, names defined nowhere) ends that line
// there, in both modes.
TEST(Project, ALineHoldingTheEndMarkersTextEndsThere) {
  // "(EOF)" appears alone, before a comment, inside a parameter list and after an expression.
  const Lines standard = {"x = 1", "  (EOF) ' note", "Sub S(a (EOF))", "  y = a (EOF)",
                          "End Sub"};
  // The class module puts it in a field declaration, a parameter list and a procedure body.
  const Lines cls = {"Attribute VB_Exposed = False", "Dim f (EOF)", "Sub M(b (EOF))",
                     "  (EOF)", "End Sub"};
  // Each pass runs once in the default mode and once in exact mode.
  for (const bool exact : {false, true}) {
    TModuleOptions options;
    options.bExact = exact;
    const TProjectConversion project = TPelmoraProject::convert(
        {{"A.bas", TModuleKind::Standard, standard}, {"C.cls", TModuleKind::Class, cls}}, options);
    // Only the count is checked: neither module may be dropped, whatever the outcome of its
    // conversion.
    EXPECT_EQ(project.lstModules.size(), 2u);
  }
}

}  // namespace
