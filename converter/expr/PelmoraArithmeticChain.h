// Parts joined by VBA's arithmetic operators, written so that the script
// groups them as VBA does. The grammar reads + - * / \ Mod & more loosely
// than the comparisons and And, Or, Xor, in source order; VBA binds * and /
// tighter than \, \ than Mod, Mod than + and -, and those than &, while the
// script puts % and / with *, and & is written +.
//
// A part is what the grammar reads between two arithmetic operators. Its
// units are the texts between its top-level comparison and And, Or, Xor
// operators (a Not or a Like call with its operands is one unit). Units
// joined by arithmetic operators make a segment: a part of several units
// ends one segment with its first unit and starts the next with its last,
// and its middle is copied. Each segment is grouped by VBA's precedence and
// a right operand is put in parentheses where the script would otherwise
// take it apart. A segment that holds one Like call whose operands take the
// arithmetic next to them is written as one Like call of the two sides.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "expr/PelmoraOperators.h"

// Where the units of a text lie.
struct TUnits {
  size_t firstEnd = 0;   // the end of the first unit
  size_t lastStart = 0;  // the start of the last unit
  bool many = false;     // more than one unit
};

// A part's first Like call, at the front of the part: where its operands
// lie in the call's text, and whether each is one unit.
struct TLikeCall {
  bool present = false;
  bool many = false;  // a second Like took the first as its operand
  bool leftOneUnit = false;
  bool rightOneUnit = false;
  size_t leftStart = 0;
  size_t leftLength = 0;
  size_t rightStart = 0;
  size_t rightLength = 0;
};

struct TPartShape {
  TUnits units;
  TLikeCall like;
};

class TArithmeticChain {
 public:
  // Empty, for the next chain.
  void clear();
  // The first part, then each operator followed by its right part. A part
  // is `length` bytes of the text from `start` on; its units lie as `shape`
  // tells, counted from `start`.
  void addPart(size_t start, size_t length, const TPartShape& shape);
  void addOperator(std::string_view token);
  // `text` holds the parts and the operators, written for the script, in
  // source order. It is rewritten only where VBA groups otherwise.
  void regroup(std::string& text);

 private:
  struct TPart {
    size_t start;
    size_t length;
    TPartShape shape;
  };
  struct TUnit {
    size_t start;  // where the unit lies in the text
    size_t end;
    // What is written for it: the unit itself, or an operand of its Like call.
    size_t textStart;
    size_t textEnd;
    const TLikeCall* like;  // the unit is this Like call
    TOperator next;         // the operator after it in its segment
    uint8_t opens = 0;      // parentheses planned around it
    uint8_t closes = 0;
  };
  struct TSegment {
    size_t end;     // of its units
    size_t likeAt;  // the unit whose Like call takes the segment's arithmetic, if any
  };

  void splitIntoSegments();
  // The segment of units [first, end): true where it is written otherwise
  // than in source order.
  bool planSegment(size_t first, TSegment& segment);
  // Plans the parentheses of the units from `next` on while their operators
  // bind at least `minPrecedence`; returns the script's level of the top
  // operator, and leaves `next` on the group's last unit.
  int planGroup(size_t end, size_t& next, int minPrecedence);
  void plan(size_t first, size_t end);
  void writeSegment(std::string_view text, size_t first, const TSegment& segment,
                    std::string& out);
  void writeUnits(std::string_view text, size_t first, size_t end, std::string& out) const;

  std::vector<TPart> m_lstParts;
  std::vector<TOperator> m_lstOperators;
  std::vector<TUnit> m_lstUnits;
  std::vector<TSegment> m_lstSegments;
  bool m_bHasLike = false;
};
