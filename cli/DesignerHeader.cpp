#include "DesignerHeader.h"

#include <algorithm>

#include "AsciiText.h"

namespace {

bool startsWithWord(const std::string& sLine, std::string_view sWord) {
  const std::string start = asciiLower(trimLeftView(sLine).substr(0, sWord.size() + 1));
  return start.starts_with(sWord) && (start.size() == sWord.size() || isBlank(start.back()));
}

}  // namespace

bool mayHaveDesignerHeader(const std::filesystem::path& file) {
  const std::string extension = asciiLower(file.extension().string());
  return extension == ".cls" || extension == ".frm";
}

void dropDesignerHeader(std::vector<std::string>& lstLines) {
  if (lstLines.empty() || !startsWithWord(lstLines.front(), "version")) return;
  const auto name = std::find_if(lstLines.begin(), lstLines.end(), [](const std::string& line) {
    return asciiLower(trimLeftView(line)).starts_with("attribute vb_name");
  });
  if (name != lstLines.end()) lstLines.erase(lstLines.begin(), name);
}
