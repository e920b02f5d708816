#include "InputFiles.h"

#include <algorithm>
#include <iterator>
#include <system_error>

#include "AsciiText.h"
#include "UsageError.h"

namespace fs = std::filesystem;

namespace {

// Walks one folder given on the command line.
class TFolderSearch {
 public:
  explicit TFolderSearch(const fs::path& root) : m_oRoot(root) {}

  std::vector<TInput> run() {
    search(fs::path());
    std::sort(m_lstFound.begin(), m_lstFound.end(),
              [](const TInput& a, const TInput& b) { return a.m_oMirrorPath < b.m_oMirrorPath; });
    return std::move(m_lstFound);
  }

 private:
  void search(const fs::path& relative) {
    const fs::path folder = relative.empty() ? m_oRoot : m_oRoot / relative;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error))
      visit(*entries, relative / entries->path().filename());
    if (error) {
      const std::string problem = folder.string() + ": " + error.message();
      m_lstFound.push_back({folder.string(), relative, problem, true});
    }
  }

  void visit(const fs::directory_entry& entry, const fs::path& relative) {
    std::error_code error;
    const fs::file_status own = entry.symlink_status(error);
    if (fs::is_directory(own)) return search(relative);
    if (!isVbaModuleName(relative)) return;
    // A link is taken unless it leads to a folder; one that leads nowhere is
    // taken too, so that reading it reports the fault.
    const bool take = fs::is_symlink(own) ? !fs::is_directory(entry.status(error))
                                           : fs::is_regular_file(own);
    if (take) m_lstFound.push_back({(m_oRoot / relative).string(), relative, {}, true});
  }

  fs::path m_oRoot;
  std::vector<TInput> m_lstFound;
};

}  // namespace

bool isVbaModuleName(const fs::path& file) {
  const std::string extension = TAsciiText::lower(file.extension().string());
  return extension == ".bas" || extension == ".cls" || extension == ".frm";
}

std::vector<TInput> collectInputs(const std::vector<std::string>& lstArgs, bool bOutputDir) {
  std::vector<TInput> inputs;
  for (const std::string& arg : lstArgs) {
    std::error_code error;
    if (arg == "-" || !fs::is_directory(arg, error)) {
      inputs.push_back({arg, fs::path(arg).filename(), {}, false});
      continue;
    }
    if (!bOutputDir)
      throw TUsageError(arg + ": is a folder; converting a folder needs --out-dir DIR");
    std::vector<TInput> found = TFolderSearch(arg).run();
    if (found.empty()) throw TUsageError(arg + ": no VBA files (.bas, .cls, .frm) found");
    std::move(found.begin(), found.end(), std::back_inserter(inputs));
  }
  return inputs;
}
