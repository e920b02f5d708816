// Line preparation: comment, string literals, bracketed references and the
// canonical declaration words.
#include <array>

#include "base/PelmoraText.h"
#include "base/PelmoraTrace.h"
#include "lexer/PelmoraLine.h"
#include "lexer/PelmoraLineParts.h"
#include "lexer/PelmoraWords.h"
#include "pelmora/PelmoraException.h"

namespace {

// True when `word` stands at `pos` of `text` as a whole word.
bool wordAt(std::string_view text, size_t pos, std::string_view word) {
  if (pos > text.size() || text.substr(pos, word.size()) != word) return false;
  return !isWordCharBefore(text, pos) && !isWordCharAt(text, pos + word.size());
}

// The leading identifier-like word of a text.
std::string_view firstWord(std::string_view text) { return text.substr(0, wordLength(text)); }

// The first position from `from` on, outside the string literals of a
// prepared text, at which `holds` is true; npos if there is none.
template <typename Test>
size_t findOutsideStrings(std::string_view text, size_t from, Test holds) {
  bool inString = false;
  for (size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"')
      inString = true;
    else if (holds(i))
      return i;
  }
  return std::string_view::npos;
}

// Finds `word` as a whole word preceded by a blank, outside string literals,
// searching from `from`. Returns the position of the blank or npos.
size_t findKeyword(std::string_view text, size_t from, std::string_view word) {
  return findOutsideStrings(text, from,
                            [&](size_t i) { return text[i] == ' ' && wordAt(text, i + 1, word); });
}

constexpr std::array<std::string_view, 5> kVisibilityWords = {"Public", "Private", "Friend",
                                                              "Global", "Static"};

bool isVisibilityWord(std::string_view word) {
  for (std::string_view v : kVisibilityWords)
    if (word == v) return true;
  return false;
}

// Property procedures become functions: "Property Get Name" reads
// "Function GetName". Only at the start of the line or right after a leading
// visibility word. `propertyGet` tells whether "Property Get" was rewritten.
std::string rewriteProperty(std::string_view text, bool& propertyGet) {
  size_t at = 0;
  const std::string_view lead = firstWord(text);
  if (isVisibilityWord(lead)) at = text.size() - trimLeftView(text.substr(lead.size())).size();
  struct Rewrite {
    std::string_view from, to;
  };
  static constexpr Rewrite kRewrites[] = {{"Property Get ", "Function Get"},
                                          {"Property Let ", "Function Let"},
                                          {"Property Set ", "Function Set"}};
  for (size_t pos : {static_cast<size_t>(0), at}) {
    for (const Rewrite& r : kRewrites) {
      if (!text.substr(pos).starts_with(r.from)) continue;
      propertyGet = r.from == kRewrites[0].from;
      return std::string(text.substr(0, pos)) + std::string(r.to) +
             std::string(text.substr(pos + r.from.size()));
    }
    if (wordAt(text, pos, "End Property"))
      return std::string(text.substr(0, pos)) + "End Function" + std::string(text.substr(pos + 12));
  }
  return std::string(text);
}

// "x = 1: End Property" closes the procedure as "End Function" does: the
// phrase begins a statement after a ":" outside string literals. The two
// phrases have the same length.
void rewriteEndPropertyAfterColons(std::string& text) {
  static constexpr std::string_view kPhrase = "End Property";
  auto isColon = [&](size_t i) { return text[i] == ':'; };
  for (size_t colon = findOutsideStrings(text, 0, isColon); colon != std::string::npos;
       colon = findOutsideStrings(text, colon + 1, isColon)) {
    size_t at = colon + 1;
    while (at < text.size() && isBlank(text[at])) ++at;
    if (wordAt(text, at, kPhrase)) text.replace(at, kPhrase.size(), "End Function");
  }
}

// A leading visibility word gives way to the declaration keyword after it,
// or to "Dim" when there is none.
std::string rewriteVisibility(const std::string& text) {
  const std::string_view vis = firstWord(text);
  if (!isVisibilityWord(vis)) return text;
  const std::string_view after = std::string_view(text).substr(vis.size());
  const std::string_view next = trimLeftView(after);
  // Declarations and user types keep their own keyword.
  if (next.size() < after.size()) {
    for (std::string_view keyword : {std::string_view("Declare"), std::string_view("Type")})
      if (wordAt(next, 0, keyword)) return std::string(next);
  }
  static constexpr std::string_view kKeywords[] = {"Sub",   "Function", "Dim",
                                                   "Global", "Const",   "Declare"};
  for (std::string_view keyword : kKeywords) {
    const size_t at = findKeyword(after, 0, keyword);
    if (at != std::string_view::npos)
      return std::string(keyword) + std::string(after.substr(at + 1 + keyword.size()));
  }
  return "Dim" + std::string(after);
}

}  // namespace

TPelmoraLine& TPelmoraLine::parseLine(std::string_view iLine) {
  if (!isValidUtf8(iLine)) throw TPelmoraException("Input is not valid UTF-8");
  m_sOriginal.assign(iLine);
  m_bEndMarker = trimView(iLine) == kEndMarker;
  m_iPeekCount = 0;
  m_iPeeksWithoutProgress = 0;
  m_sComment.clear();
  m_oTokenType = TTokenType::None;
  m_sConverted.clear();
  m_iConvertedPos = 0;
  m_oScan.pos = std::string::npos;
  m_bAfterMemberDot = false;
  m_bMemberOutsideWith = false;

  TLineParts parts(iLine);
  TLinePart part;
  while (parts.next(part)) {
    switch (part.kind) {
      case TLinePartKind::Code:
        m_sConverted.append(part.text);
        break;
      case TLinePartKind::Literal:
        getString(part.text);
        break;
      case TLinePartKind::Reference:
        getBracketed(part.text);
        break;
      case TLinePartKind::Comment:
        m_sComment.assign(part.commentText());
        break;
    }
  }
  const std::string_view trimmed = trimView(m_sConverted);
  if (trimmed.size() != m_sConverted.size())
    m_sConverted.assign(std::string(trimmed));
  canonicalize(m_sConverted, m_bPropertyGet);
  return *this;
}

// A string literal in JavaScript form: backslashes doubled, a doubled quote
// becomes \". A literal left open at the end of the line is closed there.
void TPelmoraLine::getString(std::string_view text) {
  TTraceScope trace("TLine.getString");
  std::string literal = "\"";
  size_t i = 1;
  bool closed = false;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\\') {
      literal += "\\\\";
      ++i;
    } else if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
      literal += "\\\"";
      i += 2;
    } else if (c == '"') {
      literal += '"';
      ++i;
      closed = true;
      break;
    } else {
      literal += c;
      ++i;
    }
  }
  if (!closed) literal += '"';
  m_sConverted += literal;
  trace.exit(literal);
}

// A bracketed reference becomes a call of Range; "!" inside reads ".".
void TPelmoraLine::getBracketed(std::string_view text) {
  TTraceScope trace("TLine.getBracketed");
  std::string reference;
  size_t i = 1;
  while (i < text.size()) {
    const char c = text[i++];
    if (c == ']') break;
    reference += c == '!' ? '.' : c;
  }
  m_sConverted += "Range(\"" + reference + "\")";
  trace.exit(reference);
}

void TPelmoraLine::canonicalize(std::string& text, bool& propertyGet) {
  propertyGet = false;
  TTraceScope trace("TLine.canonicalize");
  // Only a line that begins with a visibility word or a property phrase
  // changes; the others are left in place.
  if (isVisibilityWord(firstWord(text)) || text.starts_with("Property ") ||
      text.starts_with("End Property"))
    text = rewriteVisibility(rewriteProperty(text, propertyGet));
  if (text.find("End Property") != std::string::npos) rewriteEndPropertyAfterColons(text);
  trace.exit(text);
}
