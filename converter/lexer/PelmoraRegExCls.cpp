#include "lexer/PelmoraRegExCls.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

#include "base/PelmoraText.h"
#include "pelmora/PelmoraException.h"

namespace {

// Enough pairs for the groups the converter reads. A pattern with more groups
// (the date literal) still matches: the engine fills in what fits.
constexpr uint32_t kMatchPairs = 10;

// Limits of one match. The bases are what any ordinary line needs; the
// shares per subject byte let a linear match run over the longest line while
// runaway backtracking or memory out of proportion ends it.
constexpr size_t kMatchLimitBase = 10'000'000;  // PCRE2's own default
constexpr size_t kMatchStepsPerByte = 4;         // a linear match takes about one
constexpr size_t kMemoryBase = 1 << 20;          // bytes of heap or JIT stack
constexpr size_t kMemoryPerByte = 2;

uint32_t clampTo32(size_t value) {
  return static_cast<uint32_t>(std::min<size_t>(value, std::numeric_limits<uint32_t>::max()));
}

std::string errorText(int code) {
  PCRE2_UCHAR buffer[256];
  pcre2_get_error_message(code, buffer, sizeof buffer);
  return reinterpret_cast<const char*>(buffer);
}

// Length of the character class at the front of `p` ("[...]"), 0 when it
// does not close.
size_t classLength(std::string_view p) {
  size_t i = 1;
  if (i < p.size() && p[i] == '^') ++i;
  if (i < p.size() && p[i] == ']') ++i;  // a leading "]" is a member
  while (i < p.size()) {
    if (p[i] == '\\') {
      i += 2;
    } else if (p.substr(i).starts_with("[:")) {
      const size_t close = p.find(":]", i + 2);
      if (close == std::string_view::npos) return 0;
      i = close + 2;
    } else if (p[i] == ']') {
      return i + 1;
    } else {
      ++i;
    }
  }
  return 0;
}

// Length of the escape at the front of `p` when it stands for one character
// or one character class ("\w", "\$", "\p{L}"); 0 for any other escape.
size_t characterEscapeLength(std::string_view p) {
  if (p.size() < 2) return 0;
  const unsigned char e = static_cast<unsigned char>(p[1]);
  if (e == 'p' || e == 'P') {
    if (p.size() > 2 && p[2] == '{') {
      const size_t close = p.find('}', 3);
      return close == std::string_view::npos ? 0 : close + 1;
    }
    return p.size() > 2 ? 3 : 0;
  }
  if (std::strchr("dDsShHvVwWRX", e) != nullptr) return 2;
  if (e < 0x80 && !std::isalnum(e)) return 2;  // an escaped literal such as "\$"
  return 0;
}

// Length of the single item at the front of `p`: one character, an escape
// for one, a class or "."; 0 for anything else (groups, anchors, ...).
size_t singleItemLength(std::string_view p) {
  if (p.empty()) return 0;
  const char c = p[0];
  if (c == '\\') return characterEscapeLength(p);
  if (c == '[') return classLength(p);
  if (c == '.') return 1;
  if (std::strchr("^$|?*+(){}", c) != nullptr) return 0;
  return std::min(utf8Length(static_cast<unsigned char>(c)), p.size());
}

bool isQuantifier(char c) { return c == '*' || c == '+' || c == '?' || c == '{'; }

// True when the pattern may refer to its own groups or quote text literally,
// so that taking groups away could change what it means.
bool mayReferToGroups(std::string_view pattern) {
  for (const char* construct : {"\\1", "\\2", "\\3", "\\4", "\\5", "\\6", "\\7", "\\8", "\\9",
                                "\\g", "\\k", "\\Q", "\\c", "(?P", "(?&", "(?(", "(?R", "(?|", "(?0",
                                "(?1", "(?2", "(?3", "(?4", "(?5", "(?6", "(?7", "(?8", "(?9",
                                "(?+", "(?-", "(*"})
    if (pattern.find(construct) != std::string_view::npos) return true;
  return false;
}

}  // namespace

std::string withoutGroupedRepeats(std::string_view pattern) {
  if (mayReferToGroups(pattern)) return std::string(pattern);
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    const std::string_view rest = pattern.substr(i);
    if (rest.starts_with("(")) {
      const size_t open = rest.starts_with("(?:") ? 3 : rest.starts_with("(?") ? 0 : 1;
      const size_t item = open == 0 ? 0 : singleItemLength(rest.substr(open));
      const size_t close = open + item;
      if (item > 0 && close + 1 < rest.size() && rest[close] == ')' &&
          isQuantifier(rest[close + 1])) {
        out += rest.substr(open, item);
        i += close + 1;
        continue;
      }
    }
    // Escapes and classes are copied whole: their brackets open no group.
    size_t take = rest[0] == '\\' || rest[0] == '[' ? singleItemLength(rest) : 0;
    if (take == 0) take = rest[0] == '\\' ? std::min<size_t>(2, rest.size()) : 1;
    out += rest.substr(0, take);
    i += take;
  }
  return out;
}

TPelmoraMatch::TPelmoraMatch()
    : m_pData(pcre2_match_data_create(kMatchPairs, nullptr)),
      m_pContext(pcre2_match_context_create(nullptr)) {
  if (m_pData == nullptr || m_pContext == nullptr) throw std::bad_alloc();
}

size_t TPelmoraMatch::start(int group) const {
  const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data());
  return ov[2 * group] == PCRE2_UNSET ? 0 : ov[2 * group];
}

size_t TPelmoraMatch::length(int group) const {
  const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data());
  if (ov[2 * group] == PCRE2_UNSET) return 0;
  return ov[2 * group + 1] - ov[2 * group];
}

std::string_view TPelmoraMatch::group(std::string_view subject, int g) const {
  return subject.substr(start(g), length(g));
}

pcre2_match_context* TPelmoraMatch::contextFor(size_t subjectLength) {
  pcre2_match_context* ctx = m_pContext.get();
  pcre2_set_match_limit(ctx, clampTo32(kMatchLimitBase + kMatchStepsPerByte * subjectLength));
  pcre2_set_heap_limit(ctx, clampTo32((kMemoryBase + kMemoryPerByte * subjectLength) / 1024));
  return ctx;
}

bool TPelmoraMatch::growJitStack(size_t subjectLength) {
  const size_t size = kMemoryBase + kMemoryPerByte * subjectLength;
  if (size <= m_iJitStackSize) return false;
  // The stack is reserved at its largest; pages are taken only as it is used.
  m_pJitStack.reset(pcre2_jit_stack_create(32 * 1024, size, nullptr));
  m_iJitStackSize = m_pJitStack ? size : 0;
  pcre2_jit_stack_assign(m_pContext.get(), nullptr, m_pJitStack.get());
  return m_pJitStack != nullptr;
}

TPelmoraREgExCls::TPelmoraREgExCls(std::string iPattern, std::string iValue, TOptions options)
    : m_sPattern(std::move(iPattern)), m_sValue(std::move(iValue)) {
  const std::string compiled =
      options.groupsUnread ? withoutGroupedRepeats(m_sPattern) : m_sPattern;
  pcre2_compile_context* ctx = pcre2_compile_context_create(nullptr);
  pcre2_set_newline(ctx, PCRE2_NEWLINE_ANY);
  int err = 0;
  PCRE2_SIZE errOffset = 0;
  m_oRexEx.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(compiled.data()), compiled.size(),
                               PCRE2_UTF | (options.anchored ? PCRE2_ANCHORED : 0), &err,
                               &errOffset, ctx));
  pcre2_compile_context_free(ctx);
  if (m_oRexEx == nullptr)
    throw std::runtime_error("Cannot compile pattern " + m_sPattern + ": " + errorText(err));
  // JIT only speeds matching up; where it is unavailable the interpreter runs.
  m_bJit = pcre2_jit_compile(m_oRexEx.get(), PCRE2_JIT_COMPLETE) == 0;
}

bool TPelmoraREgExCls::searchFrom(std::string_view subject, size_t offset, TPelmoraMatch& m) const {
  pcre2_match_context* ctx = m.contextFor(subject.size());
  const auto match = [&] {
    const auto* text = reinterpret_cast<PCRE2_SPTR>(subject.data());
    // The JIT entry point skips the checks that pcre2_match repeats per call.
    if (m_bJit)
      return pcre2_jit_match(m_oRexEx.get(), text, subject.size(), offset, PCRE2_NOTEMPTY,
                             m.data(), ctx);
    return pcre2_match(m_oRexEx.get(), text, subject.size(), offset,
                       PCRE2_NOTEMPTY | PCRE2_NO_UTF_CHECK, m.data(), ctx);
  };
  int rc = match();
  // The JIT's own small stack suffices for ordinary lines; a long one may
  // need more.
  if (rc == PCRE2_ERROR_JIT_STACKLIMIT && m.growJitStack(subject.size())) rc = match();
  if (rc >= 0) return true;
  if (rc == PCRE2_ERROR_NOMATCH) return false;
  throw TPelmoraException("Parsing Error by the pattern: " + m_sPattern, -1,
                          std::string(subject));
}

bool TPelmoraREgExCls::search(std::string_view subject, TPelmoraMatch& m) const {
  return searchFrom(subject, 0, m);
}

bool TPelmoraREgExCls::search(std::string_view subject) const {
  TPelmoraMatch m;
  return search(subject, m);
}

std::string TPelmoraREgExCls::replaceAll(std::string_view subject,
                                         std::string_view replacement) const {
  TPelmoraMatch m;
  std::string out;
  size_t pos = 0;
  while (pos <= subject.size() && searchFrom(subject, pos, m)) {
    out.append(subject.substr(pos, m.start() - pos));
    out.append(replacement);
    pos = m.start() + m.length();
  }
  if (pos < subject.size()) out.append(subject.substr(pos));
  return out;
}

std::bitset<256> TPelmoraREgExCls::possibleFirstBytes() const {
  std::bitset<256> bytes;
  uint32_t type = 0;
  pcre2_pattern_info(m_oRexEx.get(), PCRE2_INFO_FIRSTCODETYPE, &type);
  if (type == 1) {
    uint32_t unit = 0;
    pcre2_pattern_info(m_oRexEx.get(), PCRE2_INFO_FIRSTCODEUNIT, &unit);
    bytes.set(unit & 0xFF);
    // The engine does not say whether a fixed first unit is caseless: allow
    // the other ASCII case, and the UTF-8 lead bytes of the two non-ASCII
    // letters that fold to ASCII ones (KELVIN SIGN and LONG S).
    const char c = static_cast<char>(unit);
    if (std::isalpha(static_cast<unsigned char>(c))) {
      bytes.set(static_cast<unsigned char>(std::tolower(c)));
      bytes.set(static_cast<unsigned char>(std::toupper(c)));
      bytes.set(0xE2);
      bytes.set(0xC5);
    }
    return bytes;
  }
  const uint8_t* bitmap = nullptr;
  pcre2_pattern_info(m_oRexEx.get(), PCRE2_INFO_FIRSTBITMAP, &bitmap);
  if (type == 0 && bitmap == nullptr) return firstBytesByTrial();
  if (type != 0) return bytes.set();
  for (int b = 0; b < 256; ++b)
    if (bitmap[b / 8] & (1u << (b % 8))) bytes.set(b);
  return bytes;
}

// Where the engine's own analysis gives up (Unicode properties), each ASCII
// character is tried as the whole subject, anchored: a match that begins
// with it either fits or runs past the end, which hard partial matching
// reports. Every non-ASCII byte stays possible.
std::bitset<256> TPelmoraREgExCls::firstBytesByTrial() const {
  std::bitset<256> bytes;
  for (int b = 0x80; b < 256; ++b) bytes.set(b);
  TPelmoraMatch m;
  for (int b = 0; b < 0x80; ++b) {
    const char c = static_cast<char>(b);
    const int rc = pcre2_match(m_oRexEx.get(), reinterpret_cast<PCRE2_SPTR>(&c), 1, 0,
                               PCRE2_ANCHORED | PCRE2_PARTIAL_HARD | PCRE2_NO_JIT, m.data(),
                               nullptr);
    if (rc != PCRE2_ERROR_NOMATCH) bytes.set(b);
  }
  return bytes;
}
