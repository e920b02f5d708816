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

constexpr size_t kNone = static_cast<size_t>(-1);

}  // namespace

void TArithmeticChain::clear() {
  m_lstParts.clear();
  m_lstOperators.clear();
  m_bHasLike = false;
}

void TArithmeticChain::addPart(size_t start, size_t length, const TPartShape& shape) {
  m_lstParts.push_back({start, length, shape});
  m_bHasLike = m_bHasLike || shape.like.present;
}

void TArithmeticChain::addOperator(std::string_view token) {
  m_lstOperators.push_back(operatorOf(token));
}

void TArithmeticChain::regroup(std::string& text) {
  // One operator alone groups alike in both languages.
  if (m_lstOperators.size() < 2 && !m_bHasLike) return;
  splitIntoSegments();
  bool changed = false;
  size_t first = 0;
  for (TSegment& segment : m_lstSegments) {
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
    const TLikeCall* like = part.shape.like.present ? &part.shape.like : nullptr;
    const size_t end = part.start + part.length;
    if (!units.many) {
      m_lstUnits.push_back({part.start, end, part.start, end, like, {}});
      continue;
    }
    const size_t firstEnd = part.start + units.firstEnd;
    const size_t lastStart = part.start + units.lastStart;
    m_lstUnits.push_back({part.start, firstEnd, part.start, firstEnd, like, {}});
    m_lstSegments.push_back({m_lstUnits.size(), kNone});
    m_lstUnits.push_back({lastStart, end, lastStart, end, nullptr, {}});
  }
  m_lstSegments.push_back({m_lstUnits.size(), kNone});
}

bool TArithmeticChain::planSegment(size_t first, TSegment& segment) {
  const size_t end = segment.end;
  if (end - first < 2) return false;
  size_t likeAt = kNone;
  for (size_t i = first; i < end; ++i) {
    if (!m_lstUnits[i].like) continue;
    if (likeAt != kNone) {  // two Like calls: neither takes the arithmetic
      likeAt = kNone;
      break;
    }
    likeAt = i;
  }
  // The Like call takes the arithmetic next to it only where the operand it
  // joins is one unit.
  if (likeAt != kNone) {
    const TLikeCall& like = *m_lstUnits[likeAt].like;
    if (!like.many && (likeAt == first || like.leftOneUnit) &&
        (likeAt + 1 == end || like.rightOneUnit)) {
      segment.likeAt = likeAt;
      return true;
    }
  }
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
  if (segment.likeAt == kNone) {
    writeUnits(text, first, segment.end, out);
    return;
  }
  // "Like(" left chain "," right chain ")", each chain grouped on its own.
  TUnit& call = m_lstUnits[segment.likeAt];
  const TLikeCall& like = *call.like;
  out += "Like(";
  call.textStart = call.start + like.leftStart;
  call.textEnd = call.textStart + like.leftLength;
  plan(first, segment.likeAt + 1);
  writeUnits(text, first, segment.likeAt + 1, out);
  out += ',';
  call.textStart = call.start + like.rightStart;
  call.textEnd = call.textStart + like.rightLength;
  plan(segment.likeAt, segment.end);
  writeUnits(text, segment.likeAt, segment.end, out);
  out += ')';
}

// Each unit with its parentheses, and the operator after it as the text has it.
void TArithmeticChain::writeUnits(std::string_view text, size_t first, size_t end,
                                  std::string& out) const {
  for (size_t i = first; i < end; ++i) {
    const TUnit& unit = m_lstUnits[i];
    out.append(unit.opens, '(');
    out += text.substr(unit.textStart, unit.textEnd - unit.textStart);
    out.append(unit.closes, ')');
    if (i + 1 < end) out += text.substr(unit.end, m_lstUnits[i + 1].start - unit.end);
  }
}
