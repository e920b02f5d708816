// Diagnostic trace of the converter's operations on standard output.
// Off unless the environment variable PELMORA_TRACE is set to 1 when the
// process first asks; fixed for the life of the process after that.
#pragma once

#include <string>
#include <string_view>
#include <utility>

bool readTraceSwitch();
void writeTraceLine(std::string_view text);

inline bool traceEnabled() {
  static const bool enabled = readTraceSwitch();
  return enabled;
}

inline void traceLine(std::string_view text) {
  if (traceEnabled()) writeTraceLine(text);
}

// One traced operation: "Enter: <name>" on construction; exit() writes
// "Exit: <name>", with "; -> Result: " and the result when there is one.
// An operation left by an error writes no exit line.
class TTraceScope {
 public:
  explicit TTraceScope(const char* qualifiedName) : m_name(qualifiedName) {
    if (traceEnabled()) enter();
  }
  const std::string& exit(const std::string& result) const {
    if (traceEnabled()) leave(&result);
    return result;
  }
  // For a result that is handed on: no copy of a long text.
  std::string exit(std::string&& result) const {
    if (traceEnabled()) leave(&result);
    return std::move(result);
  }
  void exit() const {
    if (traceEnabled()) leave(nullptr);
  }

 private:
  void enter() const;
  void leave(const std::string* result) const;

  const char* m_name;
};
