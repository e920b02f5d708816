#include "statements/PelmoraNothingNames.h"

#include <string_view>
#include <vector>

#include "base/PelmoraText.h"
#include "source/PelmoraCodeView.h"

namespace {

bool isNameByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

// Names, and every other byte but blanks as a word of its own.
std::vector<std::string_view> words(std::string_view code) {
  std::vector<std::string_view> out;
  for (size_t i = 0; i < code.size();) {
    if (code[i] == ' ' || code[i] == '\t') {
      ++i;
      continue;
    }
    size_t end = i + 1;
    if (isNameByte(code[i]))
      while (end < code.size() && isNameByte(code[end])) ++end;
    out.push_back(code.substr(i, end - i));
    i = end;
  }
  return out;
}

}  // namespace

std::unordered_set<std::string> namesMetWithNothing(const TPreparedSource& source) {
  std::unordered_set<std::string> names;
  for (size_t i = 0; i < source.size(); ++i) {
    const TCodeView view(source.line(i));
    const std::string code = asciiLower(view.code());
    if (code.find("nothing") == std::string::npos) continue;
    const std::vector<std::string_view> w = words(code);
    for (size_t k = 2; k < w.size(); ++k) {
      if (w[k] != "nothing") continue;
      if (w[k - 1] == "is") names.emplace(w[k - 2]);
      if (w[k - 1] == "=" && k >= 3 && w[k - 3] == "set") names.emplace(w[k - 2]);
    }
  }
  return names;
}
