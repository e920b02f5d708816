// The tokenizer: peek, getToken, eat, getRest, the end marker and the
// look-ahead limit.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "pelmora/PelmoraException.h"
#include "lexer/PelmoraLine.h"
#include "peek_budget.h"

namespace {

struct Call {
  std::string result;
  std::string type;
  std::string remaining;  // what getLine shows after the call
};

void expectCalls(const std::string& raw, const std::vector<Call>& calls) {
  TPelmoraLine line;
  line.parseLine(raw);
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(line.getToken(true), calls[i].result) << raw << ", call " << i + 1;
    EXPECT_EQ(tokenTypeName(line.peekTokenType()), calls[i].type) << raw << ", call " << i + 1;
    EXPECT_EQ(line.getLine(), calls[i].remaining) << raw << ", call " << i + 1;
  }
}

// Peeks that succeed before the look-ahead limit strikes.

TEST(Tokenizer, ReadsAnIfLine) {
  expectCalls("If x <> 10 Then y = &HFF ' check",
              {{"If", "ID", "x <> 10 Then y = &HFF"},
               {"x", "ID", "<> 10 Then y = &HFF"},
               {"<>", "OP", "10 Then y = &HFF"},
               {"10", "NUM", "Then y = &HFF"},
               {"Then", "KEY", "y = &HFF"},
               {"y", "ID", "= &HFF"},
               {"=", "OP", "&HFF"},
               {"0xFF", "HEX", ""},
               {"", "END", ""},
               {"", "END", ""}});
}

TEST(Tokenizer, ThrowsAwaySet) {
  TPelmoraLine line;
  line.parseLine("Set ws = Worksheets(\"Sheet1\")");
  EXPECT_EQ(line.peek(), "ws");
  EXPECT_EQ(line.getLine(), "ws = Worksheets(\"Sheet1\")");
  expectCalls("Set ws = Worksheets(\"Sheet1\")", {{"ws", "ID", "= Worksheets(\"Sheet1\")"},
                                                  {"=", "OP", "Worksheets(\"Sheet1\")"},
                                                  {"Worksheets", "ID", "(\"Sheet1\")"},
                                                  {"(", "CHR", "\"Sheet1\")"},
                                                  {"\"Sheet1\"", "STR", ")"},
                                                  {")", "CHR", ""},
                                                  {"", "END", ""}});
}

TEST(Tokenizer, ReadsTheWorkedLines) {
  expectCalls("end sub", {{"End Sub", "ENDXX", ""}, {"", "END", ""}});
  expectCalls("total = total + 1.5E3# * cnt&", {{"total", "ID", "= total + 1.5E3# * cnt&"},
                                                {"=", "OP", "total + 1.5E3# * cnt&"},
                                                {"total", "ID", "+ 1.5E3# * cnt&"},
                                                {"+", "OP", "1.5E3# * cnt&"},
                                                {"1.5E3", "NUM", "* cnt&"},
                                                {"*", "OP", "cnt&"},
                                                {"cnt", "ID", ""},
                                                {"", "END", ""}});
  expectCalls("d = #1/2/2000# + rs!Name", {{"d", "ID", "= #1/2/2000# + rs!Name"},
                                           {"=", "OP", "#1/2/2000# + rs!Name"},
                                           {"\"1/2/2000\"", "DATE", "+ rs!Name"},
                                           {"+", "OP", "rs!Name"},
                                           {"rs", "ID", "!Name"},
                                           {".", "CHR", "Name"},
                                           {"Name", "ID", ""},
                                           {"", "END", ""}});
}

TEST(Tokenizer, ConvertsLiteralsAndConsumesThemWhole) {
  expectCalls("10& 2# #12/31/1999# &HFF \"a\"\"b\" x",
              {{"10", "NUM", "2# #12/31/1999# &HFF \"a\\\"b\" x"},
               {"2", "NUM", "#12/31/1999# &HFF \"a\\\"b\" x"},
               {"\"12/31/1999\"", "DATE", "&HFF \"a\\\"b\" x"},
               {"0xFF", "HEX", "\"a\\\"b\" x"},
               {"\"a\\\"b\"", "STR", "x"},
               {"x", "ID", ""}});
}

TEST(Tokenizer, ReportsTheCurrentTokenAsWritten) {
  TPelmoraLine line;
  line.parseLine("end if");
  EXPECT_EQ(line.getToken(true), "End If");
  EXPECT_EQ(line.getCurrentToken(), "end if");
  EXPECT_TRUE(line.hasToken());
  line.parseLine("End If");
  EXPECT_EQ(line.getToken(true), "End If");
  EXPECT_EQ(line.getCurrentToken(), "End If");
  line.getToken(true);
  EXPECT_FALSE(line.hasToken());
}

TEST(Tokenizer, PeekShowsWhatGetTokenTakes) {
  TPelmoraLine line;
  line.parseLine("  a.b = 1  ");
  EXPECT_EQ(line.getOriginal(), "a.b = 1");
  for (const char* expected : {"a", ".", "b", "=", "1", ""}) {
    EXPECT_EQ(line.peek(), expected);
    EXPECT_EQ(line.peek(), expected);
    const std::string type = tokenTypeName(line.peekTokenType());
    EXPECT_EQ(line.getToken(true), expected);
    EXPECT_EQ(tokenTypeName(line.peekTokenType()), type);
  }
}

// An identifier spelt like a word the script reserves gets a "_", on peek
// and take alike, unless it follows "." or "!".
TEST(Tokenizer, RenamesReservedWordsExceptAfterADot) {
  TPelmoraLine line;
  line.parseLine("this.delete(in)!class + This + Var + for + default.x");
  for (const char* expected :
       {"this_", ".", "delete", "(", "in_", ")", ".", "class", "+", "This", "+", "Var", "+",
        "For", "+", "default_", ".", "x", ""}) {
    EXPECT_EQ(line.peek(), expected);
    EXPECT_EQ(line.getToken(true), expected);
  }
  EXPECT_EQ(line.getCurrentToken(), "");
  line.parseLine("x.new = New");  // "new" is the word operator, no identifier
  for (const char* expected : {"x", ".", "New", "=", "New", ""})
    EXPECT_EQ(line.getToken(true), expected);
  line.parseLine("\"this\" + 1this + this1");
  for (const char* expected : {"\"this\"", "+", "1", "this_", "+", "this1", ""})
    EXPECT_EQ(line.getToken(true), expected);
}

TEST(Tokenizer, ReservedWordStateEndsWithTheLine) {
  TPelmoraLine line;
  line.parseLine("x.");
  line.skipToken();
  line.skipToken();
  line.parseLine("class");
  EXPECT_EQ(line.peek(), "class_");
  EXPECT_EQ(line.getToken(true), "class_");
  EXPECT_EQ(line.getCurrentToken(), "class");
}

TEST(Tokenizer, RemembersAColonTakenUntilTheLineIsPreparedAgain) {
  TPelmoraLine line;
  line.parseLine("x = \":\" ' a: b");
  line.getRest();
  EXPECT_FALSE(line.colonTaken());  // a literal and the comment are no ":"
  line.parseLine("x := 1: y");
  line.skipToken();
  line.skipToken();  // ":=" is no ":"
  line.skipToken();
  EXPECT_EQ(line.peek(), ":");
  EXPECT_FALSE(line.colonTaken());  // looked at only
  line.skipToken();
  EXPECT_TRUE(line.colonTaken());
  line.skipToken();
  EXPECT_TRUE(line.colonTaken());
  line.parseLine("x: y");
  EXPECT_FALSE(line.colonTaken());
}

TEST(Tokenizer, MemberNamesKeepTheirSpelling) {
  TPelmoraLine line;
  line.parseLine("default As class");
  EXPECT_EQ(line.peek(), "default_");
  line.readNextAsMember();
  EXPECT_EQ(line.peek(), "default");
  EXPECT_EQ(line.getToken(true), "default");
  EXPECT_EQ(line.getToken(true), "As");
  EXPECT_EQ(line.peek(), "class_");
  EXPECT_EQ(line.getToken(true), "class_");
}

TEST(Tokenizer, EndOfLineStaysAtEnd) {
  TPelmoraLine line;
  line.parseLine("x");
  line.skipToken();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(line.peek(), "");
    EXPECT_EQ(tokenTypeName(line.peekTokenType()), "END");
    EXPECT_EQ(line.getToken(true), "");
  }
  EXPECT_EQ(line.getRest(), "");
}

TEST(Tokenizer, EatDoesNotCompare) {
  TPelmoraLine line;
  line.parseLine("Else x");
  line.skipToken();
  EXPECT_EQ(line.peek(), "x");
}

TEST(Tokenizer, LetAndSetAreThrownAway) {
  for (const char* raw : {"Let a = b", "Set a = b", "set a = b"}) {
    TPelmoraLine line;
    line.parseLine(raw);
    EXPECT_EQ(line.peek(), "a") << raw;
    EXPECT_EQ(line.getLine(), "a = b") << raw;
  }
}

// After "." or "!" the thrown-away words are member names; elsewhere on the
// line they are thrown away as before.
TEST(Tokenizer, ThrownAwayWordsAfterADotAreNames) {
  expectCalls("x = o.Set + Set.Let",
              {{"x", "ID", "= o.Set + Set.Let"},
               {"=", "OP", "o.Set + Set.Let"},
               {"o", "ID", ".Set + Set.Let"},
               {".", "CHR", "Set + Set.Let"},
               {"Set", "ID", "+ Set.Let"},
               {"+", "OP", "Set.Let"},
               {".", "CHR", "Let"},
               {"Let", "ID", ""}});
  expectCalls("rs!private . Static", {{"rs", "ID", "!private . Static"},
                                      {".", "CHR", "private . Static"},
                                      {"Private", "ID", ". Static"},
                                      {".", "CHR", "Static"},
                                      {"Static", "ID", ""}});
}

TEST(Tokenizer, GetRestJoinsTokensAndRewritesOperators) {
  const std::pair<const char*, const char*> cases[] = {
      {"Foo Bar", "FooBar"},
      {"a <> b", "a != b"},
      {"x \"a-b\" 1E-5 #1/2/2000#", "x\"a-b\"1E-5\"1/2/2000\""},
      {"f(1, 2)", "f(1,2)"},
      {"Not y And z", "!y && z"},
      {"", ""},
  };
  for (const auto& [raw, expected] : cases) {
    TPelmoraLine line;
    line.parseLine(raw);
    EXPECT_EQ(line.getRest(), expected) << raw;
    EXPECT_EQ(line.peek(), "") << raw;
  }
}

TEST(Tokenizer, GetStrStepsOverEscapedQuotes) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("a\"b" + c)", R"("a\"b")"},
      {R"("ab" + "c")", R"("ab")"},
      {R"("a\\" + b)", R"("a\\")"},
      {R"("")", R"("")"},
      {R"("abc)", R"("abc)"},
      {R"(")", R"(")"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(TPelmoraLine::getStr(text), expected);
}

TEST(Tokenizer, EndMarkerNeverCountsAgainstTheLimit) {
  for (const char* raw : {"(EOF)", "  (EOF) "}) {
    TPelmoraLine line;
    line.parseLine(raw);
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(line.peek(), "(EOF)") << raw;
    EXPECT_EQ(line.getToken(true), "(EOF)");
    EXPECT_EQ(tokenTypeName(line.peekTokenType()), "");
    EXPECT_EQ(line.getRest(), "");
  }
}

TEST(Tokenizer, EndMarkerWithACommentIsAnOrdinaryLine) {
  TPelmoraLine line;
  line.parseLine("(EOF) ' note");
  EXPECT_EQ(line.peek(), "(");
  EXPECT_EQ(tokenTypeName(line.peekTokenType()), "CHR");
  EXPECT_EQ(peeksLeft(line), 999);
}

TEST(Tokenizer, EndMarkerKeepsTheCurrentToken) {
  TPelmoraLine line;
  line.parseLine("abc");
  line.getToken(true);
  line.parseLine("(EOF)");
  line.getToken(true);
  EXPECT_EQ(line.getCurrentToken(), "abc");
}

TEST(Tokenizer, ThousandPeeksPerLine) {
  const std::string raw = "  x = 1 ' c";
  TPelmoraLine line;
  line.parseLine(raw);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(line.peek(), "x");
  try {
    line.peek();
    FAIL() << "the 1001st peek succeeded";
  } catch (const TPelmoraLoopingException& e) {
    EXPECT_EQ(e.getMessage(), "Looping because of illegal input: " + raw);
    EXPECT_EQ(e.getLineNumber(), -1);
  }
  line.parseLine(raw);
  EXPECT_EQ(peeksLeft(line), 1000);
}

TEST(Tokenizer, GetTokenDoesNotCount) {
  TPelmoraLine line;
  line.parseLine("x");
  for (int i = 0; i < 2000; ++i) line.getToken(false);
  line.getToken(true);
  line.getToken(true);
  EXPECT_EQ(peeksLeft(line), 1000);
}

// Two peeks per token and one for the stop; each token taken renews the
// limit, so a line of any length is read to its end.
TEST(Tokenizer, GetRestCountsItsPeeks) {
  std::string raw;
  for (int i = 0; i < 499; ++i) raw += "a ";
  TPelmoraLine line;
  line.parseLine(raw);
  line.getRest();
  EXPECT_EQ(line.getPeekCount(), 999);
  line.parseLine(raw + "a");
  EXPECT_EQ(line.getRest().size(), 500u);
  EXPECT_EQ(line.getPeekCount(), 1001);
  EXPECT_EQ(peeksLeft(line), 999);
}

// The limit counts the look-aheads since the last token taken; reading the
// empty token at the end of the line takes nothing.
TEST(Tokenizer, TakingATokenRenewsTheLimit) {
  TPelmoraLine line;
  line.parseLine("a b");
  for (int i = 0; i < 999; ++i) line.peek();
  EXPECT_EQ(line.getToken(true), "a");
  EXPECT_EQ(peeksLeft(line), 1000);

  line.parseLine("a");
  line.getToken(true);
  for (int i = 0; i < 10; ++i) line.peek();
  EXPECT_EQ(line.getToken(true), "");
  EXPECT_EQ(peeksLeft(line), 990);

  line.parseLine("a");
  for (int i = 0; i < 10; ++i) line.getToken(false);
  EXPECT_EQ(line.peek(), "a");
  EXPECT_EQ(peeksLeft(line), 999);
  EXPECT_EQ(line.getPeekCount(), 1001);
}

TEST(Tokenizer, UnknownTokenAtALineBreakCharacter) {
  TPelmoraLine line;
  line.parseLine("\xE2\x80\xA8x");  // U+2028 LINE SEPARATOR
  try {
    line.getToken(true);
    FAIL() << "no error";
  } catch (const TPelmoraException& e) {
    EXPECT_EQ(e.getMessage(), "Unknown Token, can't parse: \xE2\x80\xA8x");
    EXPECT_EQ(e.getLineNumber(), -1);
    EXPECT_EQ(e.getLine(), "");
  }
}

}  // namespace
