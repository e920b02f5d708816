#include "OutputPlan.h"

#include <sys/stat.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "UsageError.h"

namespace fs = std::filesystem;

namespace {

// A file as the file system knows it, whatever path leads to it.
struct TFileIdentity {
  dev_t m_iDevice;
  ino_t m_iInode;
  bool operator==(const TFileIdentity&) const = default;
};

struct TFileIdentityHash {
  size_t operator()(const TFileIdentity& id) const {
    return std::hash<dev_t>()(id.m_iDevice) * 31 + std::hash<ino_t>()(id.m_iInode);
  }
};

std::optional<TFileIdentity> identityOf(const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return std::nullopt;
  return TFileIdentity{info.st_dev, info.st_ino};
}

std::optional<fs::path> targetOf(const TCliOptions& options, const TInput& input) {
  if (!input.m_sProblem.empty()) return std::nullopt;
  if (!options.m_sOutputDir.empty())
    return fs::path(options.m_sOutputDir) / fs::path(input.m_oMirrorPath).replace_extension(".js");
  if (options.m_sOutputFile.empty() || options.m_sOutputFile == "-") return std::nullopt;
  return fs::path(options.m_sOutputFile);
}

// Checks the outputs one by one against the inputs and the outputs before.
class TPlanChecker {
 public:
  explicit TPlanChecker(const std::vector<TInput>& lstInputs) : m_oFolder(fs::current_path()) {
    for (const TInput& input : lstInputs) {
      if (input.m_sPath == "-" || !input.m_sProblem.empty()) continue;
      if (const auto identity = identityOf(input.m_sPath)) m_oInputFiles.insert(*identity);
    }
  }

  // sWriter names who writes the file: an input, or "the report".
  void add(const fs::path& output, const std::string& sWriter) {
    const auto identity = identityOf(output);
    if (identity && m_oInputFiles.contains(*identity))
      throw TUsageError(output.string() + ": will not overwrite an input file");
    const auto [entry, added] = m_oOutputs.emplace(normalised(output), sWriter);
    if (!added)
      throw TUsageError(entry->second + " and " + sWriter + " would both write " +
                        output.string());
  }

 private:
  std::string normalised(const fs::path& file) const {
    return (file.is_absolute() ? file : m_oFolder / file).lexically_normal().string();
  }

  fs::path m_oFolder;
  std::unordered_set<TFileIdentity, TFileIdentityHash> m_oInputFiles;
  std::unordered_map<std::string, std::string> m_oOutputs;
};

}  // namespace

std::vector<std::optional<fs::path>> planOutputTargets(const std::vector<TInput>& lstInputs,
                                                       const TCliOptions& options) {
  TPlanChecker checker(lstInputs);
  std::vector<std::optional<fs::path>> targets;
  targets.reserve(lstInputs.size());
  for (const TInput& input : lstInputs) {
    targets.push_back(targetOf(options, input));
    if (targets.back()) checker.add(*targets.back(), input.m_sPath);
  }
  if (!options.m_sReportFile.empty() && options.m_sReportFile != "-")
    checker.add(options.m_sReportFile, "the report");
  if (!options.m_sBundleFile.empty() && options.m_sBundleFile != "-")
    checker.add(options.m_sBundleFile, "the bundle");
  if (!options.m_sPageFile.empty() && options.m_sPageFile != "-")
    checker.add(options.m_sPageFile, "the page");
  return targets;
}
