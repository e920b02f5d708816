// Decoding source bytes to UTF-8: detection of UTF-8 (with or without a
// byte-order mark), UTF-16 with its mark and Windows-1252, forced encodings,
// bytes that are not text, and the names the encodings go by.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "Encoding.h"

namespace {

std::optional<std::string> decodeToUtf8(std::string_view bytes, TEncoding encoding) {
  std::optional<TDecodedText> decoded = decodeText(bytes, encoding);
  if (!decoded) return std::nullopt;
  return decoded->m_sText;
}

struct DecodeCase {
  const char* what;
  std::string bytes;
  TEncoding encoding;
  std::string text;
};

const DecodeCase kDecodeCases[] = {
    {"ASCII", "x = 1", TEncoding::Detect, "x = 1"},
    {"valid UTF-8 stays", "caf\xC3\xA9 \xE2\x82\xAC", TEncoding::Detect, "caf\xC3\xA9 \xE2\x82\xAC"},
    {"byte-order mark dropped", "\xEF\xBB\xBFx", TEncoding::Detect, "x"},
    {"only a byte-order mark", "\xEF\xBB\xBF", TEncoding::Detect, ""},
    {"invalid UTF-8 is Windows-1252", "caf\xE9 \x80", TEncoding::Detect, "caf\xC3\xA9 \xE2\x82\xAC"},
    {"the undefined bytes become controls", "\x81\x8D\x8F\x90\x9D", TEncoding::Detect,
     "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    {"quotes and dashes", "\x93q\x94 \x96", TEncoding::Detect,
     "\xE2\x80\x9Cq\xE2\x80\x9D \xE2\x80\x93"},
    {"forced Windows-1252 on valid UTF-8", "\xC3\xA9", TEncoding::Windows1252, "\xC3\x83\xC2\xA9"},
    {"forced UTF-8 passes invalid bytes on", "\xE9", TEncoding::Utf8, "\xE9"},
    {"forced UTF-8 drops the mark", "\xEF\xBB\xBF\xC3\xA9", TEncoding::Utf8, "\xC3\xA9"},
    {"a mark with invalid bytes after it is still UTF-8", "\xEF\xBB\xBF\xE9", TEncoding::Detect,
     "\xE9"},
    {"UTF-16 little endian", std::string("\xFF\xFEx\0 \0\xE9\0\xAC\x20\r\0\n\0", 14), TEncoding::Detect,
     "x \xC3\xA9\xE2\x82\xAC\r\n"},
    {"UTF-16 big endian", std::string("\xFE\xFF\0x\0 \0\xE9\x20\xAC", 10), TEncoding::Detect,
     "x \xC3\xA9\xE2\x82\xAC"},
    {"UTF-16 surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), TEncoding::Detect,
     "\xF0\x9F\x98\x80"},
    {"UTF-16 with only its mark", "\xFF\xFE", TEncoding::Detect, ""},
    {"a forced encoding ignores a UTF-16 mark", "\xFF\xFEx", TEncoding::Windows1252,
     "\xC3\xBF\xC3\xBEx"},
};

TEST(Encoding, RefusesWhatIsNotText) {
  const std::pair<const char*, std::string> kCases[] = {
      {"NUL in ASCII", std::string("x = 1\0", 6)},
      {"NUL after eight clean bytes", std::string("12345678\0", 9)},
      {"NUL in Windows-1252", std::string("caf\xE9\0", 5)},
      {"NUL in UTF-16", std::string("\xFF\xFEx\0\0\0", 6)},
      {"UTF-16 of an odd length", "\xFF\xFEx"},
      {"UTF-16 lone low surrogate", std::string("\xFF\xFE\x00\xDE", 4)},
      {"UTF-16 high surrogate at the end", std::string("\xFF\xFE\x3D\xD8", 4)},
      {"UTF-16 high surrogate before a letter", std::string("\xFF\xFE\x3D\xD8x\0", 6)},
  };
  for (const auto& [what, bytes] : kCases) EXPECT_EQ(decodeToUtf8(bytes, TEncoding::Detect), std::nullopt) << what;
  for (const TEncoding forced : {TEncoding::Utf8, TEncoding::Windows1252})
    EXPECT_EQ(decodeToUtf8(std::string("a\0b", 3), forced), std::nullopt);
}

TEST(Encoding, JudgesUtf8AsTheConverterDoes) {
  const std::pair<std::string, bool> kCases[] = {
      {"plain", true},          {"\xC3\xA9", true},          {"\xF4\x8F\xBF\xBF", true},
      {"\xC0\xAF", false},      {"\xE0\x9F\xBF", false},      {"\xED\xA0\x80", false},
      {"\xF4\x90\x80\x80", false}, {"\xC3", false},             {"abcdefgh\xC3", false},
  };
  for (const auto& [text, valid] : kCases) EXPECT_EQ(isUtf8(text), valid) << text;
}

TEST(Encoding, DecodesToUtf8) {
  for (const DecodeCase& c : kDecodeCases)
    EXPECT_EQ(decodeToUtf8(c.bytes, c.encoding), c.text) << c.what;
}

TEST(Encoding, TellsWhatItFound) {
  const std::tuple<const char*, std::string, TEncoding, bool> kCases[] = {
      {"ASCII", "x", TEncoding::Utf8, false},
      {"UTF-8 mark", "\xEF\xBB\xBFx", TEncoding::Utf8, true},
      {"Windows-1252", "\xE9", TEncoding::Windows1252, false},
      {"UTF-16 LE", std::string("\xFF\xFEx\0", 4), TEncoding::Utf16Le, true},
      {"UTF-16 BE", std::string("\xFE\xFF\0x", 4), TEncoding::Utf16Be, true},
  };
  for (const auto& [what, bytes, encoding, mark] : kCases) {
    const std::optional<TDecodedText> decoded = decodeText(bytes, TEncoding::Detect);
    ASSERT_TRUE(decoded) << what;
    EXPECT_EQ(decoded->m_oEncoding, encoding) << what;
    EXPECT_EQ(decoded->m_bByteOrderMark, mark) << what;
  }
}

// What is read comes back as it was written.
TEST(Encoding, EncodesWhatItDecoded) {
  const std::string kSamples[] = {
      "caf\xE9 \x80 \x81",
      "\xEF\xBB\xBF" "caf\xC3\xA9",
      "\xFF\xFE" + std::string("x\0\x3D\xD8\x00\xDE\xE9\0", 8),
      "\xFE\xFF" + std::string("\0x\xD8\x3D\xDE\x00\0\xE9", 8),
  };
  for (const std::string& bytes : kSamples) {
    const std::optional<TDecodedText> decoded = decodeText(bytes, TEncoding::Detect);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(encodeText(decoded->m_sText, decoded->m_oEncoding, decoded->m_bByteOrderMark), bytes);
  }
}

TEST(Encoding, Windows1252LacksMostCharacters) {
  EXPECT_EQ(encodeText("\xE2\x82\xAC \xC3\xBF", TEncoding::Windows1252, false), "\x80 \xFF");
  EXPECT_EQ(encodeText("\xE2\x86\x92", TEncoding::Windows1252, false), std::nullopt);
  EXPECT_EQ(encodeText("\xC2\x80", TEncoding::Windows1252, false), std::nullopt);
}

TEST(Encoding, KnowsTheNamesInAnyCase) {
  const std::pair<const char*, std::optional<TEncoding>> kNames[] = {
      {"utf-8", TEncoding::Utf8},          {"UTF8", TEncoding::Utf8},
      {"Windows-1252", TEncoding::Windows1252}, {"cp1252", TEncoding::Windows1252},
      {"latin-1", std::nullopt},           {"", std::nullopt},
  };
  for (const auto& [name, encoding] : kNames) EXPECT_EQ(parseEncodingName(name), encoding) << name;
}

}  // namespace
