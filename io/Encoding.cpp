#include "Encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "AsciiText.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// Code points of the bytes 0x80 to 0x9F. The five bytes the code page leaves
// undefined map to the control characters of the same number, as Windows
// itself decodes them.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The length of a well-formed multi-byte sequence at the start of s, or 0.
size_t sequenceAt(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  size_t length = 0;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2, cp = lead & 0x1F;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, cp = lead & 0x0F;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, cp = lead & 0x07;
  if (length == 0 || length > s.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(s[k]);
    if ((next & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (next & 0x3F);
  }
  const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

// One look at every byte: whether the text is UTF-8 and whether it holds a
// NUL. Runs of ASCII go eight bytes at a time.
struct TByteScan {
  bool bUtf8 = true;
  bool bNul = false;
};

TByteScan scanBytes(std::string_view s) {
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  constexpr uint64_t kHighs = 0x8080808080808080ull;
  TByteScan scan;
  size_t i = 0;
  while (i < s.size()) {
    if (i + 8 <= s.size()) {
      uint64_t chunk;
      std::memcpy(&chunk, s.data() + i, 8);
      const bool zeroByte = ((chunk - kOnes) & ~chunk & kHighs) != 0;
      if (!(chunk & kHighs) && !zeroByte) {
        i += 8;
        continue;
      }
    }
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      scan.bNul = scan.bNul || c == 0;
      ++i;
      continue;
    }
    const size_t length = scan.bUtf8 ? sequenceAt(s.substr(i)) : 0;
    if (length == 0) scan.bUtf8 = false;
    i += length == 0 ? 1 : length;
  }
  return scan;
}

std::string fromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    appendUtf8(out, b >= 0x80 && b <= 0x9F ? kHighControls[b - 0x80] : char32_t{b});
  }
  return out;
}

std::optional<std::string> fromUtf16(std::string_view bytes, bool bBigEndian) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  const auto unitAt = [&](size_t i) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(bBigEndian ? first << 8 | second : second << 8 | first);
  };
  std::string out;
  out.reserve(bytes.size() / 2);
  for (size_t i = 0; i < bytes.size(); i += 2) {
    char32_t cp = unitAt(i);
    if (cp == 0 || (cp >= 0xDC00 && cp <= 0xDFFF)) return std::nullopt;
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      if (i + 4 > bytes.size()) return std::nullopt;
      const char32_t low = unitAt(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    }
    appendUtf8(out, cp);
  }
  return out;
}

// The code point of the UTF-8 character of the given length at the start.
char32_t codePointAt(std::string_view s, size_t length) {
  if (length == 1) return static_cast<unsigned char>(s[0]);
  constexpr unsigned char kLeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
  char32_t cp = static_cast<unsigned char>(s[0]) & kLeadBits[length];
  for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
  return cp;
}

// Calls take(code point) for each character; a byte that begins none stands
// for U+FFFD.
template <class Take>
void forEachCodePoint(std::string_view s, Take take) {
  while (!s.empty()) {
    const size_t length = utf8CharacterLength(s);
    take(length == 0 ? char32_t{0xFFFD} : codePointAt(s, length));
    s.remove_prefix(length == 0 ? 1 : length);
  }
}

std::optional<std::string> toWindows1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool representable = true;
  forEachCodePoint(text, [&](char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
      return;
    }
    const auto high = std::find(kHighControls.begin(), kHighControls.end(), cp);
    if (high == kHighControls.end()) representable = false;
    else out += static_cast<char>(0x80 + (high - kHighControls.begin()));
  });
  if (!representable) return std::nullopt;
  return out;
}

std::string toUtf16(std::string_view text, bool bBigEndian) {
  std::string out;
  out.reserve(text.size() * 2);
  const auto unit = [&](char32_t u) {
    const char high = static_cast<char>(u >> 8);
    const char low = static_cast<char>(u & 0xFF);
    out += bBigEndian ? high : low;
    out += bBigEndian ? low : high;
  };
  forEachCodePoint(text, [&](char32_t cp) {
    if (cp < 0x10000) return unit(cp);
    unit(0xD800 + ((cp - 0x10000) >> 10));
    unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
  });
  return out;
}

}  // namespace

std::optional<TEncoding> parseEncodingName(std::string_view sName) {
  const std::string name = TAsciiText::lower(sName);
  if (name == "utf-8" || name == "utf8") return TEncoding::Utf8;
  if (name == "windows-1252" || name == "cp1252") return TEncoding::Windows1252;
  return std::nullopt;
}

bool isUtf8(std::string_view sText) { return scanBytes(sText).bUtf8; }

size_t utf8CharacterLength(std::string_view sText) {
  if (sText.empty()) return 0;
  return static_cast<unsigned char>(sText[0]) < 0x80 ? 1 : sequenceAt(sText);
}

std::optional<TDecodedText> decodeText(std::string_view sBytes, TEncoding encoding) {
  if (encoding == TEncoding::Detect && sBytes.starts_with(kUtf16LeMark))
    encoding = TEncoding::Utf16Le;
  else if (encoding == TEncoding::Detect && sBytes.starts_with(kUtf16BeMark))
    encoding = TEncoding::Utf16Be;
  if (encoding == TEncoding::Utf16Le || encoding == TEncoding::Utf16Be) {
    const bool bigEndian = encoding == TEncoding::Utf16Be;
    const std::string_view mark = bigEndian ? kUtf16BeMark : kUtf16LeMark;
    const bool hasMark = sBytes.starts_with(mark);
    std::optional<std::string> text = fromUtf16(sBytes.substr(hasMark ? mark.size() : 0), bigEndian);
    if (!text) return std::nullopt;
    return TDecodedText{std::move(*text), encoding, hasMark};
  }
  const TByteScan scan = scanBytes(sBytes);
  if (scan.bNul) return std::nullopt;
  const bool hasMark = sBytes.starts_with(kUtf8Mark);
  if (encoding == TEncoding::Detect)
    encoding = hasMark || scan.bUtf8 ? TEncoding::Utf8 : TEncoding::Windows1252;
  if (encoding == TEncoding::Windows1252) return TDecodedText{fromWindows1252(sBytes), encoding, false};
  if (hasMark) sBytes.remove_prefix(kUtf8Mark.size());
  return TDecodedText{std::string(sBytes), encoding, hasMark};
}

std::optional<std::string> encodeText(std::string_view sText, TEncoding encoding, bool bByteOrderMark) {
  switch (encoding) {
    case TEncoding::Windows1252:
      return toWindows1252(sText);
    case TEncoding::Utf16Le:
    case TEncoding::Utf16Be: {
      const bool bigEndian = encoding == TEncoding::Utf16Be;
      return std::string(bByteOrderMark ? (bigEndian ? kUtf16BeMark : kUtf16LeMark) : "") +
             toUtf16(sText, bigEndian);
    }
    default:
      return std::string(bByteOrderMark ? kUtf8Mark : "") + std::string(sText);
  }
}
