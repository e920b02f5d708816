// Fuzz target: the input, split into lines, is converted. A conversion must
// end with output or with one of the converter's own errors; anything else
// (a crash, a sanitizer report, another exception, a hang) is a finding.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pelmora/Pelmora.h"

namespace {

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      lines.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    TPelmora::convert(splitLines(text));
  } catch (const TPelmoraException&) {
  }
  return 0;
}
