#include "SourceReader.h"

#include "DesignerHeader.h"
#include "FileIo.h"

namespace {

// Counted first: a module of many short lines is mostly its line list,
// which would otherwise be copied as it grows.
size_t countLines(std::string_view sText) {
  size_t count = 1;
  for (size_t i = 0; i < sText.size(); ++i) {
    if (sText[i] == '\n' || (sText[i] == '\r' && (i + 1 == sText.size() || sText[i + 1] != '\n')))
      ++count;
  }
  return count;
}

}  // namespace

std::vector<std::string> splitLines(std::string_view sText) {
  std::vector<std::string> lines;
  lines.reserve(countLines(sText));
  while (!sText.empty()) {
    const size_t end = sText.find_first_of("\r\n");
    lines.emplace_back(sText.substr(0, end));
    if (end == std::string_view::npos) break;
    const size_t width = sText.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    sText.remove_prefix(end + width);
  }
  return lines;
}

TSourceText decodeSource(std::string_view sBytes, TEncoding encoding, bool bMayHaveHeader) {
  TSourceText source;
  source.m_lstLines = splitLines(decodeToUtf8(sBytes, encoding));
  if (bMayHaveHeader) source.m_iHeaderLines = dropDesignerHeader(source.m_lstLines);
  return source;
}

TSourceText readSourceFile(const std::filesystem::path& file, TEncoding encoding) {
  return decodeSource(readFileBytes(file), encoding, mayHaveDesignerHeader(file));
}
