// Decoding source bytes to UTF-8: detection of UTF-8 (with or without a
// byte-order mark) and Windows-1252, forced encodings, and the names the
// encodings go by.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Encoding.h"

namespace {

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
};

TEST(Encoding, DecodesToUtf8) {
  for (const DecodeCase& c : kDecodeCases)
    EXPECT_EQ(decodeToUtf8(c.bytes, c.encoding), c.text) << c.what;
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
