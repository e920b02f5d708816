// Turns the bytes of a source file into UTF-8 text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class TEncoding { Detect, Utf8, Windows1252 };

// "utf-8" or "windows-1252" (also "utf8", "cp1252"), in any case.
std::optional<TEncoding> parseEncodingName(std::string_view sName);

// Detect takes UTF-8 when the bytes begin with a byte-order mark or are valid
// UTF-8, and Windows-1252 otherwise. A leading byte-order mark is dropped from
// UTF-8. Forced UTF-8 passes the bytes on unchecked, so that the converter
// reports invalid input in its own words.
std::string decodeToUtf8(std::string_view sBytes, TEncoding encoding);
