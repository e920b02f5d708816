#include "lexer/PelmoraLineParts.h"

#include "base/PelmoraText.h"

namespace {

// A literal ends at the first double quote that is not doubled.
size_t literalLength(std::string_view text) {
  size_t i = 1;
  while (i < text.size()) {
    if (text[i] != '"') {
      ++i;
    } else if (i + 1 < text.size() && text[i + 1] == '"') {
      i += 2;
    } else {
      return i + 1;
    }
  }
  return text.size();
}

size_t referenceLength(std::string_view text) {
  const size_t close = text.find(']', 1);
  return close == std::string_view::npos ? text.size() : close + 1;
}

// "Rem" in any ASCII letter case, then a blank or the end of the line.
bool startsWithRem(std::string_view text) {
  return text.size() >= 3 && (text[0] | 0x20) == 'r' && (text[1] | 0x20) == 'e' &&
         (text[2] | 0x20) == 'm' && (text.size() == 3 || isBlank(text[3]));
}

}  // namespace

// Code runs up to the next character that may open another part.
size_t TLineParts::codeLength() {
  const size_t n = m_sRest.size();
  for (size_t i = 0; i < n; ++i) {
    const char c = m_sRest[i];
    if (i > 0 && (c == '\'' || c == '"' || c == '[')) return i;
    if (c == ':') {
      m_bStatementStart = true;
    } else if (m_bStatementStart && !isBlank(c)) {
      if (i > 0 && startsWithRem(m_sRest.substr(i))) return i;
      m_bStatementStart = false;
    }
  }
  return n;
}

bool TLineParts::next(TLinePart& part) {
  if (m_sRest.empty()) return false;
  const char c = m_sRest.front();
  size_t length = 0;
  if (c == '\'' || (m_bStatementStart && startsWithRem(m_sRest))) {
    part.kind = TLinePartKind::Comment;
    length = m_sRest.size();
  } else if (c == '"') {
    part.kind = TLinePartKind::Literal;
    length = literalLength(m_sRest);
    m_bStatementStart = false;
  } else if (c == '[') {
    part.kind = TLinePartKind::Reference;
    length = referenceLength(m_sRest);
    m_bStatementStart = false;
  } else {
    part.kind = TLinePartKind::Code;
    length = codeLength();
  }
  part.text = m_sRest.substr(0, length);
  m_sRest.remove_prefix(length);
  return true;
}
