// Conversion speed on generated modules of everyday macro code, and time and
// memory on huge inputs of every shape.
//
//   pelmora-bench [benchmark flags]
//   pelmora-bench --write-module FILE LINES   writes a generated module
//   pelmora-bench --peak-memory LINES         peak memory of one conversion
//   pelmora-bench --shapes [MB...]            time and peak memory of each
//                                             input shape (default 2 and 20 MB)
//   pelmora-bench --shape NAME BYTES          converts one shape once, for a
//                                             profiler
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

#include "InputShapes.h"
#include "ModuleGenerator.h"
#include "ShapeReport.h"
#include "pelmora/Pelmora.h"

namespace {

size_t byteCount(const std::vector<std::string>& lines) {
  size_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size() + 1;
  return bytes;
}

// `convert` gives the conversion's output lines and notes.
template <typename Convert>
void measureConversion(benchmark::State& state, Convert convert) {
  const auto module = generateModule(static_cast<size_t>(state.range(0)));
  size_t outputLines = 0;
  size_t notes = 0;
  for (auto _ : state) {
    auto output = convert(module);
    outputLines = output.lstLines.size();
    notes = output.lstNotes.size();
    benchmark::DoNotOptimize(output);
  }
  const double lines = static_cast<double>(module.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * byteCount(module)));
  state.counters["lines/s"] = benchmark::Counter(lines, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["s/line"] = benchmark::Counter(
      lines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["out_lines"] = static_cast<double>(outputLines);
  state.counters["notes"] = static_cast<double>(notes);
}

void BM_Convert(benchmark::State& state) {
  measureConversion(state, [](const std::vector<std::string>& module) {
    return TPelmoraConversion{TPelmora::convert(module), {}};
  });
}

void BM_ConvertWithNotes(benchmark::State& state) {
  measureConversion(state, [](const std::vector<std::string>& module) {
    return TPelmora::convertWithNotes(module);
  });
}

// Exact mode; it should convert at least two thirds as fast as BM_Convert.
void BM_ConvertExact(benchmark::State& state) {
  measureConversion(state, [](const std::vector<std::string>& module) {
    TModuleOptions exact;
    exact.bExact = true;
    return TPelmoraConversion{TPelmora::convert(module, exact), {}};
  });
}

BENCHMARK(BM_Convert)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertWithNotes)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertExact)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

int writeModule(const char* path, const char* count) {
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : generateModule(std::strtoul(count, nullptr, 10)))
    out << line << "\n";
  return out ? 0 : 1;
}

long peakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The whole process's peak resident memory while it holds the module and
// its conversion, against the size of input and output together.
int reportPeakMemory(const char* count) {
  const auto module = generateModule(std::strtoul(count, nullptr, 10));
  const auto output = TPelmora::convert(module);
  const double inBytes = static_cast<double>(byteCount(module));
  const double outBytes = static_cast<double>(byteCount(output));
  const double peakBytes = static_cast<double>(peakResidentKiB()) * 1024.0;
  std::printf("peak memory: %zu lines, input %.1f MiB + output %.1f MiB, peak resident %.1f MiB "
              "(%.2f x input and output)\n",
              module.size(), inBytes / 1048576.0, outBytes / 1048576.0, peakBytes / 1048576.0,
              peakBytes / (inBytes + outBytes));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--write-module") == 0) return writeModule(argv[2], argv[3]);
  if (argc == 3 && std::strcmp(argv[1], "--peak-memory") == 0) return reportPeakMemory(argv[2]);
  if (argc >= 2 && std::strcmp(argv[1], "--shapes") == 0)
    return reportShapes(std::vector<std::string>(argv + 2, argv + argc));
  if (argc == 4 && std::strcmp(argv[1], "--shape") == 0)
    return convertShapeOnce(argv[2], std::strtoul(argv[3], nullptr, 10));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
