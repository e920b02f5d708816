#include "SourceReader.h"

#include "DesignerHeader.h"
#include "FileIo.h"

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

TSourceText decodeSource(std::string_view sBytes, TEncoding encoding, bool bMayHaveHeader) {
  TSourceText source;
  source.m_lstLines = splitLines(decodeToUtf8(sBytes, encoding));
  if (bMayHaveHeader) source.m_iHeaderLines = dropDesignerHeader(source.m_lstLines);
  return source;
}

TSourceText readSourceFile(const std::filesystem::path& file, TEncoding encoding) {
  return decodeSource(readFileBytes(file), encoding, mayHaveDesignerHeader(file));
}
