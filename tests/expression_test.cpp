// The expression grammar, names with argument lists and subscripts, the
// balanced-parentheses reader, and what each costs in look-aheads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expr/PelmoraExpression.h"
#include "expr/PelmoraGlb.h"
#include "lexer/PelmoraLine.h"
#include "pelmora/PelmoraException.h"

namespace {

struct ExprCase {
  std::string input;
  std::string expected;
  std::string next = "";  // the token left for the caller
};

enum class Reader { kExpression, kName, kParentheses };

std::string read(TPelmoraExpression& expr, Reader reader) {
  switch (reader) {
    case Reader::kExpression:
      return expr.getExpression();
    case Reader::kName:
      return expr.getName();
    case Reader::kParentheses:
      return expr.getBalancedParentheses();
  }
  return "";
}

// A line with the expression translator over it and no names registered.
struct TExpressionLine {
  TPelmoraGlb names;
  TPelmoraLine line;
  TPelmoraExpression expr{line, names};
};

void expectCases(const std::vector<ExprCase>& cases, TPelmoraGlb& glb,
                 Reader reader = Reader::kExpression) {
  TPelmoraLine line;
  TPelmoraExpression expr(line, glb);
  for (const ExprCase& c : cases) {
    line.parseLine(c.input);
    EXPECT_EQ(read(expr, reader), c.expected) << c.input;
    EXPECT_EQ(line.peek(), c.next) << c.input;
  }
}

TEST(Expression, TranslatesTheWorkedExamples) {
  TPelmoraGlb glb;
  expectCases(
      {
          {"a + b * c", "a + b * c"},
          {"a & b = c", "a + b == c"},
          {"a Mod b", "a % b"},
          {"a \\ b", "a / b"},
          {"a / b - c", "a / b - c"},
          {"a <> b", "a != b"},
          {"a <= b", "a <= b"},
          {"a >= b", "a >= b"},
          {"a < b", "a < b"},
          {"a > b", "a > b"},
          {"a Is Nothing", "a == Nothing"},
          {"a IsNot b", "a != b"},
          {"x and y", "x && y"},
          {"a Xor b", "a ^ b"},
          {"a OR b", "a || b"},
          {"a Or Not b And c", "a || !(b && c)"},
          {"Not x", "!x"},
          {"Not a = b", "!(a == b)"},
          {"Not a And b", "!(a && b)"},
          {"Not a + b", "!a + b"},
          {"Not (a = b)", "!((a == b))"},
          {"Not -1", "!(-1)"},
          {"Not Not x", "!(!x)"},
          {"NOT x", "!x"},
          {"a = Not b", "a == !b"},
          {"name Like pattern", "Like(name,pattern)"},
          {"a + b Like c", "Like(a + b,c)"},
          {"a Like b And c", "Like(a,b && c)"},
          {"Not a Like b", "!Like(a,b)"},
          {"a = b Like c", "Like(a == b,c)"},
          {"a ^ b ^ c", "exp(exp(a, b), c)"},
          {"-a ^ 2", "-exp(a, 2)"},
          {"x ^ (1 / 3)", "exp(x, (1 / 3))"},
          {"x * -y", "x * -y"},
          {"(a + b) * c", "(a + b) * c"},
          {"&H1F + 1", "0x1F + 1"},
          {"100& + 2#", "100 + 2"},
          {"\"a-b\" & #1/2/2000#", "\"a-b\" + \"1/2/2000\""},
          {"x := 1", "\"x :=\", 1"},
          {"a AndAlso b", "a", "AndAlso"},
          {"a OrElse b", "a", "OrElse"},
          {"a Eqv b", "a", "Eqv"},
      },
      glb);
}

TEST(Expression, HandlesTheEdgeCases) {
  TPelmoraGlb glb;
  expectCases(
      {
          {"", ""},
          {"a +", "a + "},
          {"- -a", "--a"},
          {"+-a", "+-a"},
          {"2 ^ -1", "exp(2, -)", "1"},
          {"a ^ b ^ c ^ d * 2", "exp(exp(exp(a, b), c), d) * 2"},
          {"a ^ (b ^ c) ^ d", "exp(exp(a, (exp(b, c))), d)"},
          {"Not", "!"},
          {"a Not b", "a!b"},
          {"x = y = z", "x == y == z"},
          {"a >> b", "a > >", "b"},
          {"a isnot b", "a", "isnot"},
          {"(a, b)", "(a,", "b"},
          {"(a", "(a"},
          {"x := a + b", "\"x :=\", a", "+"},
          {"a Then b", "a", "Then"},
          {"1 To 10", "1", "To"},
          {")", ")"},
          {"x, y", "x", ","},
          {"New Collection", "new Collection"},
          {"New Scripting.Dictionary + 1", "new Scripting.Dictionary + 1"},
          {"f(New Collection, 1)", "f(new Collection, 1)"},
          {"New", "new "},
          {".x", ".x"},
          {"x.To(1).Select = 1", "x.To(1).Select == 1"},
          {".Type", ".Type"},
      },
      glb);
}

// VBA binds * and / tighter than \, \ than Mod, Mod than + and -, and those
// than &; the script puts % and / with *, and & is written +.
TEST(Expression, GroupsArithmeticAsVbaDoes) {
  TPelmoraGlb glb;
  expectCases(
      {
          {"a Mod b * c", "a % (b * c)"},
          {"a \\ b * c", "a / (b * c)"},
          {"\"Row \" & r + 1", "\"Row \" + (r + 1)"},
          {"s = t & n - 1", "s == t + (n - 1)"},
          {"a + b Mod c", "a + b % c"},
          {"a * b Mod c", "a * b % c"},
          {"a Mod b \\ c", "a % (b / c)"},
          {"a \\ b Mod c", "a / b % c"},
          {"a \\ b / c", "a / (b / c)"},
          {"a / b \\ c", "a / b / c"},
          {"a - b - c + d", "a - b - c + d"},
          {"a Mod b Mod c * d", "a % b % (c * d)"},
          {"a & b & c - d", "a + b + (c - d)"},
          {"a + b & c * d & e", "a + b + c * d + e"},
          {"a & b Mod c", "a + b % c"},
          {"a Mod -b * c", "a % (-b * c)"},
          {"a ^ 2 Mod b * c", "exp(a, 2) % (b * c)"},
          // Comparisons and And, Or, Xor end a segment and start the next.
          {"x & y + z And w", "x + (y + z) && w"},
          {"a & b = c = d & e + f", "a + b == c == d + (e + f)"},
          {"Not a + b", "!a + b"},
          {"f(a Mod b * c) & (x - y)", "f(a % (b * c)) + (x - y)"},
          {"a Mod b *", "a % (b * )"},
      },
      glb);
}

// A Like call takes the arithmetic next to it where the operand it joins is
// one unit; otherwise the call stays as the grammar reads it.
TEST(Expression, LikeTakesTheArithmeticBesideIt) {
  TPelmoraGlb glb;
  expectCases(
      {
          {"path Like roots(i) & \"*\"", "Like(path,roots(i) + \"*\")"},
          {"a & b Like c", "Like(a + b,c)"},
          {"a & b Like c & d", "Like(a + b,c + d)"},
          {"a * b Like c Mod d + 1", "Like(a * b,c % d + 1)"},
          {"x + a Like b = c", "Like(x + a,b) == c"},
          {"a Like b = c & d", "Like(a,b) == c + d"},
          {"a Like b And c", "Like(a,b && c)"},
          {"a Like b And c & d", "Like(a,b && c) + d"},
          {"a & b = c Like d", "a + Like(b == c,d)"},
          {"a + b Like c Like d", "a + Like(Like(b,c),d)"},
          {"a Like b + c Like d", "Like(a,b) + Like(c,d)"},
          {"Not a Like b & c", "!Like(a,b) + c"},
          {"f(a & b Like c)", "f(Like(a + b,c))"},
      },
      glb);
}

TEST(Expression, LeadingDotTakesTheInnermostWithName) {
  TPelmoraGlb glb;
  glb.addWithName("ws");
  expectCases({{".x + 1", "ws.x + 1"},
               {".Cells(1, 2).Value + 1", "ws.Cells(1, 2).Value + 1"},
               {"Not .Visible", "!ws.Visible"}},
              glb);
  glb.addWithName("cell");
  expectCases({{".Value", "cell.Value"}}, glb);
}

// a and m are arrays; their parenthesised lists become subscripts.
TEST(Names, TranslateCallsArraysAndMembers) {
  TPelmoraGlb glb;
  glb.addGlobalName("a");
  glb.addLocalName("m");
  expectCases(
      {
          {"f(x, , y)", "f(x, undefined, y)"},
          {"f(,)", "f(undefined, undefined)"},
          {"f(a,)", "f(a, undefined)"},
          {"f()", "f()"},
          {"f(g(1), h)", "f(g(1), h)"},
          {"f(a)(b)", "f(a)(b)"},
          {"a(1) + m(i, j)", "a[1] + m[i][j]"},
          {"m(i,j)", "m[i][j]"},
          {"m(i, j).Length", "m[i][j].Length"},
          {"m(i + 1, f(j))", "m[i + 1, f(j)]"},
          {"a(1)(2)", "a[1](2)"},
          {"a(1).b(2)", "a[1].b(2)"},
          {"x.a(1)", "x.a[1]"},
          {"a()", "a"},
          {"f(a())", "f(a)"},
          {"x.a()", "x.a"},
          {"m( )", "m"},
          {"a.b(c).d", "a.b(c).d"},
          {"x.y.z", "x.y.z"},
          {"rs!Field", "rs.Field"},
          {"f(x := a + b)", "f(\"x :=\", a+b)"},
          {"f(1, 2 3)", "f(1, 23)"},
          {"Left$(s, 2)", "Left$(s, 2)"},
      },
      glb);
}

TEST(Names, HandleTheEdgeCases) {
  TPelmoraGlb glb;
  glb.addGlobalName("Arr");
  glb.addGlobalName("a");
  expectCases(
      {
          // After a dot a keyword that is one word is a member name.
          {"x.Type", "x.Type"},
          {"x.type", "x.Type"},
          {"x.To(1).Select", "x.To(1).Select"},
          {"x.Mod y", "x.Mod", "y"},
          {"x.Not.Is", "x.Not.Is"},
          {"x.ByVal!Step", "x.ByVal.Step"},
          {"x.Set", "x.Set"},
          {"x.let.Private(1)!static", "x.let.Private(1).Static"},
          {"x.End If", "x.", "End If"},
          {"x.On Error", "x.", "On Error"},
          {"x.\"s\"", "x.", "\"s\""},
          {"Type", "", "Type"},
          {"To.x", "", "To"},
          {"f(1)(2)(3)", "f(1)(2)(3)"},
          {"d(k)(0)(i).x", "d(k)(0)(i).x"},
          {"a(1)(2)(3)", "a[1](2)(3)"},
          {"arr(1)", "arr(1)"},
          {"Arr(1)", "Arr[1]"},
          {"f(a", "f(a"},
          {"a(1", "a[1]"},
          {"a(i,  j)", "a[i][j]"},
          {"a(\"x, y\")", "a[\"x][y\"]"},
          {"1", "", "1"},
          {"(x)", "", "("},
          {"Then", "", "Then"},
          {"", ""},
      },
      glb, Reader::kName);
}

// A list that the end of the line cuts off is a fault of the line until it
// is prepared anew; a list closed, or an unclosed group, is none.
TEST(Names, RememberAnUnclosedListAsAFaultOfTheLine) {
  TExpressionLine l;
  l.names.addGlobalName("a");
  for (const char* input : {"f(a", "g(1, f(2)", "a(1", "f(1)(2"}) {
    l.line.parseLine(input);
    l.expr.getExpression();
    EXPECT_TRUE(l.line.hasFault()) << input;
  }
  for (const char* input : {"f(a)", "(a + b", "x(1)(2)", ""}) {
    l.line.parseLine(input);
    l.expr.getExpression();
    EXPECT_FALSE(l.line.hasFault()) << input;
  }
  l.line.parseLine("f(a");
  l.expr.getExpression();
  l.line.parseLine("f(a");
  EXPECT_FALSE(l.line.hasFault());
}

TEST(Names, LeadingDotWithoutWithBlockStaysAsWritten) {
  TPelmoraGlb glb;
  expectCases({{".Name", ".Name"}, {".a.b", ".a.b"}}, glb, Reader::kName);
  glb.addWithName("ws");
  glb.addWithName("cell");
  expectCases({{".Value", "cell.Value"}}, glb, Reader::kName);
}

// The line remembers a leading-dot member that no With object goes in front
// of, wherever it is read, until it is prepared anew.
TEST(Names, LineRemembersAMemberOutsideAnyWithBlock) {
  struct Case {
    std::string input;
    Reader reader;
    bool outside;
  };
  const Case cases[] = {
      {"x + f(.a)", Reader::kExpression, true},
      {"(1, .b)", Reader::kParentheses, true},
      {".c", Reader::kName, true},
      {"x.d + e", Reader::kExpression, false},
  };
  TExpressionLine t;
  for (const Case& c : cases) {
    t.line.parseLine(c.input);
    read(t.expr, c.reader);
    EXPECT_EQ(t.line.hasFault(), c.outside) << c.input;
  }
  t.names.addWithName(".Range(1)");  // a With on a member outside any block
  t.line.parseLine(".Value");
  EXPECT_EQ(t.expr.getName(), ".Range(1).Value");
  EXPECT_TRUE(t.line.hasFault());
  t.names.addWithName("ws");
  t.line.parseLine(".Value + .Count");
  EXPECT_EQ(t.expr.getExpression(), "ws.Value + ws.Count");
  EXPECT_FALSE(t.line.hasFault());
}

TEST(BalancedParentheses, CopiesTheGroup) {
  TPelmoraGlb glb;
  glb.addGlobalName("a");
  expectCases(
      {
          {"(a(1) + 2)", "(a[1] + 2)"},
          {"((1), 2)", "((1),2)"},
          {"(f(1, 2))", "(f(1, 2))"},
          {"(2 ^ 3)", "(2 BUG exp() 3)"},
          {"(1 To 10)", "(1To10)"},
          {"(0 To n - 1, 5)", "(0Ton - 1,5)"},
          {"()", "()"},
          {"(a", "(a"},
          {"(1 - \"a-b\")", "(1 - \"a-b\")"},
          {"(1) + 2", "(1)", "+"},
          {"(x.To To a.Type)", "(x.ToToa.Type)"},
          {"(a())", "(a)"},
      },
      glb, Reader::kParentheses);
  glb.addWithName("ws");
  expectCases({{"(.x, 2)", "(ws.x,2)"}, {"(.Step)", "(ws.Step)"}}, glb, Reader::kParentheses);
}

// Look-ahead counting: getPeekCount is the running total of the line; the
// limit holds only for the looks between two tokens taken.
std::string chain(const std::string& operand, int count) {
  std::string text = operand;
  for (int i = 1; i < count; ++i) text += " + " + operand;
  return text;
}

TEST(LookAhead, GetNameOfAPlainIdentifierPeeksFourTimes) {
  TExpressionLine t;
  t.line.parseLine("x");
  EXPECT_EQ(t.expr.getName(), "x");
  EXPECT_EQ(t.line.getPeekCount(), 4);
}

TEST(LookAhead, ExpressionCostsPerOperand) {
  struct Case {
    std::string input;
    int peeks;
  };
  const Case cases[] = {
      {"x", 14},           {"1", 10},           {"x + y", 27},
      {chain("x", 76), 989}, {chain("1", 111), 1000},
  };
  TExpressionLine t;
  for (const Case& c : cases) {
    t.line.parseLine(c.input);
    t.expr.getExpression();
    EXPECT_EQ(t.line.getPeekCount(), c.peeks) << c.input.substr(0, 20);
  }
}

// The look-ahead limit counts the looks since the last token taken, so a
// long expression costs many more look-aheads than the limit and still reads.
TEST(LookAhead, LongChainsReadPastTheLimit) {
  for (const std::string& input : {chain("x", 77), chain("1", 112), chain("v", 300)}) {
    TExpressionLine t;
    t.line.parseLine(input);
    EXPECT_EQ(t.expr.getExpression(), input) << input.substr(0, 20);
    EXPECT_GT(t.line.getPeekCount(), TPelmoraLine::kPeekLimit) << input.substr(0, 20);
    EXPECT_EQ(t.line.peek(), "");
  }
}

// Each parenthesis, Not, member and argument list is one level.
TEST(LookAhead, NestingUpToTheLimitReads) {
  const int limit = TPelmoraExpression::kMaxNesting;
  const std::string nested = std::string(limit, '(') + "1" + std::string(limit, ')');
  TExpressionLine t;
  t.line.parseLine(nested);
  EXPECT_EQ(t.expr.getExpression(), nested);
  t.line.parseLine("(" + nested + ")");
  EXPECT_THROW(t.expr.getExpression(), TPelmoraLoopingException);
  // The levels of one line are counted afresh on the next.
  t.line.parseLine(nested);
  EXPECT_EQ(t.expr.getExpression(), nested);
}

TEST(LookAhead, DeepParenthesesEndInTheLoopingError) {
  const std::string input = std::string(300, '(') + "x" + std::string(300, ')');
  TExpressionLine t;
  t.line.parseLine(input);
  EXPECT_THROW(t.expr.getExpression(), TPelmoraLoopingException);
  t.line.parseLine(input);
  EXPECT_THROW(t.expr.getBalancedParentheses(), TPelmoraLoopingException);
  t.line.parseLine(std::string(300, 'f') + "(" + std::string(300, '('));
  EXPECT_THROW(t.expr.getName(), TPelmoraLoopingException);
  std::string nots;
  for (int i = 0; i < 600; ++i) nots += "Not ";
  t.line.parseLine(nots + "x");
  EXPECT_THROW(t.expr.getExpression(), TPelmoraLoopingException);
}

}  // namespace
