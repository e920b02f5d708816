// Output planning: where each input's JavaScript goes, and the plans that
// are refused (two inputs writing one file, an output overwriting an input).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "OutputPlan.h"
#include "UsageError.h"

namespace fs = std::filesystem;

namespace {

TCliOptions optionsFor(std::vector<std::string> inputs, std::string outDir, std::string output = "") {
  TCliOptions options;
  options.m_lstInputs = std::move(inputs);
  options.m_sOutputDir = std::move(outDir);
  options.m_sOutputFile = std::move(output);
  return options;
}

std::string refusal(const TCliOptions& options) {
  try {
    planOutputTargets(options);
  } catch (const TUsageError& e) {
    return e.what();
  }
  return "";
}

TEST(OutputPlan, StandardOutputWithoutOutputOptions) {
  const auto targets = planOutputTargets(optionsFor({"a.bas", "-"}, ""));
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_FALSE(targets[0]);
  EXPECT_FALSE(targets[1]);
}

TEST(OutputPlan, OneFileForOutputAndNamesInTheOutputFolder) {
  EXPECT_EQ(planOutputTargets(optionsFor({"-"}, "", "out.js")).front(), fs::path("out.js"));
  const auto targets = planOutputTargets(optionsFor({"src/A.bas", "B.frm", "c"}, "js"));
  EXPECT_EQ(targets[0], fs::path("js/A.js"));
  EXPECT_EQ(targets[1], fs::path("js/B.js"));
  EXPECT_EQ(targets[2], fs::path("js/c.js"));
}

TEST(OutputPlan, RefusesTwoInputsForOneFile) {
  EXPECT_EQ(refusal(optionsFor({"a.bas", "x/a.cls"}, "js")),
            "a.bas and x/a.cls would both write js/a.js");
  EXPECT_EQ(refusal(optionsFor({"a.bas", "b.bas", "./a.cls"}, "js/.")),
            "a.bas and ./a.cls would both write js/./a.js");
}

TEST(OutputPlan, RefusesToOverwriteAnInput) {
  const fs::path folder = fs::temp_directory_path() / "pelmora-plan-test";
  fs::create_directories(folder);
  std::ofstream(folder / "a.js") << "x = 1\n";
  const std::string input = (folder / "a.js").string();
  EXPECT_EQ(refusal(optionsFor({input}, folder.string())),
            (folder / "a.js").string() + ": will not overwrite an input file");
  EXPECT_EQ(refusal(optionsFor({input}, "", input)), input + ": will not overwrite an input file");
  fs::remove_all(folder);
}

}  // namespace
