// Whole conversions: every tests/cases/NAME.vba is converted and compared
// with NAME.js (the expected lines) or NAME.err (the expected error's full
// description, getString()). A NAME.cls is converted alike as the code of a
// class module of the file NAME.cls (its designer header left out, as the
// command line leaves it out). A NAME.exact.js beside them holds the output
// of exact mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "pelmora/Pelmora.h"
#include "pelmora/PelmoraException.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> readLines(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

bool isCaseInput(const fs::path& path) {
  return path.extension() == ".vba" || path.extension() == ".cls";
}

// A case's input file, NAME.vba or NAME.cls.
fs::path inputOf(const fs::path& base) {
  const fs::path classModule = base.string() + ".cls";
  return fs::exists(classModule) ? classModule : fs::path(base.string() + ".vba");
}

// How the command line converts the file.
TModuleOptions moduleOf(const fs::path& input) {
  if (input.extension() != ".cls") return {};
  return {.oKind = TModuleKind::Class, .sName = input.stem().string()};
}

std::vector<std::string> caseNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(PELMORA_CASES_DIR))
    if (isCaseInput(entry.path())) names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ConversionCase : public ::testing::TestWithParam<std::string> {};

TEST_P(ConversionCase, ConvertsAsExpected) {
  const fs::path base = fs::path(PELMORA_CASES_DIR) / GetParam();
  const fs::path inputFile = inputOf(base);
  const auto input = readLines(inputFile);
  const TModuleOptions module = moduleOf(inputFile);
  const fs::path expectedJs = base.string() + ".js";
  const fs::path expectedErr = base.string() + ".err";
  ASSERT_TRUE(fs::exists(expectedJs) != fs::exists(expectedErr))
      << "need exactly one of " << expectedJs << " and " << expectedErr;

  std::string error;
  std::vector<std::string> output;
  try {
    output = TPelmora::convert(input, module);
  } catch (const TPelmoraException& e) {
    error = e.getString();
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (fs::exists(expectedJs)) {
    EXPECT_EQ(error, "");
    EXPECT_EQ(joinLines(output), joinLines(readLines(expectedJs)));
    // Notes never change the output.
    const TPelmoraConversion withNotes = TPelmora::convertWithNotes(input, module);
    EXPECT_EQ(withNotes.lstLines, output);
    for (const TPelmoraNote& note : withNotes.lstNotes) {
      EXPECT_LT(note.iOutputLine, output.size()) << note.sIdentifier;
      EXPECT_GE(note.iSourceLine, 1) << note.sIdentifier;
      EXPECT_LE(note.iSourceLine, static_cast<int32_t>(input.size())) << note.sIdentifier;
    }
    // Every output line maps to a line of the source; never backwards but in
    // a class, whose fields and outside lines move.
    ASSERT_EQ(withNotes.lstSourceLines.size(), output.size());
    const bool reordered = module.oKind != TModuleKind::Standard;
    for (size_t i = 0; i < output.size(); ++i) {
      EXPECT_GE(withNotes.lstSourceLines[i],
                i == 0 || reordered ? 1 : withNotes.lstSourceLines[i - 1]) << i;
      EXPECT_LE(withNotes.lstSourceLines[i], static_cast<int32_t>(input.size())) << i;
    }
  } else {
    const auto expected = readLines(expectedErr);
    EXPECT_EQ(error, expected.empty() ? "" : expected.front());
    std::string errorWithNotes;
    try {
      TPelmora::convertWithNotes(input, module);
    } catch (const TPelmoraException& e) {
      errorWithNotes = e.getString();
    }
    EXPECT_EQ(errorWithNotes, error);
  }
}

// Exact mode converts alike with notes and without; its notes are on lines
// it wrote.
TEST_P(ConversionCase, ConvertsAsExpectedInExactMode) {
  const fs::path base = fs::path(PELMORA_CASES_DIR) / GetParam();
  const fs::path expectedJs = base.string() + ".exact.js";
  if (!fs::exists(expectedJs)) return;
  const fs::path inputFile = inputOf(base);
  const auto input = readLines(inputFile);
  TModuleOptions exact = moduleOf(inputFile);
  exact.bExact = true;
  const auto output = TPelmora::convert(input, exact);
  EXPECT_EQ(joinLines(output), joinLines(readLines(expectedJs)));
  const TPelmoraConversion withNotes = TPelmora::convertWithNotes(input, exact);
  EXPECT_EQ(withNotes.lstLines, output);
  for (const TPelmoraNote& note : withNotes.lstNotes)
    EXPECT_LT(note.iOutputLine, output.size()) << note.sIdentifier;
}

INSTANTIATE_TEST_SUITE_P(Cases, ConversionCase, ::testing::ValuesIn(caseNames()),
                         [](const auto& info) { return info.param; });

// Types, array names and procedures of one conversion never reach the next.
TEST(Conversion, EachCallStartsAfresh) {
  const std::vector<std::string> first = {"Type Point", "x As Long", "End Type", "Dim a(3)",
                                          "Sub S(b())", "Dim c(2)"};
  const std::vector<std::string> second = {"Dim p As Point", "x = a(1) + b(1) + c(1)"};
  const auto firstOutput = TPelmora::convert(first);
  EXPECT_EQ(TPelmora::convert(first), firstOutput);
  EXPECT_EQ(TPelmora::convert(second),
            (std::vector<std::string>{"var p; // Point", "x = a(1) + b(1) + c(1);"}));
}

}  // namespace
