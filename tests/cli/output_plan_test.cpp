// Output planning: where each input's JavaScript goes, and the plans that
// are refused (two inputs writing one file, an output overwriting an input,
// whatever path leads to it).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "OutputPlan.h"
#include "UsageError.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// file() builds an input named on the command line: its mirror is the file name alone, it has no
// problem, and it is not from a folder. found() joins root and relative path and mirrors the
// relative part.
TInput file(const std::string& path) { return {path, fs::path(path).filename(), {}, false}; }
TInput found(const std::string& root, const std::string& relative) {
  return {(fs::path(root) / relative).string(), relative, {}, true};
}

TCliOptions outDir(const std::string& folder, const std::string& report = "") {
  TCliOptions options;
  options.m_sOutputDir = folder;
  options.m_sReportFile = report;
  return options;
}

TCliOptions outFile(const std::string& file, const std::string& report = "") {
  TCliOptions options;
  options.m_sOutputFile = file;
  options.m_sReportFile = report;
  return options;
}

// Returns the message of a TUsageError, or "" when the plan is accepted.
std::string refusal(const std::vector<TInput>& inputs, const TCliOptions& options) {
  try {
    planOutputTargets(inputs, options);
  } catch (const TUsageError& e) {
    return e.what();
  }
  return "";
}

using Targets = std::vector<std::optional<fs::path>>;

// A missing target (nullopt) means standard output: either no output option is given, or -o names
// "-".
TEST(OutputPlan, StandardOutputWithoutAnOutputOption) {
  EXPECT_EQ(planOutputTargets({file("a.bas"), file("-")}, TCliOptions()),
            (Targets{std::nullopt, std::nullopt}));
  EXPECT_EQ(planOutputTargets({file("a.bas")}, outFile("-")), Targets{std::nullopt});
}

TEST(OutputPlan, OneFileForOutput) {
  EXPECT_EQ(planOutputTargets({file("-")}, outFile("out.js")), Targets{fs::path("out.js")});
}

TEST(OutputPlan, TheOutputFolderMirrorsTheTree) {
  // The extension becomes .js and the folder part of a found input is kept. A trailing slash on
  // the root changes nothing. A named file loses its folder ("x/B.cls" gives "js/B.js"). A name
  // without an extension ("c") gets ".js".
  const Targets targets = planOutputTargets(
      {found("src", "Forms/Main.frm"), found("src/", "a.BAS"), file("x/B.cls"), file("c")},
      outDir("js"));
  EXPECT_EQ(targets, (Targets{fs::path("js/Forms/Main.js"), fs::path("js/a.js"),
                              fs::path("js/B.js"), fs::path("js/c.js")}));
}

TEST(OutputPlan, AnInputThatCannotBeReadGetsNoTarget) {
  TInput folder = found("src", "Locked");
  folder.m_sProblem = "src/Locked: Permission denied";
  // An input with a problem gets no target and does not stop the others from getting theirs.
  EXPECT_EQ(planOutputTargets({folder, found("src", "a.bas")}, outDir("js")),
            (Targets{std::nullopt, fs::path("js/a.js")}));
}

TEST(OutputPlan, RefusesTwoWritersOfOneFile) {
  // An absolute path to js/a.js under the current folder, used to show that a report given that
  // way still clashes with the relative js/a.js.
  const std::string here = (fs::current_path() / "js" / "a.js").string();
  const struct {
    std::vector<TInput> inputs;
    TCliOptions options;
    std::string message;
  } kClashes[] = {
      {{file("a.bas"), file("x/a.cls")}, outDir("js"), "a.bas and x/a.cls would both write js/a.js"},
      {{found("src", "m.bas"), file("b.bas"), found("src", "m.frm")}, outDir("js"),
       "src/m.bas and src/m.frm would both write js/m.js"},
      {{file("a.bas")}, outDir("js", "js/./a.js"),
       "a.bas and the report would both write js/./a.js"},
      {{file("a.bas")}, outDir("js", here), "a.bas and the report would both write " + here},
      {{file("a.bas")}, outFile("out.js", "sub/../out.js"),
       "a.bas and the report would both write sub/../out.js"},
  };
  for (const auto& clash : kClashes) EXPECT_EQ(refusal(clash.inputs, clash.options), clash.message);
}

class OutputPlanOnFiles : public ::testing::Test {
 protected:
  // Each test gets an empty js folder and an existing a.bas to plan against.
  void SetUp() override {
    fs::create_directories(m_folder / "js");
    std::ofstream(m_folder / "a.bas") << "x = 1\n";
  }

  std::string path(const char* relative) const { return (m_folder / relative).string(); }

  TempFolder m_temp;
  const fs::path& m_folder = m_temp.path();
};

TEST_F(OutputPlanOnFiles, RefusesToOverwriteAnInputByAnyPath) {
  const std::string input = path("a.bas");
  // Both an output file and a report that name the input are refused.
  EXPECT_EQ(refusal({file(input)}, outFile(input)), input + ": will not overwrite an input file");
  EXPECT_EQ(refusal({file(input)}, outDir(m_folder.string(), input)),
            input + ": will not overwrite an input file");

  // The hard link makes js/a.js a second name of a.bas, so the mirrored output would overwrite the
  // input. The message names the output path, not the input.
  fs::create_hard_link(input, path("js/a.js"));
  EXPECT_EQ(refusal({file(input)}, outDir(path("js"))),
            path("js/a.js") + ": will not overwrite an input file");
  // The link is removed first because create_symlink fails when the path already exists.
  fs::remove(path("js/a.js"));

  // A symbolic link to the input is refused in the same way as the hard link.
  fs::create_symlink(input, path("js/a.js"));
  EXPECT_EQ(refusal({file(input)}, outDir(path("js"))),
            path("js/a.js") + ": will not overwrite an input file");
}

TEST_F(OutputPlanOnFiles, ReplacesEarlierOutputs) {
  // An existing ordinary file at the target is not an input, so the plan keeps it as the target
  // and replaces it.
  std::ofstream(path("js/a.js")) << "old\n";
  EXPECT_EQ(planOutputTargets({file(path("a.bas"))}, outDir(path("js"))),
            Targets{fs::path(path("js/a.js"))});
}

}  // namespace
