#include "CommandLine.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_set>

#include "CliOptions.h"
#include "FileConversion.h"
#include "FileIo.h"
#include "InputFiles.h"
#include "IoError.h"
#include "MigrationReport.h"
#include "OrderedWorkers.h"
#include "OutputPlan.h"
#include "PageLibraries.h"
#include "ProjectBundle.h"
#include "ProjectPage.h"
#include "RunTally.h"
#include "RuntimeText.h"
#include "UsageError.h"
#include "pelmora/PelmoraProject.h"

namespace fs = std::filesystem;

namespace {

std::string textOfLines(const std::vector<std::string>& lstLines) {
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

// Makes the folder and those above it; sName is what a failure names.
void createFolder(const fs::path& folder, const std::string& sName) {
  std::error_code error;
  fs::create_directories(folder, error);
  // Something other than a folder in the way reads better as what it is.
  if (error == std::errc::file_exists) error = std::make_error_code(std::errc::not_a_directory);
  if (error) throw TIoError(sName + ": " + error.message());
}

// A summary follows a run of several files, or of any from a folder.
bool isSeveralFiles(const std::vector<TInput>& lstInputs) {
  return lstInputs.size() > 1 || (lstInputs.size() == 1 && lstInputs.front().m_bFromFolder);
}

// The whole text of a module, its designer header too, for the source map.
std::string wholeText(const TSourceText& source) {
  std::string text;
  for (const std::string& line : source.m_lstHeader) text += line + "\n";
  return text + textOfLines(source.m_lstLines);
}

// The bundle's name for a module: its path as given, with forward slashes.
std::string sourceName(const std::string& sPath) {
  return sPath == "-" ? "<stdin>" : fs::path(sPath).generic_string();
}

// The first line of a conversion error: "FILE:LINE: error: MESSAGE".
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// One run of the converter over the inputs of the options.
class TConversionRun {
 public:
  TConversionRun(const TCliOptions& options, std::ostream& oErr)
      : m_oOptions(options), m_oErr(oErr) {}

  int run() {
    const std::vector<TInput> inputs = collectInputs(
        m_oOptions.m_lstInputs, !m_oOptions.m_sOutputDir.empty() || m_oOptions.bundlesProject());
    const auto targets = planOutputTargets(inputs, m_oOptions);
    // An output folder that cannot be made ends the run before any work.
    if (!m_oOptions.m_sOutputDir.empty())
      createFolder(m_oOptions.m_sOutputDir, m_oOptions.m_sOutputDir);
    if (isSeveralFiles(inputs) || m_oOptions.bundlesProject())
      convertProject(inputs, targets);
    else
      runInOrder(
          inputs.size(), workerCount(m_oOptions),
          [&](size_t i) { return convertInput(inputs[i], m_oOptions.m_oEncoding, m_oOptions.m_bExact); },
          [&](size_t i, const TFileResult& result) { deliver(inputs[i], result, targets[i]); });
    writeReport();
    if (isSeveralFiles(inputs)) m_oErr << m_oTally.summary(m_oOptions.m_bNotes) << "\n";
    return m_oTally.exitStatus();
  }

 private:
  // The modules read first and their public names learnt; then each
  // converted knowing the others, on the workers, and delivered in order;
  // bundled when asked.
  void convertProject(const std::vector<TInput>& inputs,
                      const std::vector<std::optional<fs::path>>& targets) {
    constexpr size_t kUnread = static_cast<size_t>(-1);
    std::vector<TReadModule> reads;
    std::vector<TProjectModule> modules;
    std::vector<size_t> moduleOf;  // per input: its index among the modules, or kUnread
    for (const TInput& input : inputs) {
      reads.push_back(readModule(input, m_oOptions.m_oEncoding));
      moduleOf.push_back(reads.back().readable() ? modules.size() : kUnread);
      if (reads.back().readable())
        modules.push_back({sourceName(input.m_sPath), reads.back().m_oModule.oKind,
                           reads.back().m_oSource.m_lstLines});
    }
    TModuleOptions options;
    options.bExact = m_oOptions.m_bExact;
    const TPelmoraProject project(modules, options);
    TProjectConversion bundled;
    bundled.lstPublicNames = project.publicNames();
    bundled.lstModules.resize(modules.size());
    std::vector<TBundleSource> sources(modules.size());
    runInOrder(
        inputs.size(), workerCount(m_oOptions),
        [&](size_t i) {
          return moduleOf[i] == kUnread ? TModuleConversion() : project.convertModule(moduleOf[i]);
        },
        [&](size_t i, TModuleConversion module) {
          if (moduleOf[i] == kUnread) return deliver(inputs[i], reads[i].m_oUnreadable, targets[i]);
          const TSourceText& source = reads[i].m_oSource;
          const TFileResult result = projectModuleResult(inputs[i].m_sPath, source, module);
          deliver(inputs[i], result, targets[i]);
          m_oErr << result.m_sWarnings;
          if (!m_oOptions.bundlesProject()) return;
          sources[moduleOf[i]] = {sourceName(inputs[i].m_sPath), wholeText(source),
                                  source.m_iHeaderLines, firstLine(result.m_sDiagnostic)};
          bundled.lstModules[moduleOf[i]] = std::move(module);
        });
    if (m_oOptions.bundlesProject()) writeBundle(bundled, sources);
  }

  // The bundle's script, as a file, as a page, or both.
  void writeBundle(const TProjectConversion& project, const std::vector<TBundleSource>& sources) {
    const std::string& bundleFile = m_oOptions.m_sBundleFile;
    const std::string& pageFile = m_oOptions.m_sPageFile;
    const std::string text = projectBundle(runtimeText(), bundleName(), project, sources);
    if (!bundleFile.empty()) writeOutput(bundleFile, text);
    if (!pageFile.empty()) {
      const std::vector<std::string> libraries = {std::string(xlsxLibraryText()),
                                                  std::string(formulaLibraryText())};
      writeOutput(pageFile, projectPage(text, pageTitle(), libraries));
    }
  }

  // The source map's name for the script: the bundle's file, or for a page
  // alone the page's name with .js.
  std::string bundleName() const {
    if (!m_oOptions.m_sBundleFile.empty() && m_oOptions.m_sBundleFile != "-")
      return fs::path(m_oOptions.m_sBundleFile).filename().string();
    if (!m_oOptions.m_sPageFile.empty() && m_oOptions.m_sPageFile != "-")
      return fs::path(m_oOptions.m_sPageFile).stem().string() + ".js";
    return "project.js";
  }

  std::string pageTitle() const {
    const fs::path page(m_oOptions.m_sPageFile);
    return m_oOptions.m_sPageFile == "-" ? std::string("Project") : page.stem().string();
  }

  // A file of the run's own (bundle, page, report): "-" is standard output.
  void writeOutput(const std::string& file, const std::string& text) {
    try {
      if (file == "-")
        writeStandardOutput(text);
      else
        replaceFile(file, text);
    } catch (const TIoError& e) {
      m_oErr << "pelmora: " << e.what() << "\n";
      m_oTally.addOtherIoFailure();
    }
  }

  void deliver(const TInput& input, const TFileResult& result,
               const std::optional<fs::path>& target) {
    if (result.m_oStatus != TFileResult::TStatus::Converted) {
      m_oErr << result.m_sDiagnostic;
      if (result.m_oStatus == TFileResult::TStatus::Unreadable)
        m_oTally.addIoFailure();
      else
        m_oTally.addConversionFailure();
      m_oReport.add(input.m_sPath, result);
      return;
    }
    try {
      if (m_oOptions.writesModuleJavaScript()) write(textOfLines(result.m_lstLines), target);
      // Notes are about the JavaScript written.
      if (m_oOptions.m_bNotes) m_oErr << result.m_sNotes;
      m_oTally.addConverted(result.m_iManualLines, result.m_iNotes);
      m_oReport.add(input.m_sPath, result);
    } catch (const TIoError& e) {
      m_oErr << "pelmora: " << e.what() << "\n";
      m_oTally.addIoFailure();
      m_oReport.addUnwritten(input.m_sPath, result, e.what());
    }
  }

  void write(const std::string& sText, const std::optional<fs::path>& target) {
    if (!target) return writeStandardOutput(sText);
    if (!m_oOptions.m_sOutputDir.empty()) createMirrorFolder(*target);
    replaceFile(*target, sText);
  }

  // The folders of a mirrored tree are made as their first file arrives.
  void createMirrorFolder(const fs::path& target) {
    const std::string folder = target.parent_path().lexically_normal().string();
    if (m_oCreatedFolders.contains(folder)) return;
    createFolder(folder, target.string());
    m_oCreatedFolders.insert(folder);
  }

  void writeReport() {
    if (!m_oOptions.m_sReportFile.empty()) writeOutput(m_oOptions.m_sReportFile, m_oReport.text());
  }

  const TCliOptions& m_oOptions;
  std::ostream& m_oErr;
  TRunTally m_oTally;
  TMigrationReport m_oReport;
  std::unordered_set<std::string> m_oCreatedFolders;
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
