// Fuzz target: the input, split into lines, is converted, with notes and
// without, as a standard module and as a class module, in the default mode
// and in exact mode. A conversion must end with output or with one of the
// converter's own errors; anything else (a crash, a sanitizer report,
// another exception, a hang) is a finding, and so are notes that change the
// output or point past it.
#include <cstdint>
#include <cstdlib>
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

// The notes' lines lie within the output and the source.
void checkNotes(const TPelmoraConversion& conversion, size_t sourceLines) {
  for (const TPelmoraNote& note : conversion.lstNotes)
    if (note.iOutputLine >= conversion.lstLines.size() || note.iSourceLine < 1 ||
        static_cast<size_t>(note.iSourceLine) > sourceLines)
      std::abort();
}

void checkConversion(const std::vector<std::string>& lines, const TModuleOptions& module) {
  std::vector<std::string> output;
  bool converted = false;
  try {
    output = TPelmora::convert(lines, module);
    converted = true;
  } catch (const TPelmoraException&) {
  }
  try {
    const TPelmoraConversion conversion = TPelmora::convertWithNotes(lines, module);
    if (!converted || conversion.lstLines != output) std::abort();
    checkNotes(conversion, lines.size());
  } catch (const TPelmoraException&) {
    if (converted) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = splitLines(text);
  for (const bool exact : {false, true}) {
    checkConversion(lines, {.bExact = exact});
    checkConversion(lines, {.oKind = TModuleKind::Class, .sName = "Fuzzed", .bExact = exact});
  }
  return 0;
}
