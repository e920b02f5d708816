// Whole-file reads and writes. Failures throw TIoError with a message of the
// form "NAME: reason".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The bytes of a file.
std::string readFileBytes(const std::filesystem::path& file);

// The bytes of standard input, up to its end.
std::string readStandardInput();

// Writes the text to standard output, unbuffered, so that it keeps its place
// among the messages on standard error.
void writeStandardOutput(std::string_view sText);

// Replaces (or creates) the file with the text. The text goes to a temporary
// file beside it first and is renamed into place, so a failed write never
// leaves a partial file behind.
void replaceFile(const std::filesystem::path& target, std::string_view sText);
