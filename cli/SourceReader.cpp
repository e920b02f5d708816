#include "SourceReader.h"

#include "DesignerHeader.h"
#include "FileIo.h"

namespace {

// A line end is CRLF, LF or a lone CR; a final line end opens no new line.
std::vector<std::string> splitLines(std::string_view sText) {
  std::vector<std::string> lines;
  while (!sText.empty()) {
    const size_t end = sText.find_first_of("\r\n");
    lines.emplace_back(sText.substr(0, end));
    if (end == std::string_view::npos) break;
    const size_t width = sText.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    sText.remove_prefix(end + width);
  }
  return lines;
}

}  // namespace

std::vector<std::string> readSourceLines(const std::string& sPath, TEncoding encoding) {
  std::vector<std::string> lines = splitLines(decodeToUtf8(readInput(sPath), encoding));
  if (sPath != "-" && mayHaveDesignerHeader(sPath)) dropDesignerHeader(lines);
  return lines;
}
