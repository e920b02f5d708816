#include "lexer/PelmoraRegExCls.h"

#include <cctype>
#include <stdexcept>

namespace {

// Enough pairs for every pattern of the converter (the most groups is four).
constexpr uint32_t kMatchPairs = 10;

std::string errorText(int code) {
  PCRE2_UCHAR buffer[256];
  pcre2_get_error_message(code, buffer, sizeof buffer);
  return reinterpret_cast<const char*>(buffer);
}

}  // namespace

TPelmoraMatch::TPelmoraMatch() : m_pData(pcre2_match_data_create(kMatchPairs, nullptr)) {
  if (m_pData == nullptr) throw std::bad_alloc();
}

TPelmoraMatch::~TPelmoraMatch() { pcre2_match_data_free(m_pData); }

size_t TPelmoraMatch::start(int group) const {
  const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(m_pData);
  return ov[2 * group] == PCRE2_UNSET ? 0 : ov[2 * group];
}

size_t TPelmoraMatch::length(int group) const {
  const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(m_pData);
  if (ov[2 * group] == PCRE2_UNSET) return 0;
  return ov[2 * group + 1] - ov[2 * group];
}

std::string_view TPelmoraMatch::group(std::string_view subject, int g) const {
  return subject.substr(start(g), length(g));
}

TPelmoraREgExCls::TPelmoraREgExCls(std::string iPattern, std::string iValue, bool anchored)
    : m_sPattern(std::move(iPattern)), m_sValue(std::move(iValue)), m_oRexEx(nullptr) {
  pcre2_compile_context* ctx = pcre2_compile_context_create(nullptr);
  pcre2_set_newline(ctx, PCRE2_NEWLINE_ANY);
  int err = 0;
  PCRE2_SIZE errOffset = 0;
  m_oRexEx = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(m_sPattern.data()), m_sPattern.size(),
                           PCRE2_UTF | (anchored ? PCRE2_ANCHORED : 0), &err, &errOffset, ctx);
  pcre2_compile_context_free(ctx);
  if (m_oRexEx == nullptr)
    throw std::runtime_error("Cannot compile pattern " + m_sPattern + ": " + errorText(err));
  // JIT only speeds matching up; where it is unavailable the interpreter runs.
  m_bJit = pcre2_jit_compile(m_oRexEx, PCRE2_JIT_COMPLETE) == 0;
}

TPelmoraREgExCls::~TPelmoraREgExCls() { pcre2_code_free(m_oRexEx); }

bool TPelmoraREgExCls::run(std::string_view subject, size_t offset, TPelmoraMatch& m) const {
  const auto match = [&](uint32_t extra) {
    // The JIT entry point skips the checks that pcre2_match repeats per call.
    if (m_bJit && extra == 0)
      return pcre2_jit_match(m_oRexEx, reinterpret_cast<PCRE2_SPTR>(subject.data()),
                             subject.size(), offset, PCRE2_NOTEMPTY, m.data(), nullptr);
    return pcre2_match(m_oRexEx, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(),
                       offset, extra | PCRE2_NOTEMPTY | PCRE2_NO_UTF_CHECK, m.data(),
                       nullptr);
  };
  int rc = match(0);
  // A long subject can outgrow the JIT's small stack ("(\w)*" over a very
  // long name); the interpreter keeps its frames on the heap and gives the
  // same result.
  if (rc == PCRE2_ERROR_JIT_STACKLIMIT) rc = match(PCRE2_NO_JIT);
  if (rc >= 0) return true;
  if (rc == PCRE2_ERROR_NOMATCH) return false;
  throw std::runtime_error("pattern " + m_sPattern + ": " + errorText(rc));
}

bool TPelmoraREgExCls::search(std::string_view subject, TPelmoraMatch& m) const {
  return run(subject, 0, m);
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
  while (pos <= subject.size() && run(subject, pos, m)) {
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
  pcre2_pattern_info(m_oRexEx, PCRE2_INFO_FIRSTCODETYPE, &type);
  if (type == 1) {
    uint32_t unit = 0;
    pcre2_pattern_info(m_oRexEx, PCRE2_INFO_FIRSTCODEUNIT, &unit);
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
  pcre2_pattern_info(m_oRexEx, PCRE2_INFO_FIRSTBITMAP, &bitmap);
  if (type != 0 || bitmap == nullptr) return bytes.set();
  for (int b = 0; b < 256; ++b)
    if (bitmap[b / 8] & (1u << (b % 8))) bytes.set(b);
  return bytes;
}
