#include "PelmoraVBLexer.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <string_view>

#include "AsciiText.h"

namespace {

// Lower-case and sorted for binary search.
constexpr std::string_view kKeywords[] = {
    "alias", "and", "as", "base", "binary", "boolean", "byref", "byte", "byval", "call",
    "case", "compare", "const", "currency", "date", "declare", "dim", "do", "double",
    "each", "else", "elseif", "empty", "end", "enum", "eqv", "erase", "error", "event",
    "exit", "explicit", "false", "for", "friend", "function", "get", "global", "gosub",
    "goto", "if", "imp", "implements", "in", "integer", "is", "let", "lib", "like",
    "long", "loop", "lset", "me", "mod", "new", "next", "not", "nothing", "null",
    "object", "on", "option", "optional", "or", "paramarray", "preserve", "private",
    "property", "public", "raiseevent", "redim", "resume", "return", "rset", "select",
    "set", "single", "static", "step", "stop", "string", "sub", "then", "to", "true",
    "type", "typeof", "until", "variant", "wend", "while", "with", "withevents", "xor",
};
static_assert(std::is_sorted(std::begin(kKeywords), std::end(kKeywords)));

bool isKeyword(std::string_view word) {
  return std::binary_search(std::begin(kKeywords), std::end(kKeywords), TAsciiText::lower(word));
}

bool isWordStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool isWordChar(unsigned char c) { return isWordStart(c) || std::isdigit(c); }

// Length of the number at the start of s: digits with an optional fraction and
// exponent, or &H / &O literals, each with an optional type character.
int numberLength(std::string_view s) {
  size_t i = 0;
  auto digits = [&](auto accept) {
    while (i < s.size() && accept(static_cast<unsigned char>(s[i]))) ++i;
  };
  if (s.size() > 1 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    i = 2;
    digits([](unsigned char c) { return std::isxdigit(c) != 0; });
  } else {
    digits([](unsigned char c) { return std::isdigit(c) != 0; });
    if (i < s.size() && s[i] == '.') {
      ++i;
      digits([](unsigned char c) { return std::isdigit(c) != 0; });
    }
    if (i + 1 < s.size() && (s[i] == 'E' || s[i] == 'e') &&
        (std::isdigit(static_cast<unsigned char>(s[i + 1])) || s[i + 1] == '-' || s[i + 1] == '+')) {
      i += 2;
      digits([](unsigned char c) { return std::isdigit(c) != 0; });
    }
  }
  if (i < s.size() && std::string_view("&!#@%").find(s[i]) != std::string_view::npos) ++i;
  return static_cast<int>(i);
}

// Length of the string literal at the start of s; "" inside is a quote.
int stringLength(std::string_view s) {
  size_t i = 1;
  while (i < s.size()) {
    if (s[i] == '"') {
      if (i + 1 < s.size() && s[i + 1] == '"') {
        i += 2;
        continue;
      }
      return static_cast<int>(i + 1);
    }
    ++i;
  }
  return static_cast<int>(s.size());
}

}  // namespace

TPelmoraVBLexer::TPelmoraVBLexer(QObject* parent) : QsciLexerCustom(parent) {}

const char* TPelmoraVBLexer::language() const { return "Visual Basic"; }

QString TPelmoraVBLexer::description(int style) const {
  switch (style) {
    case Default: return "Default";
    case Comment: return "Comment";
    case Keyword: return "Keyword";
    case String: return "String";
    case Number: return "Number";
    default: return {};
  }
}

QColor TPelmoraVBLexer::defaultColor(int style) const {
  switch (style) {
    case Comment: return QColor(0x00, 0x80, 0x00);
    case Keyword: return QColor(0x00, 0x00, 0x80);
    case String: return QColor(0xa3, 0x15, 0x15);
    case Number: return QColor(0x09, 0x86, 0x58);
    default: return QColor(0x00, 0x00, 0x00);
  }
}

void TPelmoraVBLexer::styleText(int start, int end) {
  QsciScintilla* ed = editor();
  if (!ed || end <= start) return;
  // Finish the last line so that no construct is cut in half.
  int line = 0;
  int index = 0;
  ed->lineIndexFromPosition(end, &line, &index);
  const long lineEnd = ed->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
  end = std::max(end, static_cast<int>(lineEnd));

  QByteArray text = ed->bytes(start, end);
  text.truncate(end - start);  // bytes() adds a terminating NUL
  startStyling(start);
  qsizetype from = 0;
  while (from < text.size()) {
    qsizetype eol = from;
    while (eol < text.size() && text[eol] != '\r' && text[eol] != '\n') ++eol;
    styleLine(text.mid(from, eol - from));
    qsizetype next = eol;
    while (next < text.size() && (text[next] == '\r' || text[next] == '\n')) ++next;
    if (next > eol) setStyling(static_cast<int>(next - eol), Default);
    from = next;
  }
}

void TPelmoraVBLexer::styleLine(const QByteArray& bytes) {
  const std::string_view line(bytes.constData(), static_cast<size_t>(bytes.size()));
  size_t i = 0;
  while (i < line.size()) {
    const std::string_view rest = line.substr(i);
    const auto c = static_cast<unsigned char>(rest[0]);
    int length = 1;
    int style = Default;
    if (c == '\'') {
      length = static_cast<int>(rest.size());
      style = Comment;
    } else if (c == '"') {
      length = stringLength(rest);
      style = String;
    } else if (std::isdigit(c) || (c == '&' && numberLength(rest) > 2)) {
      length = numberLength(rest);
      style = Number;
    } else if (isWordStart(c)) {
      size_t n = 1;
      while (n < rest.size() && isWordChar(static_cast<unsigned char>(rest[n]))) ++n;
      const std::string_view word = rest.substr(0, n);
      length = static_cast<int>(n);
      if (TAsciiText::lower(word) == "rem") {
        length = static_cast<int>(rest.size());
        style = Comment;
      } else if (isKeyword(word) && (i == 0 || line[i - 1] != '.')) {  // not a member
        style = Keyword;
      }
    }
    setStyling(length, style);
    i += static_cast<size_t>(length);
  }
}
