// Lines quoted in messages: cut after 200 characters (not bytes) with "…",
// and always valid UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "QuotedLine.h"

namespace {

const std::string kEllipsis = "\xE2\x80\xA6";

std::string times(size_t n, const std::string& piece) {
  std::string text;
  for (size_t i = 0; i < n; ++i) text += piece;
  return text;
}

TEST(QuotedLine, CutsAfterTwoHundredCharacters) {
  const std::pair<std::string, std::string> kCases[] = {
      {"", ""},
      {"x = 1", "x = 1"},
      {times(200, "a"), times(200, "a")},
      {times(201, "a"), times(200, "a") + kEllipsis},
      {times(5000, "ab"), times(100, "ab") + kEllipsis},
      {times(200, "\xC3\xA9"), times(200, "\xC3\xA9")},
      {times(250, "\xC3\xA9"), times(200, "\xC3\xA9") + kEllipsis},
      {times(199, "a") + "\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
       times(199, "a") + "\xF0\x9F\x98\x80" + kEllipsis},
  };
  for (const auto& [line, quoted] : kCases) EXPECT_EQ(quoteLine(line), quoted) << line.size();
}

TEST(QuotedLine, ShowsBytesOutsideUtf8AsReplacementCharacters) {
  const std::string kReplacement = "\xEF\xBF\xBD";
  const std::pair<std::string, std::string> kCases[] = {
      {"s = \"\xE9\"", "s = \"" + kReplacement + "\""},
      {"\xC3", kReplacement},
      {"a\xE2\x82", "a" + kReplacement + kReplacement},
      {"\xC0\xAF", kReplacement + kReplacement},
      {"\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
  };
  for (const auto& [line, quoted] : kCases) EXPECT_EQ(quoteLine(line), quoted);
}

TEST(QuotedLine, ShortensWhatAMessageQuotes) {
  const std::string line = times(300, "x");
  EXPECT_EQ(shortenQuotes("Looping because of illegal input: " + line),
            "Looping because of illegal input: " + times(200, "x") + kEllipsis);
  EXPECT_EQ(shortenQuotes("Unknown Token, can't parse: a: b"), "Unknown Token, can't parse: a: b");
  EXPECT_EQ(shortenQuotes("Statement nesting error: depth = 1"),
            "Statement nesting error: depth = 1");
  EXPECT_EQ(shortenQuotes("Nesting too deep"), "Nesting too deep");
}

}  // namespace
