// One expression level (a whole expression, a parenthesised group, an
// argument) as VBA reads it. The translator's grammar follows VBA's
// precedence only among the arithmetic operators: in "a > 1 And b < 2" its
// And sees "1" and "b". The shape records the operands' kinds and the operators
// in source order while the text is read, then groups them by VBA's
// precedence to find where VBA computes something else than the JavaScript
// written: And on numbers, Mod on fractions, and so on.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "expr/PelmoraNoteCollector.h"
#include "expr/PelmoraOperators.h"
#include "expr/PelmoraValueKinds.h"

class TExpressionShape {
 public:
  void addOperand(TValueKind kind) { m_lstItems.push_back({TItemType::Operand, kind, {}, 0}); }
  // A binary operator token as the tokenizer gives it ("Mod", "\", "<>"),
  // or ":=".
  void addOperator(std::string_view token);
  // A Not; returns its place for closeNot.
  size_t addNot();
  // The Not at `place` is written as "!" in front of the items added since:
  // where VBA's Not takes another part, the result differs.
  void closeNot(size_t place);
  // Empty, for the next level.
  void clear() { m_lstItems.clear(); }

  // Groups the level, gives its notes to `notes` (comparisons of text only
  // under Option Compare Text) and returns the kind of its value.
  TValueKind finish(TPelmoraNoteCollector& notes, bool compareText);

 private:
  enum class TItemType : uint8_t { Operand, Operator, Not };
  struct TItem {
    TItemType type;
    TValueKind kind;
    TOperator op;
    size_t scriptEnd = 0;  // of a Not: the end of the part its "!" takes
  };
  // A grouped value: its kind, and whether it is text joined by & from no
  // text, which the script's + may add instead.
  struct TValue {
    TValueKind kind = TValueKind::Unknown;
    bool isJoinOfNonText = false;
  };

  TValue parseBinary(int minPrecedence);
  TValue parseUnary();
  TValue combine(TOperator op, TValue left, TValue right);
  TValue combineNot(TValue operand);

  std::vector<TItem> m_lstItems;
  // While finishing.
  size_t m_iNext = 0;
  TPelmoraNoteCollector* m_pNotes = nullptr;
  bool m_bCompareText = false;
};
