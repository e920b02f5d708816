// Deeply nested blocks: up to the limit they convert; one more ends the
// conversion with "Nesting too deep" at the line that would open it, never
// with an exhausted stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pelmora/Pelmora.h"
#include "statements/PelmoraTranslator.h"
#include "pelmora/PelmoraException.h"

namespace {

// One kind of block: the lines that open it, the lines that close it, how
// many blocks it opens and how many levels it indents its body. An error
// handler opens a block only directly in a procedure body and never inside
// another one: the kind that opens one comes first and is used once.
struct TBlockKind {
  std::vector<std::string> open;
  std::vector<std::string> close;
  int blocks;
  int indent;
  bool handler = false;
};

// "@" stands for a number that keeps labels apart.
const std::vector<TBlockKind>& blockKinds() {
  static const std::vector<TBlockKind> kinds = {
      {{"Sub S@()", "On Error GoTo L@"}, {"L@:", "End Sub"}, 2, 2, true},
      {{"If a Then"}, {"End If"}, 1, 1},
      {{"For i = 1 To 2"}, {"Next"}, 1, 1},
      {{"For Each v In list"}, {"Next v"}, 1, 1},
      {{"Do While x"}, {"Loop"}, 1, 1},
      {{"While y"}, {"Wend"}, 1, 1},
      {{"With obj"}, {"End With"}, 1, 0},
      {{"Select Case n", "Case 1"}, {"End Select"}, 1, 1},
      {{"Function F@()"}, {"End Function"}, 1, 1},
  };
  return kinds;
}

std::string numbered(std::string text, int number) {
  const size_t at = text.find('@');
  if (at != std::string::npos) text.replace(at, 1, std::to_string(number));
  return text;
}

struct TNestedSource {
  std::vector<std::string> lines;
  std::vector<int> openingLines;  // line index at which each block opens
  int innerDepth = 0;             // output depth of the innermost statement
};

// Exactly `blocks` nested blocks of mixed kinds around one statement.
TNestedSource nestedSource(int blocks) {
  TNestedSource source;
  std::vector<std::vector<std::string>> closers;
  size_t next = 0;
  bool handlerOpen = false;
  while (static_cast<int>(source.openingLines.size()) < blocks) {
    const TBlockKind* kind = &blockKinds()[next++ % blockKinds().size()];
    if (kind->handler && handlerOpen) kind = &blockKinds()[next++ % blockKinds().size()];
    const int left = blocks - static_cast<int>(source.openingLines.size());
    if (kind->blocks > left) kind = &blockKinds()[1];  // If: one block
    handlerOpen = handlerOpen || kind->handler;
    const int number = static_cast<int>(closers.size());
    for (int i = 0; i < kind->blocks; ++i)
      source.openingLines.push_back(static_cast<int>(source.lines.size()) + i);
    for (const std::string& line : kind->open) source.lines.push_back(numbered(line, number));
    std::vector<std::string> close;
    for (const std::string& line : kind->close) close.push_back(numbered(line, number));
    closers.push_back(close);
    source.innerDepth += kind->indent;
  }
  source.lines.push_back("x = 1");
  for (auto it = closers.rbegin(); it != closers.rend(); ++it)
    source.lines.insert(source.lines.end(), it->begin(), it->end());
  return source;
}

struct TNestingCase {
  int blocks;
  bool converts;
};

class NestingLimit : public ::testing::TestWithParam<TNestingCase> {};

TEST_P(NestingLimit, ConvertsOrRefusesCleanly) {
  const TNestingCase& c = GetParam();
  const TNestedSource source = nestedSource(c.blocks);
  if (c.converts) {
    std::vector<std::string> output;
    ASSERT_NO_THROW(output = TPelmora::convert(source.lines));
    const std::string inner = std::string(2 * source.innerDepth, ' ') + "x = 1;";
    EXPECT_EQ(std::count(output.begin(), output.end(), inner), 1);
    EXPECT_EQ(output.back(), "}");
    return;
  }
  try {
    TPelmora::convert(source.lines);
    FAIL() << "expected \"Nesting too deep\"";
  } catch (const TPelmoraException& e) {
    EXPECT_EQ(e.getMessage(), "Nesting too deep");
    EXPECT_EQ(e.getLineNumber(), source.openingLines.at(TPelmoraTranslator::kMaxBlockNesting));
    EXPECT_EQ(e.getLine(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, NestingLimit,
                         ::testing::Values(TNestingCase{251, true}, TNestingCase{256, true},
                                           TNestingCase{257, false}, TNestingCase{300, false}),
                         [](const auto& info) { return std::to_string(info.param.blocks); });

}  // namespace
