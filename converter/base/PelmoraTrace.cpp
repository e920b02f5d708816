/*
 * The out-of-line half of the trace. traceEnabled reads the switch once per process, and the lines
 * go to standard output.
 */
#include "base/PelmoraTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

bool readTraceSwitch() {
  const char* v = std::getenv("PELMORA_TRACE");
  // Only the exact text "1" turns tracing on; "true" or "01" leave it off.
  return v != nullptr && std::strcmp(v, "1") == 0;
}

void writeTraceLine(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

void TTraceScope::enter() const { writeTraceLine(std::string("Enter: ") + m_name); }

void TTraceScope::leave(const std::string* result) const {
  std::string line = std::string("Exit: ") + m_name;
  if (result) line += "; -> Result: " + *result;
  writeTraceLine(line);
}
