// Whole conversions of lines a megabyte long, one of each shape: they give
// the same output or error as short lines of the shape do, whatever the
// length. (How fast and how lean is the benchmark's business.)
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "pelmora/Pelmora.h"
#include "pelmora/PelmoraException.h"

namespace {

constexpr size_t kLong = 1'000'000;

std::string times(const std::string& unit, size_t count) {
  std::string text;
  text.reserve(unit.size() * count);
  for (size_t i = 0; i < count; ++i) text += unit;
  return text;
}

std::string joined(std::string_view head, std::string_view tail) {
  std::string text(head);
  text += tail;
  return text;
}

struct HugeCase {
  const char* what;
  std::string source;
  std::vector<std::string> output;  // empty when an error is expected
  std::string error;                // the start of the expected message
};

std::vector<HugeCase> cases() {
  const std::string name = joined("x", times("ab", kLong / 2));
  const std::string digits = times("1234567890", kLong / 10);
  const std::string words = times("ab ", kLong / 3);
  const std::string hex = times("0F", kLong / 2);
  const std::string text = times("st", kLong / 2);
  return {
      {"identifier", "y = " + name, {"y = " + name + ";"}, ""},
      {"literal", "y = \"" + text + "\"", {"y = \"" + text + "\";"}, ""},
      {"literal left open", "y = \"" + text, {"y = \"" + text + "\";"}, ""},
      {"comment", "y = 1 ' " + words, {joined("y = 1; // ", words.substr(0, words.size() - 1))}, ""},
      {"number", "y = " + digits + "#", {"y = " + digits + ";"}, ""},
      {"hexadecimal", "y = &H" + hex, {"y = 0x" + hex + ";"}, ""},
      {"call with a long argument", "Call f(" + name + ")", {"f(" + name + ");"}, ""},
      {"one-line If with many Thens", "If a Then" + times(" Then", kLong / 5),
       {"if (a) {", "  // Then; // <<<!!! Manual modification necessary!", "}"}, ""},
      {"expression", "y = " + times("a + ", kLong / 4) + "b",
       {"y = " + times("a + ", kLong / 4) + "b;"}, ""},
      {"parentheses", "y = " + times("(", kLong / 2) + "1" + times(")", kLong / 2), {},
       "Looping because of illegal input: y = ((("},
  };
}

TEST(HugeLines, ConvertAsShortLinesOfTheirShapeDo) {
  for (const HugeCase& c : cases()) {
    try {
      const std::vector<std::string> output = TPelmora::convert({c.source});
      EXPECT_TRUE(c.error.empty()) << c.what << ": no error";
      EXPECT_EQ(output, c.output) << c.what;
    } catch (const TPelmoraException& e) {
      EXPECT_EQ(e.getMessage().substr(0, c.error.size()), c.error) << c.what;
      EXPECT_FALSE(c.error.empty()) << c.what << ": " << e.getMessage().substr(0, 80);
    }
  }
}

}  // namespace

// Exact mode nests each operator's runtime call around the text before it;
// past a bound, a chain keeps its line-by-line text (and its notes), as
// short chains that exact mode cannot take apart do.
TEST(HugeLines, LongOperatorChainsInExactModeKeepTheirLineByLineText) {
  TModuleOptions exact;
  exact.bExact = true;
  const std::string shortChain = "x = a" + times(" + a", 10);
  EXPECT_EQ(TPelmora::convert({shortChain}, exact).front(),
            "x = VBA.Add(" + times("VBA.Add(", 9) + "a" + times(", a)", 10) + ";");
  const std::string longChain = "x = a" + times(" + a", kLong / 4);
  EXPECT_EQ(TPelmora::convert({longChain}, exact), TPelmora::convert({longChain}));
}
