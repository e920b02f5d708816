#include "source/PelmoraCodeView.h"

#include "base/PelmoraText.h"
#include "lexer/PelmoraLineParts.h"

TCodeView::TCodeView(std::string_view line)
    : m_sText(line), m_sView(line), m_iCommentStart(line.size()) {
  TLineParts parts(line);
  TLinePart part;
  while (parts.next(part)) {
    if (part.kind == TLinePartKind::Code) continue;
    const size_t at = static_cast<size_t>(part.text.data() - line.data());
    m_sView.replace(at, part.text.size(), part.text.size(), '_');
    if (part.kind == TLinePartKind::Comment) m_iCommentStart = at;
  }
}

std::string_view TCodeView::code() const {
  return trimView(std::string_view(m_sView).substr(0, m_iCommentStart));
}

TCodeView TCodeView::replaced(const TPelmoraREgExCls& pattern,
                              std::string_view replacement) const {
  TPelmoraMatch m;
  TCodeView out;
  size_t commentStart = std::string::npos;
  size_t pos = 0;
  // Copies the bytes up to `end` and finds the comment start among them.
  auto keep = [&](size_t end) {
    if (commentStart == std::string::npos && m_iCommentStart < end)
      commentStart = out.m_sView.size() + (m_iCommentStart > pos ? m_iCommentStart - pos : 0);
    out.m_sText.append(m_sText, pos, end - pos);
    out.m_sView.append(m_sView, pos, end - pos);
  };
  while (pos <= m_sView.size() && pattern.searchFrom(m_sView, pos, m)) {
    keep(m.start());
    out.m_sText.append(replacement);
    out.m_sView.append(replacement);
    pos = m.start() + m.length();
  }
  keep(m_sView.size());
  out.m_iCommentStart = commentStart == std::string::npos ? out.m_sView.size() : commentStart;
  return out;
}

void TCodeView::setByte(size_t at, char c) {
  m_sText.at(at) = c;
  m_sView.at(at) = c;
}
