// The expression translator: the VBA expression at the token cursor of a
// line becomes JavaScript text. No tree is built: token texts are glued
// together in source order with rewritten operators, and arithmetic is
// regrouped where VBA groups it otherwise.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "expr/PelmoraArithmeticChain.h"
#include "expr/PelmoraCallArguments.h"
#include "expr/PelmoraExpressionShape.h"
#include "expr/PelmoraGlb.h"
#include "expr/PelmoraNoteCollector.h"
#include "expr/PelmoraValueKinds.h"

struct TClassMember;
#include "lexer/PelmoraLine.h"

class TPelmoraExpression {
 public:
  // Constructs (parentheses, Not, members, argument lists) open at once
  // before a line is refused as illegal input.
  static constexpr int kMaxNesting = 256;

  // Reads the tokens of `line`; array and With names come from `names`.
  // With `notes`, what VBA computes otherwise than the text written is noted
  // there; the text is the same either way.
  // With `exact` (which needs `notes`), operators and literals whose
  // JavaScript means something else are written in VBA's meaning.
  TPelmoraExpression(TPelmoraLine& line, const TPelmoraGlb& names,
                     TPelmoraNoteCollector* notes = nullptr, bool exact = false)
      : m_oLine(line), m_oNames(names), m_pNotes(notes), m_bExact(exact && notes) {}

  // One expression, with an optional named-argument marker ":=".
  std::string getExpression();
  // A name with its argument lists, array subscripts and members.
  std::string getName();
  // A parenthesised group copied token by token, names translated. With
  // `markTo`, each To keyword of the group is written as kMarkedTo.
  std::string getBalancedParentheses(bool markTo = false);
  // What the notes know of the value of the expression read last; Unknown
  // without notes.
  TValueKind getLastKind() const { return m_oLastKind; }
  // Exact mode: the parameter the expression read last named ("Title" of
  // Title:="Report"), once; empty when it named none.
  std::string takeArgumentName() { return std::exchange(m_sArgumentName, {}); }
  // The arguments of a call of `callee` as written: in exact mode placed
  // by the parameters of a procedure of the module or of the runtime.
  std::string writeArguments(const std::string& callee, std::vector<TArgument> arguments) const;

 private:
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

  // The chain of the sum being read, for the lifetime of the scope; chains
  // are kept for reuse, one per sum open at once.
  class TChainScope {
   public:
    explicit TChainScope(TPelmoraExpression& owner);
    ~TChainScope() { --m_oOwner.m_iChainDepth; }
    TChainScope(const TChainScope&) = delete;
    TChainScope& operator=(const TChainScope&) = delete;
    TArithmeticChain& chain() { return m_oChain; }

   private:
    TPelmoraExpression& m_oOwner;
    TArithmeticChain& m_oChain;
  };

  // The grammar's levels, loosest binding first.
  std::string getSum();
  std::string getNotPrefix();
  std::string getComparison();
  std::string getLogical();
  std::string getSigned();
  std::string getPower();
  std::string getFactor();
  std::string getTypeOf();
  static std::string setParentheses(const std::string& text);

  // The shape of each expression level being read, innermost last, for the
  // notes (PelmoraExpressionNotes.cpp). A level left by an error is dropped.
  // Without notes nothing is recorded.
  class TShapeLevel {
   public:
    explicit TShapeLevel(TPelmoraExpression& owner);
    ~TShapeLevel();
    TShapeLevel(const TShapeLevel&) = delete;
    TShapeLevel& operator=(const TShapeLevel&) = delete;
    // The level is read: its notes are given and its kind is kept; in
    // exact mode `text` becomes the level's JavaScript in VBA's meaning.
    void finish(std::string& text);

   private:
    TPelmoraExpression& m_oOwner;
    bool m_bOpen = false;
  };
  void recordOperand(TValueKind kind, std::string_view text = {});
  void recordSign(std::string_view sign);
  void recordNameOperand(const std::string& text);
  void recordNumberOperand(const std::string& text);
  // A literal of another kind, a keyword or a token out of place; returns
  // its text as written (a date literal is the runtime's in exact mode).
  std::string recordOtherOperand(TTokenType type, std::string text);
  // Eqv and Imp, operators the exact writer reads; "Eqv" or "Imp" spelt so.
  bool isExactOnlyOperator(std::string_view token) const;
  static std::string_view canonicalOperator(std::string_view token);
  void recordOperator(std::string_view token);
  // A Not, and later the end of the part its "!" takes; the place given
  // by recordNot goes to closeNot.
  size_t recordNot();
  void closeNot(size_t place);
  void note(TNoteKind kind, std::string_view detail = {});

  // A name; right after a "." a keyword that is one word counts as one.
  std::string getName(bool iAfterDot);
  std::string builtinSpelling(std::string name) const;
  static std::string withTextCompare(const std::string& function, std::string list);
  // The procedure of the module or of the runtime a call of `name` reaches;
  // `moduleProcedure` tells which.
  const TProcedureSignature* calleeOf(const std::string& name, bool& moduleProcedure) const;
  bool isModuleProcedure(const std::string& name) const;
  // Argument lists and subscripts.
  std::string getExpressionList();
  // An argument list read argument by argument, in exact mode.
  std::string getCallList(const std::string& callee);
  static std::string setBrackets(const std::string& text);
  // Exact mode: "(f(i), j)" becomes "[f(i)][j]", whatever the indexes hold.
  static std::string subscripts(std::string_view list);
  // "." and the member name, the innermost With object in front; the line
  // remembers a member that has none.
  std::string getWithMember();

  // Names inside a class module (PelmoraClassReferences.cpp).
  std::string classReference(const std::string& name);
  std::string memberOfMe();
  std::string memberReference(const TClassMember* member, const std::string& name);

  // Names of the other modules of a project (PelmoraProjectReferences.cpp).
  std::string projectReference(const std::string& name);
  // "Util.Swap": a procedure of another standard module, named with it.
  const TProcedureSignature* qualifiedProcedure(const std::string& name) const;

  TPelmoraLine& m_oLine;
  const TPelmoraGlb& m_oNames;
  int m_iNesting = 0;
  TPelmoraNoteCollector* m_pNotes;
  const bool m_bExact;
  // Kept for reuse: the levels open are the first m_iShapeDepth.
  std::vector<TExpressionShape> m_lstShapes;
  size_t m_iShapeDepth = 0;
  TValueKind m_oLastKind = TValueKind::Unknown;
  // For the arithmetic chain: the shape of the text the Not level returned
  // last, and the units of the logical level's.
  TPartShape m_oPart;
  TUnits m_oLogicalUnits;
  std::deque<TArithmeticChain> m_lstChains;  // the first m_iChainDepth in use
  size_t m_iChainDepth = 0;
  // The name read last is a procedure of the class that VBA calls without
  // an argument list.
  bool m_bBareProcedure = false;
  std::string m_sArgumentName;  // exact mode: see takeArgumentName
};
