// pelmora [OPTION]... [FILE]...: converts VBA modules to JavaScript.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "CliErrors.h"
#include "CliOptions.h"
#include "FileConversion.h"
#include "FileIo.h"
#include "OrderedWorkers.h"
#include "OutputTargets.h"

namespace fs = std::filesystem;

namespace {

constexpr int kExitConverted = 0;
constexpr int kExitConversionFailed = 1;
constexpr int kExitUsageOrIo = 2;

// What became of the files of one run, for the summary and the exit status.
class TRunTally {
 public:
  void addConverted() { ++m_iConverted; }
  void addConversionFailure() { ++m_iFailed; }
  void addIoFailure() {
    ++m_iFailed;
    m_bIoFailed = true;
  }

  std::string summary() const {
    return "converted " + std::to_string(m_iConverted) +
           (m_iConverted == 1 ? " file, " : " files, ") + std::to_string(m_iFailed) + " failed";
  }

  int exitStatus() const {
    if (m_bIoFailed) return kExitUsageOrIo;
    return m_iFailed > 0 ? kExitConversionFailed : kExitConverted;
  }

 private:
  int m_iConverted = 0;
  int m_iFailed = 0;
  bool m_bIoFailed = false;
};

void reportError(const std::string& sMessage) { std::cerr << "pelmora: " << sMessage << "\n"; }

std::string joinLines(const std::vector<std::string>& lstLines) {
  std::string text;
  for (const std::string& line : lstLines) {
    text += line;
    text += '\n';
  }
  return text;
}

unsigned workerCount(const TCliOptions& options) {
  const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
  return options.m_iJobs == 0 ? cores : std::min(options.m_iJobs, cores);
}

void deliver(const TFileResult& result, const std::optional<fs::path>& target, TRunTally& tally) {
  if (result.m_oStatus != TFileResult::TStatus::Converted) {
    reportError(result.m_sError);
    if (result.m_oStatus == TFileResult::TStatus::InputFailed)
      tally.addIoFailure();
    else
      tally.addConversionFailure();
    return;
  }
  try {
    const std::string text = joinLines(result.m_lstLines);
    if (target)
      replaceFile(*target, text);
    else
      writeStandardOutput(text);
    tally.addConverted();
  } catch (const TIoError& e) {
    reportError(e.what());
    tally.addIoFailure();
  }
}

int convertAll(const TCliOptions& options) {
  const auto targets = planOutputTargets(options);
  if (!options.m_sOutputDir.empty()) {
    std::error_code error;
    fs::create_directories(options.m_sOutputDir, error);
    if (error) throw TIoError(options.m_sOutputDir + ": " + error.message());
  }
  const auto& inputs = options.m_lstInputs;
  TRunTally tally;
  runInOrder(
      inputs.size(), workerCount(options),
      [&](size_t i) { return convertFile(inputs[i], options.m_oEncoding); },
      [&](size_t i, const TFileResult& result) { deliver(result, targets[i], tally); });
  if (inputs.size() > 1) std::cerr << tally.summary() << "\n";
  return tally.exitStatus();
}

}  // namespace

int main(int argc, char** argv) {
  TCliOptions options;
  try {
    options = parseCliOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const TUsageError& e) {
    reportError(e.what());
    std::cerr << "Try 'pelmora --help' for more information.\n";
    return kExitUsageOrIo;
  }
  if (options.m_bHelp) {
    std::cout << usageText();
    return kExitConverted;
  }
  if (options.m_bVersion) {
    std::cout << "pelmora " PELMORA_VERSION "\n";
    return kExitConverted;
  }
  try {
    return convertAll(options);
  } catch (const std::exception& e) {
    reportError(e.what());
    return kExitUsageOrIo;
  }
}
