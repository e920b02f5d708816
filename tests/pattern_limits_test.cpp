// The pattern record under load: the form compiled for the scan matches as
// the token table's patterns are written, and a match that would run away
// or need memory out of proportion ends with the tokenizer's error.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lexer/PelmoraRegExCls.h"
#include "lexer/PelmoraTables.h"
#include "pelmora/PelmoraException.h"

namespace {

// Subjects for every token pattern: each kind of token, its near misses,
// non-ASCII letters (two of them fold to ASCII ones) and long runs (as long
// as the written patterns can take within their limits).
std::vector<std::string> subjects() {
  std::vector<std::string> s = {
      "x", "abc", "a_b1$", "Left$ (1)", "a$b", "_x", "1a", "x1 = 2", "Mod", "mod x", "Modx",
      "AndAlso", "Order", "End If", "end   select", "End Type", "End  Type", "Exit Sub",
      "Set x", "Settle", "Option Explicit", "Open f For Output As #1", "Open f For ",
      "Close #1", "Print #1, x", "Print # 1", "Line Input #2, s", "On Error Resume Next",
      "On Error GoTo 0", "On Error GoTo Fail", "GoTo x", "Then", "ByVal a", "Type T",
      "#1/2/2000#", "#1/2/#", "1.5E3#", ".5", "3.", "10&", "1e", "&HFF", "&hFF", "&H",
      "<>", "<=", ":=", "<<", "+", "\\", "\"a b\"", "\"\"", "\"open", "'", "!", ",", "\x7f",
      "\xC3\xA4" "bc", "K\xE2\x84\xAA", "\xC5\xBF" "et x", "x\xE2\x80\xA8y", "\xE2\x80\xA8", "\t"};
  s.push_back("x" + std::string(20'000, 'b') + "$");
  s.push_back("\"" + std::string(20'000, 'c') + "\"");
  s.push_back(std::string(20'000, '7') + ".5E+3&");
  s.push_back("&H" + std::string(20'000, 'F'));
  s.push_back("Open " + std::string(20'000, 'o') + " For x");
  return s;
}

TEST(PatternRecord, ScanFormsMatchAsTheTokenPatternsAreWritten) {
  const TPelmoraTables& tables = TPelmoraTables::get();
  const std::vector<std::string> texts = subjects();
  for (size_t entry = 0; entry < tables.lstTokenPatterns.size(); ++entry) {
    const std::string& written = tables.lstTokenPatterns[entry]->pattern();
    const TPelmoraREgExCls reference(written, "", {.anchored = true});
    const TPelmoraREgExCls& scan = *tables.lstAnchoredTokenPatterns[entry];
    TPelmoraMatch expected;
    TPelmoraMatch actual;
    for (const std::string& text : texts) {
      const bool matched = reference.search(text, expected);
      ASSERT_EQ(scan.search(text, actual), matched) << written << " on " << text.substr(0, 40);
      if (matched) {
        EXPECT_EQ(actual.length(), expected.length()) << written << " on " << text.substr(0, 40);
      }
    }
  }
}

TEST(PatternRecord, ScanFormOfTheIdentifierTakesAnyLength) {
  const TPelmoraTables& tables = TPelmoraTables::get();
  for (size_t entry = 0; entry < tables.lstTokenTypes.size(); ++entry) {
    if (tables.lstTokenTypes[entry] != TTokenType::Id) continue;
    const std::string name = "x" + std::string(1'000'000, 'y');
    TPelmoraMatch m;
    ASSERT_TRUE(tables.lstAnchoredTokenPatterns[entry]->search(name + " = 1", m));
    EXPECT_EQ(m.length(), name.size());
  }
}

struct RewriteCase {
  const char* pattern;
  const char* compiled;
};

const RewriteCase kRewrites[] = {
    {R"([a-zA-Z](\w)*\$?)", R"([a-zA-Z]\w*\$?)"},
    {R"(\p{L}[\p{L}\p{N}_]*\$?)", R"(\p{L}[\p{L}\p{N}_]*\$?)"},
    {R"((?:[a-z])+)", R"([a-z]+)"},
    {R"((\p{L})*x)", R"(\p{L}*x)"},
    {R"((?i)(\.)?(a){2,3}(é)*+)", R"((?i)\.?a{2,3}é*+)"},
    {R"(([^]a])*)", R"([^]a]*)"},
    {R"([(](x)*\((y)+)", R"([(]x*\(y+)"},
    // Left alone: no repeat, more than one item, or a reference to a group.
    {R"((\w))", R"((\w))"},
    {R"((ab)*)", R"((ab)*)"},
    {R"((a|b)*)", R"((a|b)*)"},
    {R"((a)*\1)", R"((a)*\1)"},
    {R"((?<n>a)*)", R"((?<n>a)*)"},
    {R"(\Q(a)*\E)", R"(\Q(a)*\E)"},
};

TEST(PatternRecord, GroupsAroundOneRepeatedItemAreDropped) {
  for (const RewriteCase& c : kRewrites)
    EXPECT_EQ(withoutGroupedRepeats(c.pattern), c.compiled) << c.pattern;
}

// The tokenizer's error: the pattern as written, no line number, the subject.
void expectParsingError(const TPelmoraREgExCls& pattern, const std::string& subject) {
  try {
    pattern.search(subject);
    FAIL() << pattern.pattern() << " matched within its limits";
  } catch (const TPelmoraException& e) {
    EXPECT_EQ(e.getMessage(), "Parsing Error by the pattern: " + pattern.pattern());
    EXPECT_EQ(e.getLineNumber(), -1);
    EXPECT_EQ(e.getLine(), subject);
  }
}

TEST(PatternRecord, RunawayBacktrackingEndsWithTheParsingError) {
  expectParsingError(TPelmoraREgExCls("(a+)+b", ""), std::string(40, 'a') + "cb");
}

TEST(PatternRecord, JitStackGrowsWithTheSubjectWithinItsShare) {
  // A group read by its users stays: each repeat then takes JIT stack.
  const TPelmoraREgExCls grouped(R"((\w)*)", "", {.anchored = true});
  TPelmoraMatch m;
  const std::string longer = std::string(20'000, 'w');
  ASSERT_TRUE(grouped.search(longer, m));
  EXPECT_EQ(m.length(), longer.size());
  expectParsingError(grouped, std::string(2'000'000, 'w'));
}

}  // namespace
