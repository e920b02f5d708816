#include "ShapeReport.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "InputShapes.h"
#include "pelmora/Pelmora.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

struct TOutcome {
  double seconds = 0;
  size_t inBytes = 0;
  size_t outBytes = 0;
  bool converterEnded = true;  // with output or with the converter's own error
  std::string result;          // "output" or the start of the error message
};

size_t byteCount(const std::vector<std::string>& lines) {
  size_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size() + 1;
  return bytes;
}

std::string shortened(const std::string& text) {
  constexpr size_t kShown = 48;
  return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

TOutcome convertShape(const std::string& shape, size_t bytes) {
  const std::vector<std::string> input = generateShape(shape, bytes);
  TOutcome outcome;
  outcome.inBytes = byteCount(input);
  const auto start = std::chrono::steady_clock::now();
  try {
    outcome.outBytes = byteCount(TPelmora::convert(input));
    outcome.result = "output";
  } catch (const TPelmoraException& e) {
    outcome.result = "error: " + shortened(e.getMessage());
  } catch (const std::exception& e) {
    outcome.converterEnded = false;
    outcome.result = "FOREIGN ERROR: " + shortened(e.what());
  }
  outcome.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return outcome;
}

// Runs one conversion in a child; its outcome comes back through a pipe,
// its peak memory from the kernel's accounting of the child.
bool measureInChild(const std::string& shape, size_t bytes, TOutcome& outcome, long& peakKiB) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    close(fds[0]);
    const TOutcome o = convertShape(shape, bytes);
    const std::string line = std::to_string(o.seconds) + " " + std::to_string(o.inBytes) + " " +
                             std::to_string(o.outBytes) + " " + (o.converterEnded ? "1" : "0") +
                             " " + o.result;
    const ssize_t written = write(fds[1], line.data(), line.size());
    _exit(written == static_cast<ssize_t>(line.size()) ? 0 : 1);
  }
  close(fds[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(fds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  peakKiB = usage.ru_maxrss;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    outcome.converterEnded = false;
    outcome.result = "CHILD DIED";
    return true;
  }
  char result[256] = {};
  int ended = 0;
  std::sscanf(text.c_str(), "%lf %zu %zu %d %255[^\n]", &outcome.seconds, &outcome.inBytes,
              &outcome.outBytes, &ended, result);
  outcome.converterEnded = ended == 1;
  outcome.result = result;
  return true;
}

}  // namespace

int reportShapes(const std::vector<std::string>& sizesInMB) {
  std::vector<size_t> sizes;
  for (const std::string& mb : sizesInMB) sizes.push_back(std::stoul(mb) * 1000 * 1000);
  if (sizes.empty()) sizes = {2'000'000, 20'000'000};
  std::printf("| shape | input | time | peak RSS | per input byte | per byte in+out | outcome |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  int status = 0;
  for (const TInputShape& shape : inputShapes()) {
    for (const size_t bytes : sizes) {
      TOutcome o;
      long peakKiB = 0;
      if (!measureInChild(std::string(shape.name), bytes, o, peakKiB)) {
        std::perror("pelmora-bench");
        return 1;
      }
      if (!o.converterEnded) status = 1;
      const double peak = static_cast<double>(peakKiB) * 1024.0;
      std::printf("| %s | %.1f MB | %.2f s | %.1f MiB | %.1f | %.1f | %s |\n",
                  std::string(shape.name).c_str(), static_cast<double>(o.inBytes) / 1e6,
                  o.seconds, peak / kMiB, peak / static_cast<double>(o.inBytes),
                  peak / static_cast<double>(o.inBytes + o.outBytes), o.result.c_str());
      std::fflush(stdout);
    }
  }
  return status;
}

int convertShapeOnce(const char* shape, size_t bytes) {
  const TOutcome o = convertShape(shape, bytes);
  std::printf("%s: %zu bytes in, %zu bytes out, %.2f s, %s\n", shape, o.inBytes, o.outBytes,
              o.seconds, o.result.c_str());
  return o.converterEnded ? 0 : 1;
}
