#include "core/PelmoraTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

bool traceEnabled() {
  static const bool enabled = [] {
    const char* v = std::getenv("PELMORA_TRACE");
    return v != nullptr && std::strcmp(v, "1") == 0;
  }();
  return enabled;
}

void traceLine(const std::string& text) {
  if (!traceEnabled()) return;
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}
