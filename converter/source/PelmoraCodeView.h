// A source line beside its code view: the same bytes, except that every byte
// of a string literal, a bracketed reference and the comment reads "_".
// Patterns searched in the view find code only, at the positions the line
// has it, so a match in the view cuts the same span out of the line.
#pragma once

#include <string>
#include <string_view>

#include "lexer/PelmoraRegExCls.h"

class TCodeView {
 public:
  explicit TCodeView(std::string_view line);

  const std::string& text() const { return m_sText; }
  const std::string& view() const { return m_sView; }
  // The view without the comment, trimmed.
  std::string_view code() const;

  // The line and view with each match of the pattern in the view replaced,
  // in both alike.
  TCodeView replaced(const TPelmoraREgExCls& pattern, std::string_view replacement) const;
  // Sets the byte at a position of both.
  void setByte(size_t at, char c);

 private:
  TCodeView() = default;

  std::string m_sText;
  std::string m_sView;
  size_t m_iCommentStart = 0;  // the line's length when there is no comment
};
