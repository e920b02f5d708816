// The inputs of a run: files as given, standard input, and the VBA modules
// found in folders.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct TInput {
  // As opened and named in messages; "-" is standard input.
  std::string m_sPath;
  // Its place below --out-dir, before the extension becomes ".js": the
  // file's name, or for a file found in a folder its path from that folder.
  std::filesystem::path m_oMirrorPath;
  // Why the input cannot be read (a folder that cannot be listed); empty
  // when it can be tried.
  std::string m_sProblem;
  // True when found by searching a folder.
  bool m_bFromFolder = false;
};

// True for the names of VBA modules: .bas, .cls and .frm in any letter case.
bool isVbaModuleName(const std::filesystem::path& file);

// The inputs in the order given. A folder stands for the VBA modules below
// it, in sorted path order; symbolic links to folders found on the way are
// not followed, other files are skipped. Throws TUsageError for a folder
// without bOutputDir and for a folder with no VBA module in it.
std::vector<TInput> collectInputs(const std::vector<std::string>& lstArgs, bool bOutputDir);
