#include "OutputPlan.h"

#include <map>
#include <system_error>

#include "UsageError.h"

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> targetOf(const TCliOptions& options, const std::string& sInput) {
  if (!options.m_sOutputFile.empty()) return fs::path(options.m_sOutputFile);
  if (options.m_sOutputDir.empty()) return std::nullopt;
  fs::path name = fs::path(sInput).stem();
  name += ".js";
  return fs::path(options.m_sOutputDir) / name;
}

bool isInput(const fs::path& target, const std::vector<std::string>& lstInputs) {
  std::error_code error;
  for (const std::string& input : lstInputs)
    if (input != "-" && fs::equivalent(target, input, error)) return true;
  return false;
}

}  // namespace

std::vector<std::optional<fs::path>> planOutputTargets(const TCliOptions& options) {
  std::vector<std::optional<fs::path>> targets;
  std::map<fs::path, const std::string*> writers;
  for (const std::string& input : options.m_lstInputs) {
    const std::optional<fs::path> target = targetOf(options, input);
    targets.push_back(target);
    if (!target) continue;
    if (isInput(*target, options.m_lstInputs))
      throw TUsageError(target->string() + ": will not overwrite an input file");
    const auto [entry, added] =
        writers.emplace(fs::absolute(*target).lexically_normal(), &input);
    if (!added)
      throw TUsageError(*entry->second + " and " + input + " would both write " +
                        target->string());
  }
  return targets;
}
