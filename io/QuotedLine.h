// Source lines quoted in messages are cut short, so that a huge line (a
// corrupted export, a pasted blob) cannot flood a terminal or an error box.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// At most this many characters of a line are quoted.
constexpr size_t kQuotedLineLimit = 200;

// The line's first kQuotedLineLimit characters (code points), followed by
// "…" when there are more. A byte that is not part of well-formed UTF-8
// shows as U+FFFD, so the result is always UTF-8.
std::string quoteLine(std::string_view sLine);

// A converter message with the text it quotes after its first ": " (the line
// or the rest of the line) cut as quoteLine does; the words before it stay.
std::string shortenQuotes(std::string_view sMessage);
