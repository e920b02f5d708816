#include "lexer/PelmoraWords.h"

#include "base/PelmoraText.h"
#include "lexer/PelmoraRegExCls.h"

namespace {

bool isAsciiWordChar(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the match at the front of the text, 0 for none.
size_t frontMatch(const TPelmoraREgExCls& pattern, std::string_view text) {
  TPelmoraMatch m;
  return pattern.search(text, m) ? m.length() : 0;
}

}  // namespace

size_t wordLength(std::string_view text) {
  size_t ascii = 0;
  while (ascii < text.size() && isAsciiWordChar(static_cast<unsigned char>(text[ascii]))) ++ascii;
  if (ascii == text.size() || static_cast<unsigned char>(text[ascii]) < 0x80) return ascii;
  static const TPelmoraREgExCls kWordChars(R"([\p{L}\p{N}_]+)", "", {.anchored = true});
  return ascii + frontMatch(kWordChars, text.substr(ascii));
}

bool isWordCharAt(std::string_view text, size_t pos) {
  if (pos >= text.size()) return false;
  // Exactly one character: the matcher must never see a cut one.
  return wordLength(text.substr(pos, utf8Length(static_cast<unsigned char>(text[pos])))) > 0;
}

bool isWordCharBefore(std::string_view text, size_t pos) {
  if (pos == 0 || pos > text.size()) return false;
  size_t start = pos - 1;
  while (start > 0 && isContinuationByte(static_cast<unsigned char>(text[start]))) --start;
  return wordLength(text.substr(start, pos - start)) == pos - start;
}

bool isWord(std::string_view text) {
  static const TPelmoraREgExCls kWord(R"(\p{L}[\p{L}\p{N}_]*)", "", {.anchored = true});
  return !text.empty() && frontMatch(kWord, text) == text.size();
}
