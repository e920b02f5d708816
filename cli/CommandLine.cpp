#include "CommandLine.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>

#include "CliOptions.h"
#include "FileConversion.h"
#include "FileIo.h"
#include "IoError.h"
#include "OrderedWorkers.h"
#include "OutputPlan.h"
#include "RunTally.h"
#include "UsageError.h"

namespace fs = std::filesystem;

namespace {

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

// One run of the converter over the inputs of the options.
class TConversionRun {
 public:
  TConversionRun(const TCliOptions& options, std::ostream& oErr)
      : m_oOptions(options), m_oErr(oErr) {}

  int run() {
    const auto targets = planOutputTargets(m_oOptions);
    if (!m_oOptions.m_sOutputDir.empty()) {
      std::error_code error;
      fs::create_directories(m_oOptions.m_sOutputDir, error);
      if (error) throw TIoError(m_oOptions.m_sOutputDir + ": " + error.message());
    }
    const auto& inputs = m_oOptions.m_lstInputs;
    runInOrder(
        inputs.size(), workerCount(m_oOptions),
        [&](size_t i) { return convertFile(inputs[i], m_oOptions.m_oEncoding); },
        [&](size_t i, const TFileResult& result) { deliver(result, targets[i]); });
    if (inputs.size() > 1) m_oErr << m_oTally.summary() << "\n";
    return m_oTally.exitStatus();
  }

 private:
  void reportError(const std::string& sMessage) { m_oErr << "pelmora: " << sMessage << "\n"; }

  void deliver(const TFileResult& result, const std::optional<fs::path>& target) {
    if (result.m_oStatus != TFileResult::TStatus::Converted) {
      reportError(result.m_sError);
      if (result.m_oStatus == TFileResult::TStatus::InputFailed)
        m_oTally.addIoFailure();
      else
        m_oTally.addConversionFailure();
      return;
    }
    try {
      const std::string text = joinLines(result.m_lstLines);
      if (target)
        replaceFile(*target, text);
      else
        writeStandardOutput(text);
      m_oTally.addConverted();
    } catch (const TIoError& e) {
      reportError(e.what());
      m_oTally.addIoFailure();
    }
  }

  const TCliOptions& m_oOptions;
  std::ostream& m_oErr;
  TRunTally m_oTally;
};

}  // namespace

int runCommandLine(const std::vector<std::string>& lstArgs, std::ostream& oErr) {
  TCliOptions options;
  try {
    options = parseCliOptions(lstArgs);
  } catch (const TUsageError& e) {
    oErr << "pelmora: " << e.what() << "\nTry 'pelmora --help' for more information.\n";
    return kExitUsageOrIo;
  }
  try {
    if (options.m_bHelp) {
      writeStandardOutput(usageText());
      return kExitConverted;
    }
    if (options.m_bVersion) {
      writeStandardOutput("pelmora " PELMORA_VERSION "\n");
      return kExitConverted;
    }
    return TConversionRun(options, oErr).run();
  } catch (const std::exception& e) {
    oErr << "pelmora: " << e.what() << "\n";
    return kExitUsageOrIo;
  }
}
