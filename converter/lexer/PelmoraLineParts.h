// How a raw source line divides: runs of code, string literals, bracketed
// references, and the comment that ends it. Line preparation converts the
// parts; source preparation looks at the code alone.
//
// A comment begins at an apostrophe, or at the word Rem (any letter case)
// standing at the start of a statement: nothing but blanks before it, or a
// ":" and blanks. Neither counts inside a literal or a reference.
#pragma once

#include <string_view>

enum class TLinePartKind { Code, Literal, Reference, Comment };

struct TLinePart {
  TLinePartKind kind;
  // The part as written: a literal with its quotes, a reference with its
  // brackets, a comment with its apostrophe or Rem. A literal or reference
  // left open runs to the end of the line.
  std::string_view text;

  // The comment without its apostrophe or Rem.
  std::string_view commentText() const { return text.substr(text.front() == '\'' ? 1 : 3); }
};

class TLineParts {
 public:
  explicit TLineParts(std::string_view line) : m_sRest(line) {}

  // Takes the next part; false at the end of the line.
  bool next(TLinePart& part);

 private:
  size_t codeLength();

  std::string_view m_sRest;
  // Only blanks since the start of the line or since a ":" in the code.
  bool m_bStatementStart = true;
};
