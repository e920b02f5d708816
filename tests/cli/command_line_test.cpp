// The command line as a user meets it: the pelmora executable run on real
// files in a temporary folder, its output, messages, exit status and the
// files it leaves behind.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;  // relative path -> bytes

struct RunResult {
  int exitStatus = -1;
  std::string out;
  std::string err;
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh folder with "work" (the current folder of the run) and "io" (the
// captured standard streams), removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "pelmora-cli-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    fs::create_directories(work());
    fs::create_directories(root_ / "io");
  }
  ~TempFolder() { fs::remove_all(root_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  fs::path work() const { return root_ / "work"; }
  fs::path io(const char* name) const { return root_ / "io" / name; }

  // Every regular file below work(), with its bytes.
  Files workFiles() const {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(work()))
      if (entry.is_regular_file())
        files[fs::relative(entry.path(), work()).string()] = readFile(entry.path());
    return files;
  }

 private:
  fs::path root_;
};

// Runs pelmora with the arguments in folder.work(), feeding it the standard
// input given. With mergeStreams, standard error goes where standard output
// goes, so that their order can be seen.
RunResult runPelmora(const TempFolder& folder, const std::vector<std::string>& args,
                     const std::string& input, bool mergeStreams = false) {
  writeFile(folder.io("stdin"), input);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, folder.io("stdin").c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, folder.io("stdout").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (mergeStreams)
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  else
    posix_spawn_file_actions_addopen(&actions, 2, folder.io("stderr").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, folder.work().c_str());

  std::vector<std::string> argv = {PELMORA_EXE};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  for (std::string& arg : argv) cargv.push_back(arg.data());
  cargv.push_back(nullptr);

  RunResult result;
  pid_t pid;
  const int spawned = posix_spawn(&pid, PELMORA_EXE, &actions, nullptr, cargv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " PELMORA_EXE);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  result.out = readFile(folder.io("stdout"));
  if (!mergeStreams) result.err = readFile(folder.io("stderr"));
  return result;
}

// Sources used by several cases.
const std::string kGood = "x = 1\n";
const std::string kGoodJs = "x = 1;\n";
const std::string kUnclosedWhile = "While x > 0\n";
const std::string kUnclosedWhileError = "Unexpected end of file, line (EOF) at line 1";

std::string sumOf80Names() {
  std::string line = "x = a0";
  for (int i = 1; i < 80; ++i) line += " + a" + std::to_string(i);
  return line;
}

const std::string kClassHeader =
    "VERSION 1.0 CLASS\r\n"
    "BEGIN\r\n"
    "  MultiUse = -1  'True\r\n"
    "END\r\n";
const std::string kFormHeader =
    "VERSION 5.00\r\n"
    "Begin {C62A69F0-16DC-11CE-9E98-00AA00608DE5} Form1 \r\n"
    "   Caption         =   \"Form1\"\r\n"
    "   ClientHeight    =   3015\r\n"
    "   OleObjectBlob   =   \"Form1.frx\":0000\r\n"
    "   StartUpPosition =   1  'CenterOwner\r\n"
    "End\r\n";
const std::string kModuleBody =
    "Attribute VB_Name = \"Form1\"\r\n"
    "Private Sub Form_Click()\r\n"
    "    x = 1\r\n"
    "End Sub\r\n";
const std::string kModuleBodyJs =
    "// Attribute VB_Name = \"Form1\"; // <<<!!! Manual modification necessary!\n"
    "function Form_Click() {\n"
    "  x = 1;\n"
    "}\n";

struct CliCase {
  std::string name{};
  Files files{};  // written into the work folder before the run
  std::vector<std::string> args{};
  std::string input{};  // standard input
  int exitStatus = 0;
  std::string out{};
  std::string err{};
  Files written{};  // files the run must add; no others may appear
};

void PrintTo(const CliCase& c, std::ostream* os) { *os << c.name; }

const std::string kUsageHint = "Try 'pelmora --help' for more information.\n";

const CliCase kCliCases[] = {
    // Encodings.
    {.name = "Utf8",
     .files = {{"m.bas", "s = \"é €\" ' café €\n"}},
     .args = {"m.bas"},
     .out = "s = \"é €\"; // café €\n"},
    {.name = "Utf8WithByteOrderMark",
     .files = {{"m.bas", "\xEF\xBB\xBFs = \"é\"\n"}},
     .args = {"m.bas"},
     .out = "s = \"é\";\n"},
    {.name = "Windows1252",
     .files = {{"m.bas", "s = \"\xE9 \x80\" ' caf\xE9 \x80\r\n"}},
     .args = {"m.bas"},
     .out = "s = \"é €\"; // café €\n"},
    {.name = "Windows1252Forced",
     .files = {{"m.bas", "s = \"\xC3\xA9\"\n"}},
     .args = {"--encoding", "windows-1252", "m.bas"},
     .out = "s = \"Ã©\";\n"},
    {.name = "Utf8ForcedOnValidText",
     .files = {{"m.bas", "\xEF\xBB\xBFs = \"é\"\n"}},
     .args = {"--encoding=utf-8", "m.bas"},
     .out = "s = \"é\";\n"},
    {.name = "Utf8ForcedOnInvalidBytes",
     .files = {{"m.bas", "x = 1\ns = \"\xE9\"\n"}},
     .args = {"--encoding", "utf-8", "m.bas"},
     .exitStatus = 1,
     .err = "pelmora: m.bas: Input is not valid UTF-8 (source line 2)\n"},
    {.name = "UnknownEncoding",
     .files = {{"m.bas", kGood}},
     .args = {"--encoding", "latin-9", "m.bas"},
     .exitStatus = 2,
     .err = "pelmora: unknown encoding 'latin-9' (use utf-8 or windows-1252)\n" + kUsageHint},

    // Line ends.
    {.name = "CrLf",
     .files = {{"m.bas", "x = 1\r\ny = 2 ' two\r\n"}},
     .args = {"m.bas"},
     .out = "x = 1;\ny = 2; // two\n"},
    {.name = "CrOnly",
     .files = {{"m.bas", "x = 1\ry = 2\r"}},
     .args = {"m.bas"},
     .out = "x = 1;\ny = 2;\n"},
    {.name = "MixedAndNoFinalLineEnd",
     .files = {{"m.bas", "x = 1\r\ny = 2\rz = 3\nw = 4"}},
     .args = {"m.bas"},
     .out = "x = 1;\ny = 2;\nz = 3;\nw = 4;\n"},

    // The designer header: skipped for .cls and .frm only, and only when present.
    {.name = "ClassHeader",
     .files = {{"Form1.cls", kClassHeader + kModuleBody}},
     .args = {"Form1.cls"},
     .out = kModuleBodyJs},
    {.name = "FormHeaderUpperCaseExtension",
     .files = {{"Form1.FRM", kFormHeader + kModuleBody}},
     .args = {"Form1.FRM"},
     .out = kModuleBodyJs},
    {.name = "ClassWithoutHeader",
     .files = {{"Form1.cls", kModuleBody}},
     .args = {"Form1.cls"},
     .out = kModuleBodyJs},
    {.name = "HeaderKeptInStandardModule",
     .files = {{"m.bas", "VERSION 1.0 CLASS\nAttribute VB_Name = \"m\"\n"}},
     .args = {"m.bas"},
     .out = "VERSION(1.0CLASS);\n"
            "// Attribute VB_Name = \"m\"; // <<<!!! Manual modification necessary!\n"},

    // Standard input.
    {.name = "StdinWithoutArguments", .input = kGood, .out = kGoodJs},
    {.name = "StdinAsDash", .args = {"-"}, .input = "x = 1\r\n", .out = kGoodJs},
    {.name = "StdinErrorKeepsItsPlainForm",
     .input = kUnclosedWhile,
     .exitStatus = 1,
     .err = "pelmora: " + kUnclosedWhileError + "\n"},
    {.name = "StdinTwice",
     .args = {"-", "-"},
     .exitStatus = 2,
     .err = "pelmora: standard input ('-') can be read only once\n" + kUsageHint},

    // One error of each kind, named by file.
    {.name = "UnexpectedEnd",
     .files = {{"w.bas", kUnclosedWhile}},
     .args = {"w.bas"},
     .exitStatus = 1,
     .err = "pelmora: w.bas: " + kUnclosedWhileError + "\n"},
    {.name = "LookAheadLimit",
     .files = {{"loop.bas", sumOf80Names() + "\n"}},
     .args = {"loop.bas"},
     .exitStatus = 1,
     .err = "pelmora: loop.bas: Looping because of illegal input: " + sumOf80Names() + "\n"},
    {.name = "ContinuationAtEnd",
     .files = {{"c.bas", "x = 1 + _\n"}},
     .args = {"c.bas"},
     .exitStatus = 1,
     .err = "pelmora: c.bas: Line continuation at end of source at line 0 (x = 1 + _)\n"},
    {.name = "UnknownToken",
     .files = {{"u.bas", "x = 1 \xe2\x80\xa8 + 2\n"}},
     .args = {"u.bas"},
     .exitStatus = 1,
     .err = "pelmora: u.bas: Unknown Token, can't parse: \xe2\x80\xa8 + 2\n"},

    // -o.
    {.name = "OutputFile",
     .files = {{"m.bas", kGood}},
     .args = {"-o", "m.js", "m.bas"},
     .written = {{"m.js", kGoodJs}}},
    {.name = "OutputFileReplaced",
     .files = {{"m.bas", kGood}, {"m.js", "old text that is longer than the new\n"}},
     .args = {"--output=m.js", "m.bas"},
     .written = {{"m.js", kGoodJs}}},
    {.name = "OutputFileFromStdin",
     .args = {"-oout.js"},
     .input = kGood,
     .written = {{"out.js", kGoodJs}}},
    {.name = "OutputFileNotWrittenOnFailure",
     .files = {{"w.bas", kUnclosedWhile}},
     .args = {"-o", "w.js", "w.bas"},
     .exitStatus = 1,
     .err = "pelmora: w.bas: " + kUnclosedWhileError + "\n"},
    {.name = "OutputFileInMissingFolder",
     .files = {{"m.bas", kGood}},
     .args = {"-o", "no/m.js", "m.bas"},
     .exitStatus = 2,
     .err = "pelmora: no/m.js: No such file or directory\n"},
    {.name = "OutputFileWithTwoInputs",
     .files = {{"a.bas", kGood}, {"b.bas", kGood}},
     .args = {"-o", "m.js", "a.bas", "b.bas"},
     .exitStatus = 2,
     .err = "pelmora: -o takes one input file; use --out-dir for several\n" + kUsageHint},
    {.name = "OutputFileIsTheInput",
     .files = {{"m.bas", kGood}},
     .args = {"-o", "./m.bas", "m.bas"},
     .exitStatus = 2,
     .err = "pelmora: ./m.bas: will not overwrite an input file\n"},

    // --out-dir.
    {.name = "OutDirCreated",
     .files = {{"a.bas", kGood}, {"src/Form1.cls", kClassHeader + kModuleBody}},
     .args = {"--out-dir", "out/js", "a.bas", "src/Form1.cls"},
     .err = "converted 2 files, 0 failed\n",
     .written = {{"out/js/a.js", kGoodJs}, {"out/js/Form1.js", kModuleBodyJs}}},
    {.name = "OutDirExisting",
     .files = {{"a.bas", kGood}, {"out/keep.txt", "kept"}},
     .args = {"--out-dir=out", "a.bas"},
     .written = {{"out/a.js", kGoodJs}}},
    {.name = "OutDirWouldOverwriteInput",
     .files = {{"a.bas", kGood}, {"a.js", kGood}},
     .args = {"--out-dir", ".", "a.bas", "a.js"},
     .exitStatus = 2,
     .err = "pelmora: ./a.js: will not overwrite an input file\n"},
    {.name = "OutDirSameNameTwice",
     .files = {{"a.bas", kGood}, {"a.cls", kGood}},
     .args = {"--out-dir", "out", "a.bas", "a.cls"},
     .exitStatus = 2,
     .err = "pelmora: a.bas and a.cls would both write out/a.js\n"},
    {.name = "OutDirWithStdin",
     .args = {"--out-dir", "out", "-"},
     .exitStatus = 2,
     .err = "pelmora: standard input has no file name for --out-dir; use -o\n" + kUsageHint},
    {.name = "OutDirAndOutputFile",
     .files = {{"a.bas", kGood}},
     .args = {"--out-dir", "out", "-o", "a.js", "a.bas"},
     .exitStatus = 2,
     .err = "pelmora: -o and --out-dir cannot be used together\n" + kUsageHint},

    // Several files: a failure among good ones.
    {.name = "FailureAmongGoodFiles",
     .files = {{"a.bas", kGood}, {"bad.bas", kUnclosedWhile}, {"c.bas", "y = 2\n"}},
     .args = {"a.bas", "bad.bas", "c.bas"},
     .exitStatus = 1,
     .out = "x = 1;\ny = 2;\n",
     .err = "pelmora: bad.bas: " + kUnclosedWhileError + "\nconverted 2 files, 1 failed\n"},
    {.name = "FailureAmongGoodFilesInOutDir",
     .files = {{"a.bas", kGood}, {"bad.bas", kUnclosedWhile}, {"c.bas", "y = 2\n"}},
     .args = {"--out-dir", "out", "a.bas", "bad.bas", "c.bas"},
     .exitStatus = 1,
     .err = "pelmora: bad.bas: " + kUnclosedWhileError + "\nconverted 2 files, 1 failed\n",
     .written = {{"out/a.js", kGoodJs}, {"out/c.js", "y = 2;\n"}}},
    {.name = "SummaryInSingular",
     .files = {{"a.bas", kGood}, {"bad.bas", kUnclosedWhile}},
     .args = {"bad.bas", "a.bas"},
     .exitStatus = 1,
     .out = kGoodJs,
     .err = "pelmora: bad.bas: " + kUnclosedWhileError + "\nconverted 1 file, 1 failed\n"},
    {.name = "MissingFileIsAnInputError",
     .files = {{"a.bas", kGood}, {"bad.bas", kUnclosedWhile}},
     .args = {"nope.bas", "bad.bas", "a.bas"},
     .exitStatus = 2,
     .out = kGoodJs,
     .err = "pelmora: nope.bas: No such file or directory\n"
            "pelmora: bad.bas: " + kUnclosedWhileError + "\n"
            "converted 1 file, 2 failed\n"},
    {.name = "FolderAsInput",
     .files = {{"dir/a.bas", kGood}},
     .args = {"dir"},
     .exitStatus = 2,
     .err = "pelmora: dir: Is a directory\n"},

    // Options.
    {.name = "Version", .args = {"--version"}, .out = "pelmora 0.9.0\n"},
    {.name = "UnknownOption",
     .args = {"--verbose"},
     .exitStatus = 2,
     .err = "pelmora: unknown option --verbose\n" + kUsageHint},
    {.name = "MissingValue",
     .args = {"-o"},
     .exitStatus = 2,
     .err = "pelmora: option -o needs a value\n" + kUsageHint},
    {.name = "BadJobCount",
     .files = {{"a.bas", kGood}},
     .args = {"-j", "0", "a.bas"},
     .exitStatus = 2,
     .err = "pelmora: -j needs a whole number of at least 1, not '0'\n" + kUsageHint},
    {.name = "DashDashEndsOptions",
     .files = {{"-o.bas", kGood}},
     .args = {"--", "-o.bas"},
     .out = kGoodJs},
};

class CliCaseTest : public ::testing::TestWithParam<CliCase> {};

TEST_P(CliCaseTest, RunsAsExpected) {
  const CliCase& c = GetParam();
  TempFolder folder;
  for (const auto& [path, bytes] : c.files) writeFile(folder.work() / path, bytes);

  const RunResult result = runPelmora(folder, c.args, c.input);

  EXPECT_EQ(result.exitStatus, c.exitStatus);
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.err, c.err);
  // Inputs untouched, the expected outputs written, nothing else left over
  // (no partial or temporary files).
  Files expected = c.files;
  for (const auto& [path, bytes] : c.written) expected[path] = bytes;
  EXPECT_EQ(folder.workFiles(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cli, CliCaseTest, ::testing::ValuesIn(kCliCases),
                         [](const auto& info) { return info.param.name; });

TEST(CliHelp, PrintsUsageOnStandardOutput) {
  TempFolder folder;
  for (const char* option : {"--help", "-h"}) {
    const RunResult result = runPelmora(folder, {option, "ignored.bas"}, "");
    EXPECT_EQ(result.exitStatus, 0) << option;
    EXPECT_TRUE(result.out.starts_with("Usage: pelmora [OPTION]... [FILE]...\n")) << result.out;
    for (const char* mentioned : {"-o,", "--out-dir", "--encoding", "--jobs", "--version"})
      EXPECT_NE(result.out.find(mentioned), std::string::npos) << mentioned;
    EXPECT_EQ(result.err, "");
  }
}

// Module i of the thread test: assignments "xi = k" of uneven count, so that
// the workers finish out of order, and in some an unclosed While.
int assignmentCount(int i) { return (i % 3) * 400 + 1; }
bool endsInUnclosedWhile(int i) { return i % 5 == 2; }

std::string assignments(int i, std::string_view lineEnd) {
  std::string text;
  for (int k = 0; k < assignmentCount(i); ++k) {
    text += 'x';
    text += std::to_string(i);
    text += " = ";
    text += std::to_string(k);
    text += lineEnd;
  }
  return text;
}

// Outputs and messages keep the input order whatever the number of threads;
// standard error shares the stream here so that their interleaving shows.
TEST(CliThreads, OutputDoesNotDependOnThreadCount) {
  TempFolder folder;
  std::vector<std::string> names;
  std::string expected;
  int failed = 0;
  for (int i = 0; i < 12; ++i) {
    std::string name = "m";
    name += std::to_string(i) + ".bas";
    names.push_back(name);
    if (endsInUnclosedWhile(i)) {
      writeFile(folder.work() / name, assignments(i, "\n") + kUnclosedWhile);
      expected += "pelmora: " + name + ": Unexpected end of file, line (EOF) at line ";
      expected += std::to_string(assignmentCount(i) + 1) + "\n";
      ++failed;
    } else {
      writeFile(folder.work() / name, assignments(i, "\n"));
      expected += assignments(i, ";\n");
    }
  }
  expected += "converted " + std::to_string(names.size() - failed) + " files, ";
  expected += std::to_string(failed) + " failed\n";

  for (const char* jobs : {"1", "2", "4"}) {
    std::vector<std::string> args = {"-j", jobs};
    args.insert(args.end(), names.begin(), names.end());
    const RunResult result = runPelmora(folder, args, "", /*mergeStreams=*/true);
    EXPECT_EQ(result.exitStatus, 1) << "-j " << jobs;
    EXPECT_EQ(result.out, expected) << "-j " << jobs;
  }
}

}  // namespace
