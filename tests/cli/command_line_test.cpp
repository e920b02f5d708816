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

#include "temp_folder.h"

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
class RunFolder {
 public:
  RunFolder() {
    fs::create_directories(work());
    fs::create_directories(temp_.path() / "io");
  }

  fs::path work() const { return temp_.path() / "work"; }
  fs::path io(const char* name) const { return temp_.path() / "io" / name; }

  // Every regular file below work(), with its bytes; symbolic links are
  // left out.
  Files workFiles() const {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(work()))
      if (!entry.is_symlink() && entry.is_regular_file())
        files[fs::relative(entry.path(), work()).string()] = readFile(entry.path());
    return files;
  }

 private:
  TempFolder temp_;
};

// Runs pelmora with the arguments in folder.work(), feeding it the standard
// input given. With mergeStreams, standard error goes where standard output
// goes, so that their order can be seen.
RunResult runPelmora(const RunFolder& folder, const std::vector<std::string>& args,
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

// The diagnostic of kUnclosedWhile in the named file, whose line n it is.
std::string unclosedWhileError(const std::string& name, int n = 1) {
  const std::string at = name + ":" + std::to_string(n) + ": ";
  return at + "error: Unexpected end of file, line (EOF)\n    While x > 0\n" + at +
         "note: this While block is never closed\n";
}

// The summary line after several files.
std::string summary(const std::string& counts, const std::string& manual = "0 lines need") {
  return "converted " + counts + "; " + manual + " manual work\n";
}

// A source with a note on its line 1, and that note as FILE:LINE tells it.
const std::string kNoted = "x = a \\ b\n";
const std::string kNotedJs = "x = a / b;\n";
std::string integerDivisionNote(const std::string& at) {
  return at +
         ": note: VBA's \\ divides whole numbers and drops the remainder (7 \\ 2 is 3); the / "
         "written here keeps the fraction (3.5). [integer-division]\n";
}

// A name read in a project that nothing defines, as FILE:LINE tells it.
std::string undefinedWarning(const std::string& at, const std::string& name) {
  return at + ": warning: '" + name +
         "' is not defined in the project or the runtime [undefined-name]\n";
}

std::string sumOf80Names() {
  std::string line = "x = a0";
  for (int i = 1; i < 80; ++i) line += " + a" + std::to_string(i);
  return line;
}

// The text in UTF-16 after its byte-order mark.
std::string utf16WithMark(std::u16string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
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
    "// Attribute VB_Name = \"Form1\"\n"
    "function Form_Click() {\n"
    "  x = 1;\n"
    "}\n";
// The body in a class or form module: one class named by its VB_Name line.
const std::string kClassStart =
    "// Attribute VB_Name = \"Form1\"\n"
    "class Form1 {\n"
    "  Form_Click() {\n"
    "    x = 1;\n"
    "  }\n";
const std::string kModuleBodyAsClassJs = kClassStart + "}\n";

struct CliCase {
  std::string name{};
  Files files{};  // written into the work folder before the run
  Files links{};  // symbolic links made in the work folder: path -> target
  std::vector<std::string> args{};
  std::string input{};  // standard input
  int exitStatus = 0;
  std::string out{};
  std::string err{};
  Files written{};  // files the run must add; no others may appear
};

void PrintTo(const CliCase& c, std::ostream* os) { *os << c.name; }

constexpr std::string_view kManual = "; // <<<!!! Manual modification necessary!";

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
     .err = "m.bas:2: error: Input is not valid UTF-8 (source line 2)\n"
            "    s = \"\xEF\xBF\xBD\"\n"},
    {.name = "Utf16LittleEndianWithMark",
     .files = {{"m.bas", utf16WithMark(u"s = \"é €\" ' 😀\r\nx\r\n", false)}},
     .args = {"m.bas"},
     .out = "s = \"é €\"; // 😀\nx();\n"},
    {.name = "Utf16BigEndianWithMark",
     .files = {{"m.bas", utf16WithMark(u"s = \"é €\" ' 😀\r\nx\r\n", true)}},
     .args = {"m.bas"},
     .out = "s = \"é €\"; // 😀\nx();\n"},
    {.name = "Utf16ClassCountsItsHeaderLines",
     .files = {{"c.cls", utf16WithMark(u"VERSION 1.0 CLASS\r\nAttribute VB_Name = \"c\"\r\nWhile x > 0\r\n", false)}},
     .args = {"c.cls"},
     .exitStatus = 1,
     .err = unclosedWhileError("c.cls", 3)},
    {.name = "BinaryFileIsRefused",
     .files = {{"pic.bas", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)}, {"a.bas", kGood}},
     .args = {"pic.bas", "a.bas"},
     .exitStatus = 2,
     .out = kGoodJs,
     .err = "pelmora: pic.bas: not a text file\n" + summary("1 file, 1 failed")},
    {.name = "Utf16WithNulIsRefused",
     .files = {{"m.bas", std::string("\xFF\xFEx\0\0\0", 6)}},
     .args = {"m.bas"},
     .exitStatus = 2,
     .err = "pelmora: m.bas: not a text file\n"},
    {.name = "BinaryStandardInputIsRefused",
     .args = {"-"},
     .input = std::string("x\0", 2),
     .exitStatus = 2,
     .err = "pelmora: standard input: not a text file\n"},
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

    // The designer header: skipped for .cls and .frm only, and only when
    // present; their code converts as one class.
    {.name = "ClassHeader",
     .files = {{"Form1.cls", kClassHeader + kModuleBody}},
     .args = {"Form1.cls"},
     .out = kModuleBodyAsClassJs},
    {.name = "FormHeaderUpperCaseExtension",
     .files = {{"Form1.FRM", kFormHeader + kModuleBody}},
     .args = {"Form1.FRM"},
     .out = kModuleBodyAsClassJs},
    {.name = "ClassWithoutHeader",
     .files = {{"Form1.cls", kModuleBody}},
     .args = {"Form1.cls"},
     .out = kModuleBodyAsClassJs},
    {.name = "ClassNamedAfterItsFileWithoutANameLine",
     .files = {{"Account.cls", "Public Owner\r\n"}},
     .args = {"Account.cls"},
     .out = "class Account {\n  Owner; \n}\n"},
    {.name = "ClassHeaderOnStandardInput",
     .input = kClassHeader + kModuleBody,
     .out = kModuleBodyAsClassJs},
    {.name = "HeaderKeptInStandardModule",
     .files = {{"m.bas", "VERSION 1.0 CLASS\nAttribute VB_Name = \"m\"\n"}},
     .args = {"m.bas"},
     .out = "VERSION(1.0CLASS);\n"
            "// Attribute VB_Name = \"m\"\n"},

    // Standard input.
    {.name = "StdinWithoutArguments", .input = kGood, .out = kGoodJs},
    {.name = "StdinAsDash", .args = {"-"}, .input = "x = 1\r\n", .out = kGoodJs},
    {.name = "LongLine", .input = sumOf80Names() + "\n", .out = sumOf80Names() + ";\n"},
    {.name = "StdinErrorNamesStdin",
     .input = kUnclosedWhile,
     .exitStatus = 1,
     .err = unclosedWhileError("<stdin>")},
    {.name = "StdinTwice",
     .args = {"-", "-"},
     .exitStatus = 2,
     .err = "pelmora: standard input ('-') can be read only once\n" + kUsageHint},

    // One error of each kind, named by file.
    {.name = "UnexpectedEnd",
     .files = {{"w.bas", kUnclosedWhile}},
     .args = {"w.bas"},
     .exitStatus = 1,
     .err = unclosedWhileError("w.bas")},
    {.name = "LookAheadLimitQuotesTheLineCut",
     .files = {{"loop.bas", "Select Case x\n" + sumOf80Names() + "\nEnd Select\n"}},
     .args = {"loop.bas"},
     .exitStatus = 1,
     .err = "loop.bas:2: error: Looping because of illegal input: " +
            sumOf80Names().substr(0, 200) + "\xE2\x80\xA6\n    " + sumOf80Names().substr(0, 200) +
            "\xE2\x80\xA6\n"},
    {.name = "ContinuationAtEnd",
     .files = {{"c.bas", "x = 1 + _\n"}},
     .args = {"c.bas"},
     .exitStatus = 1,
     .err = "c.bas:1: error: Line continuation at end of source\n    x = 1 + _\n"},
    {.name = "UnknownToken",
     .files = {{"u.bas", "x = 1 \xe2\x80\xa8 + 2\n"}},
     .args = {"u.bas"},
     .exitStatus = 1,
     .err = "u.bas:1: error: Unknown Token, can't parse: \xe2\x80\xa8 + 2\n"
            "    x = 1 \xe2\x80\xa8 + 2\n"},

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
     .err = unclosedWhileError("w.bas")},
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
     .err = summary("2 files, 0 failed"),
     .written = {{"out/js/a.js", kGoodJs}, {"out/js/Form1.js", kModuleBodyAsClassJs}}},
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
     .err = unclosedWhileError("bad.bas") + summary("2 files, 1 failed")},
    {.name = "FailureAmongGoodFilesInOutDir",
     .files = {{"a.bas", kGood}, {"bad.bas", kUnclosedWhile}, {"c.bas", "y = 2\n"}},
     .args = {"--out-dir", "out", "a.bas", "bad.bas", "c.bas"},
     .exitStatus = 1,
     .err = unclosedWhileError("bad.bas") + summary("2 files, 1 failed"),
     .written = {{"out/a.js", kGoodJs}, {"out/c.js", "y = 2;\n"}}},
    {.name = "SummaryInSingular",
     .files = {{"a.bas", kGood}, {"bad.bas", kUnclosedWhile}},
     .args = {"bad.bas", "a.bas"},
     .exitStatus = 1,
     .out = kGoodJs,
     .err = unclosedWhileError("bad.bas") + summary("1 file, 1 failed")},
    {.name = "MissingFileIsAnInputError",
     .files = {{"a.bas", kGood}, {"bad.bas", kUnclosedWhile}},
     .args = {"nope.bas", "bad.bas", "a.bas"},
     .exitStatus = 2,
     .out = kGoodJs,
     .err = "pelmora: nope.bas: No such file or directory\n" + unclosedWhileError("bad.bas") +
            summary("1 file, 2 failed")},

    // Folders: searched below, the tree mirrored under --out-dir.
    {.name = "FolderMirroredTree",
     .files = {{"src/a.bas", kGood},
               {"src/Forms/Main.frm", kFormHeader + kModuleBody},
               {"src/Classes/Deep/C.cls", kClassHeader + kModuleBody},
               {"src/notes.txt", "not VBA"},
               {"src/a.bas.bak", kGood}},
     .args = {"--out-dir", "js", "src"},
     .err = summary("3 files, 0 failed"),
     .written = {{"js/a.js", kGoodJs},
                 {"js/Forms/Main.js", kModuleBodyAsClassJs},
                 {"js/Classes/Deep/C.js", kModuleBodyAsClassJs}}},
    {.name = "FolderWithTrailingSlashAndAFile",
     .files = {{"src/Sub/a.bas", kGood}, {"b.bas", "y = 2\n"}},
     .args = {"--out-dir=js", "src/", "b.bas"},
     .err = summary("2 files, 0 failed"),
     .written = {{"js/Sub/a.js", kGoodJs}, {"js/b.js", "y = 2;\n"}}},
    {.name = "FolderExtensionsInAnyLetterCaseInSortedOrder",
     .files = {{"p/b.Cls", kGood},
               {"p/a.BAS", kGood},
               {"p/Z/z.fRm", kGood},
               {"p/c.vb", kGood},
               {"p/d.basx", kGood}},
     .args = {"--report", "r.csv", "--out-dir", "out", "p"},
     .err = summary("3 files, 0 failed"),
     .written = {{"out/a.js", kGoodJs},
                 {"out/b.js", kGoodJs + "class b {\n}\n"},
                 {"out/Z/z.js", kGoodJs + "class z {\n}\n"},
                 {"r.csv",
                  "path,status,source lines,output lines,lines needing manual work,notes,"
                  "undefined names,error\n"
                  "p/Z/z.fRm,converted,1,3,0,0,,\n"
                  "p/a.BAS,converted,1,1,0,0,,\n"
                  "p/b.Cls,converted,1,3,0,0,,\n"}}},
    {.name = "FolderWithoutVbaFiles",
     .files = {{"empty/notes.txt", "not VBA"}, {"empty/sub/x.vbs", kGood}},
     .args = {"--out-dir", "js", "empty"},
     .exitStatus = 2,
     .err = "pelmora: empty: no VBA files (.bas, .cls, .frm) found\n"},
    {.name = "FolderWithoutOutDir",
     .files = {{"src/a.bas", kGood}},
     .args = {"src"},
     .exitStatus = 2,
     .err = "pelmora: src: is a folder; converting a folder needs --out-dir DIR\n"},
    {.name = "FolderWithOutputFile",
     .files = {{"src/a.bas", kGood}},
     .args = {"-o", "a.js", "src"},
     .exitStatus = 2,
     .err = "pelmora: src: is a folder; converting a folder needs --out-dir DIR\n"},
    {.name = "FolderLinksToFoldersAreNotFollowed",
     .files = {{"src/a.bas", kGood}, {"lib/b.bas", kGood}, {"lib/shared.bas", "y = 2\n"}},
     .links = {{"src/loop", ".."},
               {"src/self", "."},
               {"src/lib", "../lib"},
               {"src/shared.bas", "../lib/shared.bas"}},
     .args = {"--out-dir", "js", "src"},
     .err = summary("2 files, 0 failed"),
     .written = {{"js/a.js", kGoodJs}, {"js/shared.js", "y = 2;\n"}}},
    {.name = "FolderFileGoneBeforeItIsRead",
     .files = {{"src/a.bas", kGood}, {"src/z.bas", "y = 2\n"}},
     .links = {{"src/gone.bas", "nowhere.bas"}},
     .args = {"--out-dir", "js", "src"},
     .exitStatus = 2,
     .err = "pelmora: src/gone.bas: No such file or directory\n" + summary("2 files, 1 failed"),
     .written = {{"js/a.js", kGoodJs}, {"js/z.js", "y = 2;\n"}}},
    {.name = "FolderOutputThatCannotBeWritten",
     .files = {{"src/a.bas", kGood}, {"src/Forms/f.bas", kGood}, {"src/z.bas", "y = 2\n"},
               {"js/Forms", "a file where a folder should be"}},
     .args = {"--out-dir", "js", "src"},
     .exitStatus = 2,
     .err = "pelmora: js/Forms/f.js: Not a directory\n" + summary("2 files, 1 failed"),
     .written = {{"js/a.js", kGoodJs}, {"js/z.js", "y = 2;\n"}}},
    {.name = "FolderTwoModulesForOneFile",
     .files = {{"src/m.bas", kGood}, {"src/m.cls", kGood}},
     .args = {"--out-dir", "js", "src"},
     .exitStatus = 2,
     .err = "pelmora: src/m.bas and src/m.cls would both write js/m.js\n"},

    // Diagnostics: the file's own line, the line itself, the block left open.
    {.name = "DiagnosticOfAContinuedLine",
     .files = {{"c.bas", "a = 1\nb = 2 + _\n  3 + _\n  \xe2\x80\xa8\n"}},
     .args = {"c.bas"},
     .exitStatus = 1,
     .err = "c.bas:2: error: Unknown Token, can't parse: \xe2\x80\xa8\n    b = 2 + _\n"},
    {.name = "DiagnosticOfASplitOneLineIf",
     .files = {{"i.bas", "x = 1\r\nIf a Then b = \xe2\x80\xa8 Else c = 2\r\n"}},
     .args = {"i.bas"},
     .exitStatus = 1,
     .err = "i.bas:2: error: Unknown Token, can't parse: \xe2\x80\xa8\n"
            "    If a Then b = \xe2\x80\xa8 Else c = 2\n"},
    {.name = "DiagnosticAfterADesignerHeader",
     .files = {{"Form1.frm", kFormHeader + "Attribute VB_Name = \"Form1\"\r\nSub S()\r\n"
                                           "    While x > 0\r\n        x = x - 1\r\n"}},
     .args = {"Form1.frm"},
     .exitStatus = 1,
     .err = "Form1.frm:11: error: Unexpected end of file, line (EOF)\n"
            "            x = x - 1\n"
            "Form1.frm:10: note: this While block is never closed\n"},
    {.name = "DiagnosticOfAnOpenWhile",
     .files = {{"w.bas", "Sub S()\nWhile x > 0\n  x = x - 1\nEnd Sub\n"}},
     .args = {"w.bas"},
     .exitStatus = 1,
     .err = "w.bas:4: error: Unexpected end of file, line (EOF)\n    End Sub\n"
            "w.bas:2: note: this While block is never closed\n"},
    {.name = "DiagnosticOfALongLine",
     .files = {{"l.bas", "x = \xe2\x80\xa8" + std::string(300, 'a') + "\n"}},
     .args = {"l.bas"},
     .exitStatus = 1,
     .err = "l.bas:1: error: Unknown Token, can't parse: \xe2\x80\xa8" + std::string(199, 'a') +
            "\xE2\x80\xA6\n    x = \xe2\x80\xa8" + std::string(195, 'a') + "\xE2\x80\xA6\n"},

    // The migration report.
    {.name = "ReportOfAMixedRun",
     .files = {{"a.bas", kGood},
               {"m,1.bas", "End If\nx = 1\n"},
               {"bad.bas", kUnclosedWhile},
               {"q.bas", "x = 1 \xe2\x80\xa8 \"a\"\n"}},
     .args = {"--report", "report.csv", "--out-dir", "js", "a.bas", "m,1.bas", "bad.bas",
              "nope.bas", "q.bas"},
     .exitStatus = 2,
     .err = unclosedWhileError("bad.bas") + "pelmora: nope.bas: No such file or directory\n" +
            "q.bas:1: error: Unknown Token, can't parse: \xe2\x80\xa8 \"a\"\n"
            "    x = 1 \xe2\x80\xa8 \"a\"\n" +
            summary("2 files, 3 failed", "1 line needs"),
     .written = {{"js/a.js", kGoodJs},
                 {"js/m,1.js", "// End If" + std::string(kManual) + "\nx = 1;\n"},
                 {"report.csv",
                  "path,status,source lines,output lines,lines needing manual work,notes,"
                  "undefined names,error\n"
                  "a.bas,converted,1,1,0,0,,\n"
                  "\"m,1.bas\",converted,2,2,1,0,,\n"
                  "bad.bas,failed,1,,,,,\"Unexpected end of file, line (EOF)\"\n"
                  "nope.bas,unreadable,,,,,,nope.bas: No such file or directory\n"
                  "q.bas,failed,1,,,,,\"Unknown Token, can't parse: \xe2\x80\xa8 \"\"a\"\"\"\n"}}},
    {.name = "ReportOfStandardInput",
     .args = {"--report=r.csv"},
     .input = kGood,
     .out = kGoodJs,
     .written = {{"r.csv",
                  "path,status,source lines,output lines,lines needing manual work,notes,"
                  "undefined names,error\n"
                  "<stdin>,converted,1,1,0,0,,\n"}}},
    {.name = "ReportOnStandardOutput",
     .files = {{"a.bas", kGood}},
     .args = {"--report", "-", "-o", "a.js", "a.bas"},
     .out = "path,status,source lines,output lines,lines needing manual work,notes,undefined "
            "names,error\n"
            "a.bas,converted,1,1,0,0,,\n",
     .written = {{"a.js", kGoodJs}}},
    {.name = "ReportOnStandardOutputBesideTheJavaScript",
     .files = {{"a.bas", kGood}},
     .args = {"--report", "-", "a.bas"},
     .exitStatus = 2,
     .err = "pelmora: --report - needs -o FILE or --out-dir DIR for the JavaScript\n" + kUsageHint},
    {.name = "ReportWouldOverwriteAnInput",
     .files = {{"a.bas", kGood}},
     .args = {"--report", "a.bas", "--out-dir", "js", "a.bas"},
     .exitStatus = 2,
     .err = "pelmora: a.bas: will not overwrite an input file\n"},
    {.name = "ReportWouldOverwriteAnOutput",
     .files = {{"a.bas", kGood}},
     .args = {"--report", "js/a.js", "--out-dir", "js", "a.bas"},
     .exitStatus = 2,
     .err = "pelmora: a.bas and the report would both write js/a.js\n"},
    {.name = "BundleOnStandardOutputBesideTheJavaScript",
     .files = {{"a.bas", kGood}},
     .args = {"--bundle", "-", "-o", "-", "a.bas"},
     .exitStatus = 2,
     .err = "pelmora: --bundle - needs the other output in a file\n" + kUsageHint},
    {.name = "BundleWouldOverwriteAnInput",
     .files = {{"a.bas", kGood}},
     .args = {"--bundle", "a.bas", "a.bas"},
     .exitStatus = 2,
     .err = "pelmora: a.bas: will not overwrite an input file\n"},
    {.name = "ReportThatCannotBeWritten",
     .files = {{"a.bas", kGood}},
     .args = {"--report", "no/r.csv", "-o", "a.js", "a.bas"},
     .exitStatus = 2,
     .err = "pelmora: no/r.csv: No such file or directory\n",
     .written = {{"a.js", kGoodJs}}},

    // Notes.
    {.name = "NotesOfStandardInput",
     .args = {"--notes"},
     .input = kNoted,
     .out = kNotedJs,
     .err = integerDivisionNote("<stdin>:1")},
    {.name = "NotesOnlyWhenAskedFor", .input = kNoted, .out = kNotedJs},
    // Exact mode writes what the note told of, and the note is gone; a note
    // on what it does not keep stays.
    {.name = "ExactWritesWhatANoteWouldTell",
     .args = {"--exact", "--notes"},
     .input = kNoted,
     .out = "x = VBA.IntDiv(a, b);\n"},
    {.name = "ExactKeepsTheNotesOfWhatItDoesNotKeep",
     .args = {"--notes", "--exact"},
     .input = "Sub S(n)\n  n = 1\nEnd Sub\n",
     .out = "function S(n) {\n  n = 1;\n}\n",
     .err = "<stdin>:2: note: VBA passes n ByRef, so this assignment changes the caller's variable "
            "too; here only the procedure's own copy changes. [byref-assignment]\n"},
    {.name = "NotesCountTheDesignerHeader",
     .files = {{"c.cls", kClassHeader + kModuleBody + "Sub S(n)\r\n    n = 1\r\nEnd Sub\r\n"}},
     .args = {"--notes", "c.cls"},
     .out = kClassStart + "  S(n) {\n    n = 1;\n  }\n}\n",
     .err = "c.cls:10: note: VBA passes n ByRef, so this assignment changes the caller's variable "
            "too; here only the procedure's own copy changes. [byref-assignment]\n"},
    {.name = "NotesFileByFileAndInTheSummary",
     .files = {{"a.bas", "y = 1\n" + kNoted}, {"bad.bas", kUnclosedWhile}, {"z.bas", kNoted + kNoted}},
     .args = {"--notes", "--out-dir", "js", "a.bas", "bad.bas", "z.bas"},
     .exitStatus = 1,
     // a names the module a.bas; b names nothing.
     .err = integerDivisionNote("a.bas:2") + undefinedWarning("a.bas:2", "b") +
            unclosedWhileError("bad.bas") + integerDivisionNote("z.bas:1") + integerDivisionNote("z.bas:2") +
            undefinedWarning("z.bas:1", "b") +
            "converted 2 files, 1 failed; 0 lines need manual work; 3 notes\n",
     .written = {{"js/a.js", "y = 1;\n" + kNotedJs}, {"js/z.js", kNotedJs + kNotedJs}}},
    {.name = "NotesCountedInTheReport",
     .files = {{"a.bas", kNoted}, {"b.bas", kGood}},
     .args = {"--report", "r.csv", "--out-dir", "js", "a.bas", "b.bas"},
     // a and b name the modules.
     .err = summary("2 files, 0 failed"),
     .written = {{"js/a.js", kNotedJs},
                 {"js/b.js", kGoodJs},
                 {"r.csv",
                  "path,status,source lines,output lines,lines needing manual work,notes,"
                  "undefined names,error\n"
                  "a.bas,converted,1,1,0,1,,\n"
                  "b.bas,converted,1,1,0,0,,\n"}}},

    // -o - is standard output.
    {.name = "OutputFileDashIsStandardOutput",
     .files = {{"m.bas", kGood}},
     .args = {"-o", "-", "m.bas"},
     .out = kGoodJs},
    {.name = "OutputFileDashFromStdin", .args = {"-o-"}, .input = kGood, .out = kGoodJs},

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
  RunFolder folder;
  for (const auto& [path, bytes] : c.files) writeFile(folder.work() / path, bytes);
  for (const auto& [path, target] : c.links) {
    fs::create_directories((folder.work() / path).parent_path());
    fs::create_symlink(target, folder.work() / path);
  }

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
  RunFolder folder;
  for (const char* option : {"--help", "-h"}) {
    const RunResult result = runPelmora(folder, {option, "ignored.bas"}, "");
    EXPECT_EQ(result.exitStatus, 0) << option;
    EXPECT_TRUE(result.out.starts_with("Usage: pelmora [OPTION]... [FILE]...\n"
                                       "       pelmora [OPTION]... --out-dir DIR FOLDER|FILE...\n"))
        << result.out;
    for (const char* mentioned :
         {"-o,", "--out-dir", "--report", "--encoding", "--jobs", "--notes", "--exact", "--version"})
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
// --bundle: the project as one script, beside no file per module.
TEST(CliBundle, WritesOneScriptOfTheProject) {
  RunFolder folder;
  writeFile(folder.work() / "src/Main.bas", "Sub Main()\n    helper\nEnd Sub\n");
  writeFile(folder.work() / "src/Tools.bas",
            "Public Sub Helper()\n    Debug.Print Nowhere\nEnd Sub\nSub Report()\nEnd Sub\n");
  const RunResult result = runPelmora(folder, {"--bundle", "p.js", "src"}, "");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "src/Tools.bas:2: warning: 'Nowhere' is not defined in the project or the runtime "
            "[undefined-name]\n" +
                summary("2 files, 0 failed"));
  const Files files = folder.workFiles();
  EXPECT_EQ(files.size(), 3u);  // the modules and the bundle
  const std::string bundle = files.at("p.js");
  for (const std::string& piece : {
           // The runtime first.
           std::string("// Pelmora runtime"),
           // A module's public names shared before its code, in its own scope.
           std::string("(function () {\nPelmoraProject.share(\"Main\", {\n  \"Main\": [function () "
                       "{ return Main; }],\n});\nfunction Main() {\n  Helper();\n}\n})();\n"),
           std::string("PelmoraProject.notDefined([\"Nowhere\"]);\n"),
           std::string("  macros: {\n    \"Main\": function () { return Main(); },\n    \"Helper\": "
                       "function () { return Helper(); },\n    \"Report\": function () { return "
                       "Report(); },\n  },\n  sourceMap: {\"version\":3,\"file\":\"p.js\","
                       "\"sources\":[\"src/Main.bas\",\"src/Tools.bas\"],"),
       })
    EXPECT_NE(bundle.find(piece), std::string::npos) << piece;
  EXPECT_LT(bundle.find("// Pelmora runtime"), bundle.find("PelmoraProject.share"));
  const std::string last = bundle.substr(bundle.rfind('\n', bundle.size() - 2) + 1);
  EXPECT_TRUE(last.starts_with("//# sourceMappingURL=data:application/json;charset=utf-8;base64,"))
      << last;
}

TEST(CliBundle, AModuleThatFailsLeavesItsNamesAsStubs) {
  RunFolder folder;
  writeFile(folder.work() / "a.bas", "Sub Main()\n    Debug.Print Compute(2)\nEnd Sub\n");
  writeFile(folder.work() / "b.bas", "Public Function Compute(n)\n" + kUnclosedWhile);
  const RunResult result =
      runPelmora(folder, {"--bundle", "p.js", "--report", "r.csv", "a.bas", "b.bas"}, "");
  EXPECT_EQ(result.exitStatus, 1);
  // A module that failed runs nothing: the names it reads are not judged.
  EXPECT_EQ(result.err, unclosedWhileError("b.bas", 2) + summary("1 file, 1 failed"));
  const Files files = folder.workFiles();
  const std::string bundle = files.at("p.js");
  EXPECT_NE(bundle.find("PelmoraProject.failed(\"b\", \"b.bas:2: error: Unexpected end of file, "
                        "line (EOF)\", [\"Compute\"]);\n"),
            std::string::npos);
  EXPECT_EQ(bundle.find("function Compute"), std::string::npos);
  EXPECT_EQ(files.at("r.csv"),
            "path,status,source lines,output lines,lines needing manual work,notes,undefined "
            "names,error\n"
            "a.bas,converted,3,3,0,0,,\n"
            "b.bas,failed,2,,,,,\"Unexpected end of file, line (EOF)\"\n");
}

TEST(CliBundle, NamesDefinedNowhereGoToTheReport) {
  RunFolder folder;
  writeFile(folder.work() / "a.bas", "Sub Main()\n    x = Foo + Bar(1) + Foo\nEnd Sub\n");
  writeFile(folder.work() / "b.bas", "Sub Other()\n    Main\nEnd Sub\n");
  const RunResult result =
      runPelmora(folder, {"--report", "r.csv", "--out-dir", "js", "a.bas", "b.bas"}, "");
  EXPECT_EQ(result.exitStatus, 0);
  const std::string warning = "' is not defined in the project or the runtime [undefined-name]\n";
  EXPECT_EQ(result.err, "a.bas:2: warning: 'Foo" + warning + "a.bas:2: warning: 'Bar" + warning +
                            summary("2 files, 0 failed"));
  EXPECT_EQ(folder.workFiles().at("r.csv"),
            "path,status,source lines,output lines,lines needing manual work,notes,undefined "
            "names,error\n"
            "a.bas,converted,3,3,0,0,Foo Bar,\n"
            "b.bas,converted,3,3,0,0,,\n");
}

TEST(CliThreads, OutputDoesNotDependOnThreadCount) {
  RunFolder folder;
  std::vector<std::string> names;
  std::string expected;
  int failed = 0;
  for (int i = 0; i < 12; ++i) {
    std::string name = "m";
    name += std::to_string(i) + ".bas";
    names.push_back(name);
    if (endsInUnclosedWhile(i)) {
      writeFile(folder.work() / name, assignments(i, "\n") + kUnclosedWhile);
      expected += unclosedWhileError(name, assignmentCount(i) + 1);
      ++failed;
    } else {
      writeFile(folder.work() / name, assignments(i, "\n"));
      expected += assignments(i, ";\n");
    }
  }
  expected += summary(std::to_string(names.size() - failed) + " files, " +
                     std::to_string(failed) + " failed");

  for (const char* jobs : {"1", "2", "4"}) {
    std::vector<std::string> args = {"-j", jobs};
    args.insert(args.end(), names.begin(), names.end());
    const RunResult result = runPelmora(folder, args, "", /*mergeStreams=*/true);
    EXPECT_EQ(result.exitStatus, 1) << "-j " << jobs;
    EXPECT_EQ(result.out, expected) << "-j " << jobs;
  }
}

}  // namespace
