#include "Encoding.h"

#include <array>

#include "AsciiText.h"
#include "pelmora/Pelmora.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Code points of the bytes 0x80 to 0x9F. The five bytes the code page leaves
// undefined map to the control characters of the same number, as Windows
// itself decodes them.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string& out, char16_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string fromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    appendUtf8(out, b >= 0x80 && b <= 0x9F ? kHighControls[b - 0x80] : char16_t{b});
  }
  return out;
}

}  // namespace

std::optional<TEncoding> parseEncodingName(std::string_view sName) {
  const std::string name = TAsciiText::lower(sName);
  if (name == "utf-8" || name == "utf8") return TEncoding::Utf8;
  if (name == "windows-1252" || name == "cp1252") return TEncoding::Windows1252;
  return std::nullopt;
}

std::string decodeToUtf8(std::string_view sBytes, TEncoding encoding) {
  const bool hasMark = sBytes.starts_with(kByteOrderMark);
  if (encoding == TEncoding::Detect)
    encoding = hasMark || TPelmora::isValidUtf8(sBytes) ? TEncoding::Utf8 : TEncoding::Windows1252;
  if (encoding == TEncoding::Windows1252) return fromWindows1252(sBytes);
  if (hasMark) sBytes.remove_prefix(kByteOrderMark.size());
  return std::string(sBytes);
}
