#include "core/PelmoraTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

bool readTraceSwitch() {
  const char* v = std::getenv("PELMORA_TRACE");
  return v != nullptr && std::strcmp(v, "1") == 0;
}

void writeTraceLine(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}
