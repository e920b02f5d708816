// One expression level (a whole expression, a parenthesised group, an
// argument) as VBA reads it. The translator's grammar follows VBA's
// precedence only among the arithmetic operators: in "a > 1 And b < 2" its
// And sees "1" and "b". The shape records the operands' kinds and the operators
// in source order while the text is read, then groups them by VBA's
// precedence to find where VBA computes something else than the JavaScript
// written: And on numbers, Mod on fractions, and so on.
//
// In exact mode the shape also holds each operand's JavaScript and writes
// the level itself: the same decision that gives a note in the default
// mode writes VBA's meaning instead (a runtime call, or the plain operator
// where the kinds make it exact), and gives no note.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "expr/PelmoraNoteCollector.h"
#include "expr/PelmoraOperators.h"
#include "expr/PelmoraValueKinds.h"

class TExpressionShape {
 public:
  // `text` is the operand's JavaScript, kept in exact mode only.
  void addOperand(TValueKind kind, std::string_view text = {}) {
    m_lstItems.push_back({TItemType::Operand, kind, {}, 0, std::string(text)});
  }
  // A binary operator token as the tokenizer gives it ("Mod", "\", "<>"),
  // or ":=".
  void addOperator(std::string_view token);
  // A sign in front of an operand ("-" or "+"); recorded in exact mode only.
  void addSign(std::string_view token);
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
  // The same, writing the level's JavaScript in VBA's meaning to `text`;
  // false (and nothing grouped) where the level is not a well-formed
  // sequence of operands and operators the exact writer knows.
  bool finishExact(TPelmoraNoteCollector& notes, bool compareText, std::string& text,
                   TValueKind& kind);

  // Exact mode: "left token right" written as a level's comparison is
  // written, for the comparisons a statement makes itself (each Case value
  // with the Select's). Empty for a token that is no comparison of VBA's.
  static std::string exactComparison(std::string_view token, TValueKind leftKind,
                                     std::string_view left, TValueKind rightKind,
                                     std::string_view right, bool compareText);

 private:
  enum class TItemType : uint8_t { Operand, Operator, Not, Sign };
  struct TItem {
    TItemType type;
    TValueKind kind;
    TOperator op;
    size_t scriptEnd = 0;  // of a Not: the end of the part its "!" takes
    std::string text;      // exact mode: an operand's JavaScript, an operator's token
  };
  // A grouped value: its kind, and whether it is text joined by & from no
  // text, which the script's + may add instead. In exact mode also its
  // JavaScript and how tightly that binds (kAtom for a name or a call).
  struct TValue {
    TValueKind kind = TValueKind::Unknown;
    bool isJoinOfNonText = false;
    std::string text;
    int jsPrecedence = kAtom;
    bool isConcatCall = false;  // exact mode: VBA.Concat(…), which takes more parts
  };
  static constexpr int kAtom = 100;
  static constexpr int kUnaryPrecedence = 14;

  bool isWellFormed() const;
  TValue parseBinary(int minPrecedence);
  TValue parseUnary();
  TValue combine(TOperator op, TValue left, TValue right, const std::string& token);
  TValue combineNot(TValue operand);
  TValue combineSign(const std::string& sign, TValue operand);
  static TValue infix(TValueKind kind, const TValue& left, std::string_view op,
                      const TValue& right, int jsPrecedence);
  static TValue runtimeCall(TValueKind kind, std::string_view name, const TValue& left,
                            const TValue& right, bool textFlag = false);

  std::vector<TItem> m_lstItems;
  // While finishing.
  size_t m_iNext = 0;
  TPelmoraNoteCollector* m_pNotes = nullptr;
  bool m_bCompareText = false;
  bool m_bExact = false;
};
