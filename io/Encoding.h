// Turns the bytes of a source file into UTF-8 text: the one place where the
// encoding is decided, for the command line and the window alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The UTF-16 kinds are found by their byte-order mark only.
enum class TEncoding { Detect, Utf8, Windows1252, Utf16Le, Utf16Be };

// What a file that is not text is called in messages.
constexpr std::string_view kNotText = "not a text file";

// "utf-8" or "windows-1252" (also "utf8", "cp1252"), in any case.
std::optional<TEncoding> parseEncodingName(std::string_view sName);

// True when the text is well-formed UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF), as the converter requires.
bool isUtf8(std::string_view sText);

// The length of the well-formed UTF-8 character that the text starts with;
// 0 when it starts with none (or is empty).
size_t utf8CharacterLength(std::string_view sText);

// Text in UTF-8 and how its bytes were written.
struct TDecodedText {
  std::string m_sText;
  TEncoding m_oEncoding = TEncoding::Utf8;
  bool m_bByteOrderMark = false;
};

// Detect reads UTF-16 when the bytes begin with its byte-order mark (little
// or big endian), UTF-8 when they begin with its mark or are valid UTF-8,
// and Windows-1252 otherwise. A leading byte-order mark is dropped. Forced
// UTF-8 passes the bytes on unchecked, so that the converter reports invalid
// input in its own words. Returns nothing for bytes that are not text: a NUL
// character, or UTF-16 that does not decode.
std::optional<TDecodedText> decodeText(std::string_view sBytes, TEncoding encoding);

// The UTF-8 text in the encoding, with a byte-order mark where asked for
// (and the encoding has one). Nothing when Windows-1252 lacks a character
// of the text.
std::optional<std::string> encodeText(std::string_view sText, TEncoding encoding, bool bByteOrderMark);
