// The tokenizer: typed, converted tokens from the front of a prepared line.
#include "lexer/PelmoraLine.h"

#include <stdexcept>

#include "core/PelmoraException.h"
#include "core/PelmoraGlb.h"
#include "core/PelmoraText.h"
#include "core/PelmoraTrace.h"
#include "expr/PelmoraUtil.h"
#include "lexer/PelmoraTables.h"

TPelmoraLine::TPelmoraLine() = default;

TPelmoraLine::TPelmoraLine(TPelmoraGlb* iGlobalState) : m_oGlobalState(iGlobalState) {}

std::string_view TPelmoraLine::remaining() const {
  return std::string_view(m_sConverted).substr(m_iConvertedPos);
}

void TPelmoraLine::consume(size_t length) {
  m_iConvertedPos = std::min(m_sConverted.size(), m_iConvertedPos + length);
}

std::string TPelmoraLine::getLine() const { return trim(remaining()); }

std::string TPelmoraLine::getOriginal() const { return trim(m_sOriginal); }

std::string TPelmoraLine::toUpperCase(std::string_view text) {
  traceLine("Enter: TLine.toUpperCase");
  const std::string* canonical = TPelmoraTables::get().keyword(asciiLower(text));
  std::string result = canonical ? *canonical : std::string(text);
  if (traceEnabled()) traceLine("Exit: TLine.toUpperCase; -> Result: " + result);
  return result;
}

std::string TPelmoraLine::getStr(std::string_view text) {
  traceLine("Enter: TLine.getStr");
  size_t i = 1;
  while (i + 1 < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
  std::string result(text.substr(0, std::min(i + 1, text.size())));
  if (traceEnabled()) traceLine("Exit: TLine.getStr; -> Result: " + result);
  return result;
}

namespace {

// The token text in its JavaScript form, by type.
std::string convertToken(const std::string& type, std::string token, std::string_view rest) {
  if (type == "STR") {
    token = TPelmoraLine::getStr(rest);
  } else if (type == "DATE") {
    token.front() = '"';
    token.back() = '"';
  } else if (type == "HEX") {
    for (size_t at = token.find("&H"); at != std::string::npos; at = token.find("&H", at + 2))
      token.replace(at, 2, "0x");
  }
  if (token == "!") token = ".";
  return token;
}

}  // namespace

std::string TPelmoraLine::getToken(bool iAdvance) {
  traceLine("Enter: TLine.getToken");
  if (isEndMarker()) {
    traceLine("Exit: TLine.getToken; -> Result: (EOF)");
    return "(EOF)";
  }
  m_iConvertedPos += remaining().size() - trimLeftView(remaining()).size();
  const auto& patterns = TPelmoraTables::get().lstTokenPatterns;
  for (size_t i = 0; i < patterns.size(); ++i) {
    const TPelmoraREgExCls& entry = *patterns[i];
    try {
      const std::string_view rest = remaining();
      bool found;
      if (entry.value() == "END") {
        found = rest.empty();
        if (found) m_sToken.clear();
      } else {
        found = entry.search(rest, m_oMatch) && m_oMatch.start() == 0;
        if (found) m_sToken.assign(rest.substr(0, m_oMatch.length()));
      }
      if (!found) continue;
      m_sTokenType = entry.value();
      if (traceEnabled())
        traceLine("Line.getToken -> Token: " + m_sToken + "; TokenType: " + m_sTokenType +
                  "; with Pattern:" + entry.pattern() + "; Converted: " + std::string(rest));
      if (m_sTokenType == "TOSS") {
        consume(m_sToken.size());
        m_iConvertedPos += remaining().size() - trimLeftView(remaining()).size();
        continue;
      }
      m_sToken = convertToken(m_sTokenType, std::move(m_sToken), rest);
      if (iAdvance) {
        consume(m_sToken.size());
        if (traceEnabled()) traceLine(" - Advance Converted: " + std::string(remaining()));
      }
    } catch (const std::exception&) {
      throw TPelmoraException("Parsing Error by the pattern: " + entry.pattern(), -1,
                              std::string(remaining()));
    }
    if (m_sTokenType == "NUM" && !m_sToken.empty() &&
        (m_sToken.back() == '&' || m_sToken.back() == '#'))
      m_sToken.pop_back();
    std::string result = toUpperCase(m_sToken);
    if (traceEnabled()) traceLine("Exit: TLine.getToken; -> Result: " + result);
    return result;
  }
  throw TPelmoraException("Unknown Token, can't parse: " + std::string(remaining()));
}

std::string TPelmoraLine::peek() {
  if (isEndMarker()) return "(EOF)";
  if (++m_iPeekCount > kPeekLimit)
    throw std::runtime_error("Looping because of illegal input: " + m_sOriginal);
  return getToken(false);
}

void TPelmoraLine::eat(std::string_view /*iExpected*/) { getToken(true); }

std::string TPelmoraLine::getRest() {
  traceLine("Enter: TLine.getRest");
  std::string result;
  while (true) {
    if (peek().empty()) break;
    if (peek() == "(EOF)") break;
    result += TPelmoraUtil::fixOperators(getToken(true));
  }
  if (traceEnabled()) traceLine("Exit: TLine.getRest; -> Result: " + result);
  return result;
}

std::string TPelmoraLine::withName() const {
  return m_oGlobalState ? m_oGlobalState->getWithName() : std::string();
}

bool TPelmoraLine::isArrayName(const std::string& name) const {
  return m_oGlobalState && m_oGlobalState->isArrayName(name);
}
