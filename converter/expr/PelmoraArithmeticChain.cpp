#include "expr/PelmoraArithmeticChain.h"

namespace {

// How tightly the script binds: * / % above + -, a unit above both.
constexpr int kUnitLevel = 3;

int scriptLevel(TOperator op) {
  switch (op) {
    case TOperator::Multiply:
    case TOperator::Divide:
    case TOperator::IntegerDivide:
    case TOperator::Mod: return 2;
    default: return 1;
  }
}

}  // namespace

void TArithmeticChain::clear() {
  m_lstParts.clear();
  m_lstOperators.clear();
}

void TArithmeticChain::addPart(size_t start, size_t length, const TPartShape& shape) {
  m_lstParts.push_back({start, length, shape});
}

void TArithmeticChain::addOperator(std::string_view token) {
  m_lstOperators.push_back(operatorOf(token));
}

void TArithmeticChain::regroup(std::string& text) {
  // One operator alone groups alike in both languages.
  if (m_lstOperators.size() < 2) return;
  splitIntoSegments();
  bool changed = false;
  size_t first = 0;
  for (const TSegment& segment : m_lstSegments) {
    changed |= planSegment(first, segment);
    first = segment.end;
  }
  if (!changed) return;
  std::string out;
  out.reserve(text.size() + 16);
  first = 0;
  for (const TSegment& segment : m_lstSegments) {
    writeSegment(text, first, segment, out);
    // A part's middle, between the segments it ends and starts.
    if (segment.end < m_lstUnits.size())
      out.append(text, m_lstUnits[segment.end - 1].end,
                 m_lstUnits[segment.end].start - m_lstUnits[segment.end - 1].end);
    first = segment.end;
  }
  text = std::move(out);
}

// A part of one unit joins the segment; one of several ends it with its
// first unit and starts the next with its last.
void TArithmeticChain::splitIntoSegments() {
  m_lstUnits.clear();
  m_lstSegments.clear();
  for (size_t i = 0; i < m_lstParts.size(); ++i) {
    if (i > 0) m_lstUnits.back().next = m_lstOperators[i - 1];
    const TPart& part = m_lstParts[i];
    const TUnits& units = part.shape.units;
    const size_t end = part.start + part.length;
    if (!units.many) {
      m_lstUnits.push_back({part.start, end, {}});
      continue;
    }
    const size_t firstEnd = part.start + units.firstEnd;
    const size_t lastStart = part.start + units.lastStart;
    m_lstUnits.push_back({part.start, firstEnd, {}});
    m_lstSegments.push_back({m_lstUnits.size()});
    m_lstUnits.push_back({lastStart, end, {}});
  }
  m_lstSegments.push_back({m_lstUnits.size()});
}

bool TArithmeticChain::planSegment(size_t first, const TSegment& segment) {
  const size_t end = segment.end;
  if (end - first < 2) return false;
  plan(first, end);
  for (size_t i = first; i < end; ++i)
    if (m_lstUnits[i].opens > 0) return true;
  return false;
}

void TArithmeticChain::plan(size_t first, size_t end) {
  for (size_t i = first; i < end; ++i) m_lstUnits[i].opens = m_lstUnits[i].closes = 0;
  size_t next = first;
  planGroup(end, next, 0);
}

// Left to right within one precedence, as both languages do; a right
// operand whose top operator the script binds no tighter than the operator
// before it goes in parentheses.
int TArithmeticChain::planGroup(size_t end, size_t& next, int minPrecedence) {
  int level = kUnitLevel;
  while (next + 1 < end && vbaPrecedence(m_lstUnits[next].next) >= minPrecedence) {
    const TOperator op = m_lstUnits[next].next;
    const size_t rightFirst = ++next;
    level = scriptLevel(op);
    if (planGroup(end, next, vbaPrecedence(op) + 1) <= level) {
      ++m_lstUnits[rightFirst].opens;
      ++m_lstUnits[next].closes;
    }
  }
  return level;
}

void TArithmeticChain::writeSegment(std::string_view text, size_t first, const TSegment& segment,
                                    std::string& out) {
  writeUnits(text, first, segment.end, out);
}

// Each unit with its parentheses, and the operator after it as the text has it.
void TArithmeticChain::writeUnits(std::string_view text, size_t first, size_t end,
                                  std::string& out) const {
  for (size_t i = first; i < end; ++i) {
    const TUnit& unit = m_lstUnits[i];
    out.append(unit.opens, '(');
    out += text.substr(unit.start, unit.end - unit.start);
    out.append(unit.closes, ')');
    if (i + 1 < end) out += text.substr(unit.end, m_lstUnits[i + 1].start - unit.end);
  }
}
