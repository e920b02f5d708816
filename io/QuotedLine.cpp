#include "QuotedLine.h"

#include "Encoding.h"

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

std::string quoteLine(std::string_view sLine) {
  std::string quoted;
  size_t characters = 0;
  while (!sLine.empty()) {
    if (characters++ == kQuotedLineLimit) {
      quoted += kEllipsis;
      break;
    }
    const size_t length = utf8CharacterLength(sLine);
    if (length == 0) {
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
