#include "QuotedLine.h"

#include "pelmora/Pelmora.h"

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the UTF-8 sequence that the byte begins; 0 when it begins none.
size_t sequenceLength(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b < 0x80) return 1;
  if (b < 0xC2) return 0;
  if (b < 0xE0) return 2;
  if (b < 0xF0) return 3;
  if (b < 0xF5) return 4;
  return 0;
}

}  // namespace

std::string quoteLine(std::string_view sLine) {
  std::string quoted;
  size_t characters = 0;
  while (!sLine.empty()) {
    if (characters++ == kQuotedLineLimit) {
      quoted += kEllipsis;
      break;
    }
    const size_t length = sequenceLength(sLine.front());
    if (length == 0 || length > sLine.size() || !TPelmora::isValidUtf8(sLine.substr(0, length))) {
      quoted += kReplacement;
      sLine.remove_prefix(1);
    } else {
      quoted += sLine.substr(0, length);
      sLine.remove_prefix(length);
    }
  }
  return quoted;
}

std::string shortenQuotes(std::string_view sMessage) {
  const size_t colon = sMessage.find(": ");
  if (colon == std::string_view::npos) return quoteLine(sMessage);
  const size_t quoteStart = colon + 2;
  return std::string(sMessage.substr(0, quoteStart)) + quoteLine(sMessage.substr(quoteStart));
}
