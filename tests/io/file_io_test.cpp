// Whole-file reads and writes in a temporary folder: a replaced file is
// either the old or the new text, never part of one, and no temporary file
// stays behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FileIo.h"
#include "IoError.h"
#include "SourceReader.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

class FileIo : public ::testing::Test {
 protected:
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  static std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  TempFolder m_temp;
  const fs::path& m_folder = m_temp.path();
};

TEST_F(FileIo, ReplaceCreatesAndReplaces) {
  const fs::path file = m_folder / "m.js";
  replaceFile(file, "a longer first text\n");
  EXPECT_EQ(contents(file), "a longer first text\n");
  replaceFile(file, "x\n");
  EXPECT_EQ(contents(file), "x\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"m.js"});
}

TEST_F(FileIo, FailedReplaceNamesTheFileAndLeavesNothing) {
  const fs::path file = m_folder / "missing" / "m.js";
  try {
    replaceFile(file, "x\n");
    FAIL() << "no error";
  } catch (const TIoError& e) {
    EXPECT_EQ(std::string(e.what()), file.string() + ": No such file or directory");
  }
  EXPECT_TRUE(entries().empty());
}

TEST_F(FileIo, FailedReadNamesTheFile) {
  const fs::path file = m_folder / "gone.bas";
  try {
    readFileBytes(file);
    FAIL() << "no error";
  } catch (const TIoError& e) {
    EXPECT_EQ(std::string(e.what()), file.string() + ": No such file or directory");
  }
}

TEST_F(FileIo, ReadsAModuleFileWithItsHeader) {
  const fs::path file = m_folder / "Form1.frm";
  std::ofstream(file, std::ios::binary)
      << "VERSION 5.00\r\nBegin VB.Form Form1\r\nEnd\r\nAttribute VB_Name = \"Form1\"\r\ns = \"\xE9\"\r\n";
  const TSourceText source = readSourceFile(file, TEncoding::Detect);
  EXPECT_EQ(source.m_lstLines,
            (std::vector<std::string>{"Attribute VB_Name = \"Form1\"", "s = \"\xC3\xA9\""}));
  EXPECT_EQ(source.m_iHeaderLines, 3);
}

}  // namespace
