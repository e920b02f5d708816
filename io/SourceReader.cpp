#include "SourceReader.h"

#include "DesignerHeader.h"
#include "FileIo.h"
#include "IoError.h"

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

// The style of the text's first line end; CRLF when it has none.
std::string firstLineEnd(std::string_view sText) {
  const size_t end = sText.find_first_of("\r\n");
  if (end == std::string_view::npos) return "\r\n";
  if (sText[end] == '\n') return "\n";
  return sText.compare(end, 2, "\r\n") == 0 ? "\r\n" : "\r";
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

TSourceText decodeSource(std::string_view sBytes, TEncoding encoding, bool bMayHaveHeader,
                         const std::string& sName) {
  const std::optional<TDecodedText> decoded = decodeText(sBytes, encoding);
  if (!decoded) throw TIoError(sName + ": " + std::string(kNotText));
  TSourceText source;
  source.m_lstLines = splitLines(decoded->m_sText);
  source.m_oFormat = {decoded->m_oEncoding, decoded->m_bByteOrderMark, firstLineEnd(decoded->m_sText)};
  if (bMayHaveHeader) {
    source.m_lstHeader = takeDesignerHeader(source.m_lstLines);
    source.m_iHeaderLines = static_cast<int>(source.m_lstHeader.size());
  }
  return source;
}

TSourceText readSourceFile(const std::filesystem::path& file, TEncoding encoding) {
  return decodeSource(readFileBytes(file), encoding, mayHaveDesignerHeader(file), file.string());
}

std::optional<std::string> encodeSource(const std::vector<std::string>& lstLines, const TSourceFormat& format) {
  std::string text;
  for (const std::string& line : lstLines) {
    text += line;
    text += format.m_sLineEnd;
  }
  return encodeText(text, format.m_oEncoding, format.m_bByteOrderMark);
}

std::string joinLines(const std::vector<std::string>& lstLines) {
  size_t size = 0;
  for (const std::string& line : lstLines) size += line.size() + 1;
  std::string text;
  text.reserve(size);
  for (size_t i = 0; i < lstLines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lstLines[i];
  }
  return text;
}
