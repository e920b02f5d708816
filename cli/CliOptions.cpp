#include "CliOptions.h"

#include <algorithm>
#include <charconv>

#include "UsageError.h"

namespace {

// Walks the arguments; an option's value is the rest of the same argument
// ("-oOUT", "--out-dir=DIR") or the argument after it.
class TArgumentCursor {
 public:
  explicit TArgumentCursor(const std::vector<std::string>& lstArgs) : m_lstArgs(lstArgs) {}

  bool atEnd() const { return m_iNext >= m_lstArgs.size(); }
  const std::string& next() { return m_lstArgs[m_iNext++]; }

  // True when arg is the option: the short form "-x" or the long form "--name".
  // The value is taken from "-xVALUE", "--name=VALUE" or the next argument.
  bool takeValue(const std::string& arg, std::string_view sShort, std::string_view sLong,
                 std::string& value) {
    std::string_view rest;
    if (!sShort.empty() && arg.starts_with(sShort)) {
      rest = std::string_view(arg).substr(sShort.size());
    } else if (arg == sLong) {
      rest = {};
    } else if (arg.starts_with(std::string(sLong) + "=")) {
      value = arg.substr(sLong.size() + 1);
      return true;
    } else {
      return false;
    }
    if (!rest.empty()) {
      value = rest;
      return true;
    }
    if (atEnd()) throw TUsageError("option " + arg + " needs a value");
    value = next();
    return true;
  }

 private:
  const std::vector<std::string>& m_lstArgs;
  size_t m_iNext = 0;
};

unsigned parseJobs(const std::string& text) {
  unsigned jobs = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  if (error != std::errc() || end != text.data() + text.size() || jobs == 0)
    throw TUsageError("-j needs a whole number of at least 1, not '" + text + "'");
  return jobs;
}

TEncoding parseEncoding(const std::string& text) {
  if (const auto encoding = parseEncodingName(text)) return *encoding;
  throw TUsageError("unknown encoding '" + text + "' (use utf-8 or windows-1252)");
}

void checkCombination(const TCliOptions& options) {
  const auto& inputs = options.m_lstInputs;
  if (!options.m_sOutputFile.empty() && !options.m_sOutputDir.empty())
    throw TUsageError("-o and --out-dir cannot be used together");
  if (!options.m_sOutputFile.empty() && inputs.size() > 1)
    throw TUsageError("-o takes one input file; use --out-dir for several");
  if (std::count(inputs.begin(), inputs.end(), "-") > 1)
    throw TUsageError("standard input ('-') can be read only once");
  if (!options.m_sOutputDir.empty() && std::count(inputs.begin(), inputs.end(), "-") > 0)
    throw TUsageError("standard input has no file name for --out-dir; use -o");
  if (options.m_sReportFile == "-" && options.writesJavaScriptToStandardOutput())
    throw TUsageError("--report - needs -o FILE or --out-dir DIR for the JavaScript");
  if (options.m_sBundleFile == "-" &&
      (options.writesJavaScriptToStandardOutput() || options.m_sReportFile == "-"))
    throw TUsageError("--bundle - needs the other output in a file");
  if (options.m_sPageFile == "-" &&
      (options.writesJavaScriptToStandardOutput() || options.m_sReportFile == "-" ||
       options.m_sBundleFile == "-"))
    throw TUsageError("--html - needs the other output in a file");
}

}  // namespace

TCliOptions parseCliOptions(const std::vector<std::string>& lstArgs) {
  TCliOptions options;
  TArgumentCursor cursor(lstArgs);
  bool onlyFiles = false;
  while (!cursor.atEnd()) {
    const std::string& arg = cursor.next();
    std::string value;
    if (onlyFiles || arg == "-" || !arg.starts_with("-")) {
      options.m_lstInputs.push_back(arg);
    } else if (arg == "--") {
      onlyFiles = true;
    } else if (arg == "--help" || arg == "-h") {
      options.m_bHelp = true;
    } else if (arg == "--version") {
      options.m_bVersion = true;
    } else if (arg == "--notes") {
      options.m_bNotes = true;
    } else if (arg == "--exact") {
      options.m_bExact = true;
    } else if (cursor.takeValue(arg, "-o", "--output", value)) {
      options.m_sOutputFile = value;
    } else if (cursor.takeValue(arg, "", "--out-dir", value)) {
      options.m_sOutputDir = value;
    } else if (cursor.takeValue(arg, "", "--bundle", value)) {
      options.m_sBundleFile = value;
    } else if (cursor.takeValue(arg, "", "--html", value)) {
      options.m_sPageFile = value;
    } else if (cursor.takeValue(arg, "", "--report", value)) {
      options.m_sReportFile = value;
    } else if (cursor.takeValue(arg, "", "--encoding", value)) {
      options.m_oEncoding = parseEncoding(value);
    } else if (cursor.takeValue(arg, "-j", "--jobs", value)) {
      options.m_iJobs = parseJobs(value);
    } else {
      throw TUsageError("unknown option " + arg);
    }
  }
  if (options.m_bHelp || options.m_bVersion) return options;
  if (options.m_lstInputs.empty()) options.m_lstInputs.push_back("-");
  checkCombination(options);
  return options;
}

std::string usageText() {
  return "Usage: pelmora [OPTION]... [FILE]...\n"
         "       pelmora [OPTION]... --out-dir DIR FOLDER|FILE...\n"
         "       pelmora [OPTION]... --bundle FILE.js FOLDER|FILE...\n"
         "       pelmora [OPTION]... --html FILE.html FOLDER|FILE...\n"
         "Convert VBA modules (.bas, .cls, .frm) to JavaScript.\n"
         "\n"
         "With no FILE, or when FILE is -, read standard input. The JavaScript goes to\n"
         "standard output, one file after the other, unless -o or --out-dir is given.\n"
         "A FOLDER is searched, with its subfolders, for .bas, .cls and .frm files in\n"
         "any letter case (symbolic links to folders are not followed); their\n"
         "JavaScript goes to the same tree below DIR.\n"
         "\n"
         "  -o, --output FILE      write the JavaScript of the one input to FILE\n"
         "                         (- for standard output)\n"
         "      --out-dir DIR      write DIR/NAME.js for each input NAME.ext\n"
         "      --bundle FILE.js   write the project as one script that runs: the\n"
         "                         runtime and every module, with a source map;\n"
         "                         'node FILE.js' lists its macros, 'node FILE.js\n"
         "                         MACRO' runs one\n"
         "      --html FILE.html   write the same script as one page that needs no\n"
         "                         network: a button per macro, an output pane, a\n"
         "                         workbook to open and download; FILE.html#MACRO\n"
         "                         runs MACRO at once\n"
         "      --exact            keep VBA's meaning where the line-by-line output\n"
         "                         does not: start values of declared variables,\n"
         "                         VBA's conversions, operators and date literals\n"
         "                         through the runtime\n"
         "      --notes            tell on standard error where the JavaScript means\n"
         "                         something else than the VBA, as\n"
         "                         'FILE:LINE: note: SENTENCE [identifier]'\n"
         "      --report FILE      write a CSV line per input to FILE: path, status\n"
         "                         (converted, failed, unreadable), source lines,\n"
         "                         output lines, lines that need manual work, notes,\n"
         "                         names defined nowhere (in a project), error\n"
         "      --encoding ENC     read the input as utf-8 or windows-1252\n"
         "                         (default: UTF-8 when valid or marked by a byte-order\n"
         "                         mark, Windows-1252 otherwise)\n"
         "  -j, --jobs N           convert up to N files at once (default: one per core)\n"
         "  -h, --help             show this help and exit\n"
         "      --version          show the version and exit\n"
         "\n"
         "The designer header of .cls and .frm files is skipped. Output is UTF-8 with\n"
         "LF line ends. A file that fails to convert is reported on standard error as\n"
         "'FILE:LINE: error: MESSAGE' with the line below it, and nothing is written\n"
         "for it; the others go on.\n"
         "\n"
         "Several modules (a folder, several files, --bundle or --html) convert as one\n"
         "project: each knows the others' public names, and a name that neither\n"
         "the project nor the runtime defines is told as\n"
         "'FILE:LINE: warning: 'NAME' is not defined in the project or the runtime\n"
         "[undefined-name]'.\n"
         "\n"
         "Exit status: 0 when every file converted, 1 when a conversion failed,\n"
         "2 for a usage error or a file that could not be read or written.\n";
}
