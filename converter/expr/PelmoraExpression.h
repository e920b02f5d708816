// The expression translator: the VBA expression at the token cursor of a
// line becomes JavaScript text. No tree is built: token texts are glued
// together in source order with rewritten operators.
#pragma once

#include <string>
#include <vector>

#include "expr/PelmoraGlb.h"
#include "lexer/PelmoraLine.h"

class TPelmoraExpression {
 public:
  // Constructs (parentheses, Not, ^, members, argument lists) open at once
  // before a line is refused as illegal input.
  static constexpr int kMaxNesting = 256;

  // Reads the tokens of `line`; array and With names come from `names`.
  TPelmoraExpression(TPelmoraLine& line, const TPelmoraGlb& names)
      : m_oLine(line), m_oNames(names) {}

  // One expression, with an optional named-argument marker ":=".
  std::string getExpression();
  // A name with its argument lists, array subscripts and members.
  std::string getName();
  // A parenthesised group copied token by token, names translated. With
  // `markTo`, each To keyword of the group is written as kMarkedTo.
  std::string getBalancedParentheses(bool markTo = false);

 private:
  using TLevel = std::string (TPelmoraExpression::*)();

  // One open construct for the lifetime of the scope; past kMaxNesting the
  // line is refused with TPelmoraLoopingException, so that no line can
  // recurse without bound.
  class TNesting {
   public:
    explicit TNesting(TPelmoraExpression& owner);
    ~TNesting() { --m_oOwner.m_iNesting; }
    TNesting(const TNesting&) = delete;
    TNesting& operator=(const TNesting&) = delete;

   private:
    TPelmoraExpression& m_oOwner;
  };

  // The grammar's levels, loosest binding first.
  std::string getSum();
  std::string getNotPrefix();
  std::string getComparison();
  std::string getLogical();
  std::string getSigned();
  std::string getPower();
  std::string getFactor();
  std::string getOperatorChain(const char* traceName, const std::vector<std::string>& operators,
                               TLevel operand);
  static std::string setParentheses(const std::string& text);

  // A name; right after a "." a keyword that is one word counts as one.
  std::string getName(bool iAfterDot);
  // Argument lists and subscripts.
  std::string getExpressionList();
  static std::string setBrackets(const std::string& text);
  // "." and the member name, the innermost With object in front.
  std::string getWithMember();

  TPelmoraLine& m_oLine;
  const TPelmoraGlb& m_oNames;
  int m_iNesting = 0;
};
