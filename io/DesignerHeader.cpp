#include "DesignerHeader.h"

#include <algorithm>
#include <iterator>

#include "AsciiText.h"

namespace {

bool startsWithWord(const std::string& sLine, std::string_view sWord) {
  const std::string start =
      TAsciiText::lower(TAsciiText::trimLeft(sLine).substr(0, sWord.size() + 1));
  return start.starts_with(sWord) &&
         (start.size() == sWord.size() || TAsciiText::isBlank(start.back()));
}

}  // namespace

bool mayHaveDesignerHeader(const std::filesystem::path& file) {
  const std::string extension = TAsciiText::lower(file.extension().string());
  return extension == ".cls" || extension == ".frm";
}

std::vector<std::string> takeDesignerHeader(std::vector<std::string>& lstLines) {
  if (lstLines.empty() || !startsWithWord(lstLines.front(), "version")) return {};
  const auto name = std::find_if(lstLines.begin(), lstLines.end(), [](const std::string& line) {
    return TAsciiText::lower(TAsciiText::trimLeft(line)).starts_with("attribute vb_name");
  });
  if (name == lstLines.end()) return {};
  std::vector<std::string> header(std::make_move_iterator(lstLines.begin()), std::make_move_iterator(name));
  lstLines.erase(lstLines.begin(), name);
  return header;
}

TModuleOptions moduleOfFile(const std::filesystem::path& file) {
  const std::string extension = TAsciiText::lower(file.extension().string());
  TModuleOptions module;
  if (extension == ".cls") module.oKind = TModuleKind::Class;
  if (extension == ".frm") module.oKind = TModuleKind::Form;
  module.sName = file.stem().string();
  return module;
}

int dropClassHeader(std::vector<std::string>& lstLines, TModuleOptions& module) {
  if (lstLines.empty() || !startsWithWord(lstLines.front(), "version")) return 0;
  if (TAsciiText::lower(lstLines.front()).find(" class") == std::string::npos) return 0;
  const int headerLines = static_cast<int>(takeDesignerHeader(lstLines).size());
  if (headerLines > 0) module.oKind = TModuleKind::Class;
  return headerLines;
}
