// Diagnostic trace of the converter's operations on standard output.
// Off unless the environment variable PELMORA_TRACE is set to 1 when the
// process first asks; fixed for the life of the process after that.
#pragma once

#include <string>
#include <string_view>

bool readTraceSwitch();
void writeTraceLine(std::string_view text);

inline bool traceEnabled() {
  static const bool enabled = readTraceSwitch();
  return enabled;
}

inline void traceLine(std::string_view text) {
  if (traceEnabled()) writeTraceLine(text);
}

// Writes "Enter: TLine.<name>" on construction; exit() writes the matching
// "Exit: ...; -> Result: " line and hands the result back.
class TTraceScope {
 public:
  explicit TTraceScope(const char* name) : m_name(name) {
    if (traceEnabled()) enter();
  }
  const std::string& exit(const std::string& result) const {
    if (traceEnabled()) leave(result);
    return result;
  }

 private:
  void enter() const;
  void leave(const std::string& result) const;

  const char* m_name;
};
