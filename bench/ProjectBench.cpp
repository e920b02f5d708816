// The command line on a whole generated project: every file converted with
// --out-dir into a mirrored tree, in-process, one worker. The time per file
// stays the same from hundreds to tens of thousands of files.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "CommandLine.h"
#include "ModuleGenerator.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kFilesPerFolder = 100;
constexpr size_t kLinesPerFile = 20;

// A temporary project of `count` small modules in folders of 100, removed
// at the end of the process.
class TGeneratedProject {
 public:
  explicit TGeneratedProject(size_t count) {
    std::string pattern = (fs::temp_directory_path() / "pelmora-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    m_oRoot = pattern;
    std::ostringstream module;
    for (const std::string& line : generateModule(kLinesPerFile)) module << line << "\r\n";
    for (size_t i = 0; i < count; ++i) {
      const fs::path folder = source() / ("Folder" + std::to_string(i / kFilesPerFolder));
      if (i % kFilesPerFolder == 0) fs::create_directories(folder);
      std::ofstream(folder / ("Module" + std::to_string(i) + ".bas"), std::ios::binary)
          << module.str();
    }
  }
  ~TGeneratedProject() { fs::remove_all(m_oRoot); }
  TGeneratedProject(const TGeneratedProject&) = delete;
  TGeneratedProject& operator=(const TGeneratedProject&) = delete;

  fs::path source() const { return m_oRoot / "src"; }
  fs::path output() const { return m_oRoot / "js"; }

 private:
  fs::path m_oRoot;
};

// Made once per size, on first use.
const TGeneratedProject& projectOf(size_t count) {
  static std::mutex mutex;
  static std::map<size_t, TGeneratedProject> projects;
  std::lock_guard lock(mutex);
  return projects.try_emplace(count, count).first->second;
}

void BM_ConvertProject(benchmark::State& state) {
  const auto files = static_cast<size_t>(state.range(0));
  const TGeneratedProject& project = projectOf(files);
  const std::vector<std::string> args = {"-j", "1", "--out-dir", project.output().string(),
                                         project.source().string()};
  for (auto _ : state) {
    // Each run writes a new tree: replacing files written a moment before
    // would time the file system's flush of them instead.
    state.PauseTiming();
    fs::remove_all(project.output());
    state.ResumeTiming();
    std::ostringstream messages;
    if (runCommandLine(args, messages) != 0) state.SkipWithError(messages.str().c_str());
  }
  state.counters["s/file"] = benchmark::Counter(
      static_cast<double>(files),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ConvertProject)->Arg(500)->Arg(20000)->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
