// The inputs of a run: VBA modules found in folders (recursively, in sorted
// path order, links to folders not followed), files as given, and the
// folders that are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "InputFiles.h"
#include "UsageError.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Only the last extension counts, so "a.bas.bak" is refused, and letter case is ignored. A name
// that is only an extension (".bas") or has no dot ("bas") is refused. A folder part in the name
// is allowed.
TEST(InputFiles, KnowsVbaModulesInAnyLetterCase) {
  const std::pair<const char*, bool> kNames[] = {
      {"a.bas", true},  {"A.BAS", true},     {"b.Cls", true},    {"Form.fRm", true},
      {"a.vb", false},  {"a.basx", false},   {"a.bas.bak", false}, {"bas", false},
      {".bas", false},  {"dir/x.frm", true},
  };
  for (const auto& [name, expected] : kNames) EXPECT_EQ(isVbaModuleName(name), expected) << name;
}

// m_root binds to the folder's path after m_temp is built, because members are initialized in
// declaration order and m_temp is declared first.
class InputFolder : public ::testing::Test {
 protected:
  void touch(const char* relative) {
    // Parent folders are created first because opening the stream does not create them.
    fs::create_directories((m_root / relative).parent_path());
    std::ofstream(m_root / relative) << "x = 1\n";
  }
  std::string path(const char* relative) const { return (m_root / relative).string(); }

  TempFolder m_temp;
  const fs::path& m_root = m_temp.path();
};

TEST_F(InputFolder, FindsModulesBelowInSortedPathOrder) {
  for (const char* file : {"src/b.bas", "src/A.CLS", "src/Forms/Main.frm", "src/Forms.bas",
                           "src/notes.txt", "src/Deep/er/x.bas", "src/a-b.bas"})
    touch(file);
  // "loop" points back at the root, so following it would descend into src without end, and
  // "FormsAgain" would list Forms a second time. Neither shows in the result below. Links to files
  // are listed, even "dangling.bas", whose target does not exist, and notes.txt is left out.
  fs::create_directory_symlink("..", m_root / "src" / "loop");
  fs::create_directory_symlink(m_root / "src" / "Forms", m_root / "src" / "FormsAgain");
  fs::create_symlink(m_root / "src" / "b.bas", m_root / "src" / "c.bas");
  fs::create_symlink(m_root / "src" / "gone.bas", m_root / "src" / "dangling.bas");

  // The second argument tells whether an output folder is given. Each m_oMirrorPath is relative to
  // the given folder, and m_sPath is that folder joined with it.
  const std::vector<TInput> inputs = collectInputs({path("src")}, true);
  std::vector<std::string> mirrors;
  for (const TInput& input : inputs) {
    mirrors.push_back(input.m_oMirrorPath.string());
    EXPECT_EQ(input.m_sPath, (m_root / "src" / input.m_oMirrorPath).string());
    EXPECT_TRUE(input.m_sProblem.empty());
    EXPECT_TRUE(input.m_bFromFolder);
  }
  // Path order goes by folder: "Forms/Main.frm" before "Forms.bas".
  EXPECT_EQ(mirrors, (std::vector<std::string>{"A.CLS", "Deep/er/x.bas", "Forms/Main.frm",
                                               "Forms.bas", "a-b.bas", "b.bas", "c.bas",
                                               "dangling.bas"}));
}

TEST_F(InputFolder, KeepsFilesAndStandardInputAsGiven) {
  touch("src/a.bas");
  // A named file is kept even though it does not exist and its extension is not a VBA one. Only a
  // folder is filtered. The mirror of a named file is its file name alone.
  const std::vector<TInput> inputs = collectInputs({"-", path("x/m.txt"), path("src")}, true);
  ASSERT_EQ(inputs.size(), 3u);
  EXPECT_EQ(inputs[0].m_sPath, "-");
  EXPECT_EQ(inputs[1].m_sPath, path("x/m.txt"));
  EXPECT_EQ(inputs[1].m_oMirrorPath, fs::path("m.txt"));
  EXPECT_FALSE(inputs[1].m_bFromFolder);
  EXPECT_EQ(inputs[2].m_oMirrorPath, fs::path("a.bas"));
}

TEST_F(InputFolder, RefusesAFolderWithoutOutputFolderOrModules) {
  touch("src/a.bas");
  touch("empty/notes.txt");
  // A folder holding modules is still refused when no output folder is given.
  try {
    collectInputs({path("src")}, false);
    ADD_FAILURE() << "accepted";
  } catch (const TUsageError& e) {
    EXPECT_EQ(std::string(e.what()),
              path("src") + ": is a folder; converting a folder needs --out-dir DIR");
  }
  // A folder without modules is refused even when another given folder has some.
  try {
    collectInputs({path("src"), path("empty")}, true);
    ADD_FAILURE() << "accepted";
  } catch (const TUsageError& e) {
    EXPECT_EQ(std::string(e.what()), path("empty") + ": no VBA files (.bas, .cls, .frm) found");
  }
}

}  // namespace
