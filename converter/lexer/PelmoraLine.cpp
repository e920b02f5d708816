// The tokenizer: typed, converted tokens from the front of a prepared line.
#include "lexer/PelmoraLine.h"

#include <unordered_set>

#include "base/PelmoraText.h"
#include "base/PelmoraTrace.h"
#include "pelmora/PelmoraException.h"

namespace {
const std::string kEndMarkerText(TPelmoraLine::kEndMarker);
}  // namespace

std::string_view TPelmoraLine::remaining() const {
  return std::string_view(m_sConverted).substr(m_iConvertedPos);
}

void TPelmoraLine::consume(size_t length) {
  m_iConvertedPos = std::min(m_sConverted.size(), m_iConvertedPos + length);
}

std::string TPelmoraLine::getLine() const { return trim(remaining()); }

std::string TPelmoraLine::getLineFrom(size_t position) const {
  return trim(std::string_view(m_sConverted).substr(std::min(position, m_sConverted.size())));
}

std::string TPelmoraLine::getOriginal() const { return trim(m_sOriginal); }

const std::string* TPelmoraLine::canonicalKeyword(std::string_view text) {
  TTraceScope trace("TLine.toUpperCase");
  const std::string* canonical = TPelmoraTables::get().keyword(text);
  if (traceEnabled()) trace.exit(canonical ? *canonical : std::string(text));
  return canonical;
}

std::string TPelmoraLine::canonicalSpelling(std::string_view text) {
  const std::string* canonical = canonicalKeyword(text);
  return canonical ? *canonical : std::string(text);
}

std::string TPelmoraLine::getStr(std::string_view text) {
  TTraceScope trace("TLine.getStr");
  size_t i = 1;
  while (i + 1 < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
  return trace.exit(std::string(text.substr(0, std::min(i + 1, text.size()))));
}

namespace {

// The token text in its JavaScript form, by type.
std::string convertToken(TTokenType type, std::string_view matched, std::string_view rest) {
  if (type == TTokenType::Str) return TPelmoraLine::getStr(rest);
  std::string token(matched);
  if (type == TTokenType::Date) {
    token.front() = '"';
    token.back() = '"';
  } else if (type == TTokenType::Hex) {
    for (size_t at = token.find("&H"); at != std::string::npos; at = token.find("&H", at + 2))
      token.replace(at, 2, "0x");
  }
  if (token == "!") token = ".";
  return token;
}

// The type characters a token of this type may end in; a name's "$" is
// part of the name.
std::string_view typeSuffixes(TTokenType type) {
  switch (type) {
    case TTokenType::Id:
    case TTokenType::Num:
      return "%&!#@";
    case TTokenType::Hex:
      return "&^%";
    default:
      return "";
  }
}

// Drops the type character: "n%" reads n, "10&" reads 10, "&HFF%" reads
// 0xFF. Returns the character dropped, or 0.
char dropTypeSuffix(TTokenType type, std::string& token) {
  if (token.empty() || typeSuffixes(type).find(token.back()) == std::string_view::npos) return 0;
  const char last = token.back();
  token.pop_back();
  return last;
}

// Words a name cannot be in the script: a name spelt so gets a "_" appended.
bool isReservedInScript(std::string_view word) {
  // All are lower case and short; most names fail this before the lookup.
  if (word.size() < 2 || word.size() > 10 || word[0] < 'a' || word[0] > 'y') return false;
  static const std::unordered_set<std::string_view> kReserved = {
      "this",     "var",       "class",     "delete",  "default",    "export",  "extends",
      "import",   "in",        "instanceof", "super",  "switch",     "throw",   "try",
      "typeof",   "void",      "yield",     "catch",   "finally",    "continue", "break",
      "await",    "enum",      "implements", "interface", "package", "private", "protected",
      "public",   "static",    "let",       "new",     "function",   "return",  "case",
      "do",       "else",      "for",       "if",      "while",      "with",    "const",
      "null",     "true",      "false",     "debugger", "arguments", "eval"};
  return kReserved.contains(word);
}

}  // namespace

// The first entry, from `fromEntry` on, whose pattern matches at the start of
// the remaining text; only the entries that can begin with its first byte
// are tried. The empty text is the "END" entry's.
size_t TPelmoraLine::matchEntry(size_t fromEntry, size_t& length) {
  const TPelmoraTables& tables = TPelmoraTables::get();
  const std::string_view rest = remaining();
  length = 0;
  if (rest.empty()) return tables.lstTokenPatterns.size() - 1;
  for (const uint8_t entry : tables.candidates(static_cast<unsigned char>(rest.front()))) {
    if (entry < fromEntry) continue;
    const TPelmoraREgExCls& pattern = *tables.lstAnchoredTokenPatterns[entry];
    try {
      if (!pattern.search(rest, m_oMatch)) continue;
    } catch (const std::exception&) {
      throw TPelmoraException("Parsing Error by the pattern: " + pattern.pattern(), -1,
                              std::string(rest));
    }
    length = m_oMatch.length();
    return entry;
  }
  throw TPelmoraException("Unknown Token, can't parse: " + std::string(rest));
}

// Finds the token at the current position: words of type "TOSS" are thrown
// away (the scan goes on with the entries after theirs), the rest converted
// by type. The result is kept for the look-aheads that follow.
void TPelmoraLine::scanToken() {
  const TPelmoraTables& tables = TPelmoraTables::get();
  const size_t start = m_iConvertedPos;
  m_oScan.pos = std::string::npos;
  size_t fromEntry = 0;
  while (true) {
    size_t length = 0;
    const size_t entry = matchEntry(fromEntry, length);
    const TTokenType type = tables.lstTokenTypes[entry];
    if (type == TTokenType::Toss) {
      // After "." the word is a member's name, read by the entries after.
      if (!m_bAfterMemberDot) {
        if (traceEnabled()) traceMatch(entry, length);
        consume(length);
        skipBlanks();
      }
      fromEntry = entry + 1;
      continue;
    }
    if (traceEnabled()) traceMatch(entry, length);
    const TPelmoraREgExCls& pattern = *tables.lstTokenPatterns[entry];
    const std::string_view rest = remaining();
    try {
      m_oScan.token = convertToken(type, rest.substr(0, length), rest);
    } catch (const std::exception&) {
      throw TPelmoraException("Parsing Error by the pattern: " + pattern.pattern(), -1,
                              std::string(rest));
    }
    m_oScan.type = type;
    m_oScan.tokenPos = m_iConvertedPos;
    m_oScan.length = m_oScan.token.size();
    m_oScan.hasResult = false;
    m_oScan.pos = start;
    return;
  }
}

void TPelmoraLine::traceMatch(size_t entry, size_t length) const {
  const TPelmoraREgExCls& pattern = *TPelmoraTables::get().lstTokenPatterns[entry];
  const std::string_view rest = remaining();
  traceLine("Line.getToken -> Token: " + std::string(rest.substr(0, length)) +
            "; TokenType: " + pattern.value() + "; with Pattern:" + pattern.pattern() +
            "; Converted: " + std::string(rest));
}

void TPelmoraLine::skipBlanks() {
  while (m_iConvertedPos < m_sConverted.size() && isBlank(m_sConverted[m_iConvertedPos]))
    ++m_iConvertedPos;
}

const std::string& TPelmoraLine::getToken(bool iAdvance) {
  TTraceScope trace("TLine.getToken");
  if (m_bEndMarker) return trace.exit(kEndMarkerText);
  skipBlanks();
  if (m_oScan.pos != m_iConvertedPos || traceEnabled()) {
    scanToken();
    m_bTokenFromScan = false;
  }
  m_iConvertedPos = m_oScan.tokenPos;
  m_oTokenType = m_oScan.type;
  if (iAdvance) {
    // Every conversion keeps the length of the text it replaces.
    consume(m_oScan.length);
    if (m_oScan.length > 0) m_iPeeksWithoutProgress = 0;
    if (traceEnabled()) traceLine(" - Advance Converted: " + std::string(remaining()));
  }
  if (!m_bTokenFromScan) {
    // The scan's token is not needed again: the next scan makes a new one.
    m_sToken = std::move(m_oScan.token);
    m_cTypeCharacter = dropTypeSuffix(m_oScan.type, m_sToken);
    m_bTokenFromScan = true;
  }
  if (!m_oScan.hasResult || traceEnabled()) {
    m_oScan.keyword = canonicalKeyword(m_sToken);
    if (m_oScan.type == TTokenType::Id && !m_oScan.keyword && !m_bAfterMemberDot &&
        isReservedInScript(m_sToken)) {
      m_oScan.renamed = m_sToken + '_';
      m_oScan.keyword = &m_oScan.renamed;
    }
    m_oScan.hasResult = true;
  }
  const std::string& result = m_oScan.keyword ? *m_oScan.keyword : m_sToken;
  if (iAdvance) {
    const bool oneCharacter = result.size() == 1;
    m_bAfterMemberDot = oneCharacter && result[0] == '.';
    if (oneCharacter && result[0] == ':') m_bColonTaken = true;
  }
  return trace.exit(result);
}

void TPelmoraLine::readNextAsMember() {
  m_bAfterMemberDot = true;
  m_oScan.hasResult = false;
}

const std::string& TPelmoraLine::peek() {
  if (m_bEndMarker) return kEndMarkerText;
  ++m_iPeekCount;
  if (++m_iPeeksWithoutProgress > kPeekLimit) throw TPelmoraLoopingException(m_sOriginal);
  return getToken(false);
}

std::string TPelmoraLine::getRest() {
  TTraceScope trace("TLine.getRest");
  std::string result;
  while (!peek().empty() && !atEnd()) result += fixOperators(getToken(true));
  return trace.exit(std::move(result));
}
