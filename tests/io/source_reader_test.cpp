// Reading a module: line ends of every style, and the designer header of
// class and form modules skipped with its line count kept.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "DesignerHeader.h"
#include "IoError.h"
#include "SourceReader.h"

namespace {

using Lines = std::vector<std::string>;

TEST(SplitLines, TakesEveryLineEndStyle) {
  const std::pair<std::string, Lines> kCases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"\n\n", {"", ""}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
  };
  for (const auto& [text, lines] : kCases) EXPECT_EQ(splitLines(text), lines) << text;
}

struct HeaderCase {
  const char* what;
  std::string text;
  Lines lines;
  int headerLines;
};

const HeaderCase kHeaderCases[] = {
    {"class header",
     "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\nEND\r\nAttribute VB_Name = \"C\"\r\nx = 1\r\n",
     {"Attribute VB_Name = \"C\"", "x = 1"}, 4},
    {"any letter case, leading blanks", " version 5.00\nbegin\nend\n  attribute vb_name = \"F\"\n",
     {"  attribute vb_name = \"F\""}, 3},
    {"no header", "Attribute VB_Name = \"C\"\nx = 1\n", {"Attribute VB_Name = \"C\"", "x = 1"}, 0},
    {"VERSION without a name line is code", "VERSION 1.0\nx = 1\n", {"VERSION 1.0", "x = 1"}, 0},
    {"a longer word is no VERSION line", "VERSIONS 1\nAttribute VB_Name = \"C\"\n",
     {"VERSIONS 1", "Attribute VB_Name = \"C\""}, 0},
    {"VERSION alone on its line", "VERSION\nAttribute VB_Name = \"C\"\n",
     {"Attribute VB_Name = \"C\""}, 1},
};

TEST(DesignerHeader, IsSkippedAndCounted) {
  for (const HeaderCase& c : kHeaderCases) {
    const TSourceText source = decodeSource(c.text, TEncoding::Detect, true, "m.cls");
    EXPECT_EQ(source.m_lstLines, c.lines) << c.what;
    EXPECT_EQ(source.m_iHeaderLines, c.headerLines) << c.what;
  }
}

TEST(DesignerHeader, IsKeptWhereNoneIsExpected) {
  const TSourceText source =
      decodeSource("VERSION 1.0 CLASS\nAttribute VB_Name = \"m\"\n", TEncoding::Detect, false, "m");
  EXPECT_EQ(source.m_lstLines, (Lines{"VERSION 1.0 CLASS", "Attribute VB_Name = \"m\""}));
  EXPECT_EQ(source.m_iHeaderLines, 0);
}

TEST(DecodeSource, NamesAFileThatIsNotText) {
  try {
    decodeSource(std::string("x\0", 2), TEncoding::Detect, false, "Picture.bas");
    FAIL() << "no error";
  } catch (const TIoError& e) {
    EXPECT_STREQ(e.what(), "Picture.bas: not a text file");
  }
}

// A module saved again keeps its header, encoding and line ends.
TEST(DecodeSource, KeepsWhatSavingNeeds) {
  const std::string kModules[] = {
      "VERSION 1.0 CLASS\r\nBEGIN\r\nEND\r\nAttribute VB_Name = \"C\"\r\ns = \"\x80\"\r\n",
      "\xEF\xBB\xBFx = 1\ny = \"\xC3\xA9\"\n",
      "x = 1\ry = 2\r",
  };
  for (const std::string& bytes : kModules) {
    const TSourceText source = decodeSource(bytes, TEncoding::Detect, true, "m.cls");
    std::vector<std::string> lines = source.m_lstHeader;
    lines.insert(lines.end(), source.m_lstLines.begin(), source.m_lstLines.end());
    EXPECT_EQ(encodeSource(lines, source.m_oFormat), bytes);
  }
}

TEST(DecodeSource, WritesANewModuleAsTheVbaEditorDoes) {
  EXPECT_EQ(encodeSource({"x = \"\xC3\xA9\"", "y = 1"}, TSourceFormat()), "x = \"\xE9\"\r\ny = 1\r\n");
  EXPECT_EQ(encodeSource({"x = \"\xE2\x86\x92\""}, TSourceFormat()), std::nullopt);
}

TEST(DesignerHeader, IsExpectedInClassAndFormModules) {
  const std::pair<const char*, bool> kFiles[] = {
      {"a.cls", true}, {"a.FRM", true}, {"dir/a.Cls", true}, {"a.bas", false},
      {"a.txt", false}, {"cls", false}, {"a.cls.bak", false},
  };
  for (const auto& [file, expected] : kFiles) EXPECT_EQ(mayHaveDesignerHeader(file), expected) << file;
}

TEST(DesignerHeader, FileNamesTellTheModuleKind) {
  const std::tuple<const char*, TModuleKind, const char*> kFiles[] = {
      {"dir/Account.cls", TModuleKind::Class, "Account"},
      {"UserForm1.FRM", TModuleKind::Form, "UserForm1"},
      {"Main.bas", TModuleKind::Standard, "Main"},
      {"a.cls.bak", TModuleKind::Standard, "a.cls"},
  };
  for (const auto& [file, kind, name] : kFiles) {
    const TModuleOptions module = moduleOfFile(file);
    EXPECT_EQ(module.oKind, kind) << file;
    EXPECT_EQ(module.sName, name) << file;
  }
}

TEST(DesignerHeader, ClassHeaderWithoutAFileName) {
  Lines lines = {"VERSION 1.0 CLASS", "BEGIN", "END", "Attribute VB_Name = \"C\"", "x = 1"};
  TModuleOptions module;
  EXPECT_EQ(dropClassHeader(lines, module), 3);
  EXPECT_EQ(lines, (Lines{"Attribute VB_Name = \"C\"", "x = 1"}));
  EXPECT_EQ(module.oKind, TModuleKind::Class);

  // A form's header, or one without a name line, is no class module's.
  for (Lines other : {Lines{"VERSION 5.00", "Begin VB.Form F", "End", "Attribute VB_Name = \"F\""},
                      Lines{"VERSION 1.0 CLASS", "x = 1"}}) {
    const Lines before = other;
    TModuleOptions unchanged;
    EXPECT_EQ(dropClassHeader(other, unchanged), 0);
    EXPECT_EQ(other, before);
    EXPECT_EQ(unchanged.oKind, TModuleKind::Standard);
  }
}

}  // namespace
