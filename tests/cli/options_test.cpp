// The command line's options: short and long forms, values in the same or
// the next argument, and the combinations that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliOptions.h"
#include "UsageError.h"

namespace {

using Args = std::vector<std::string>;

TEST(CliOptions, ReadsEveryForm) {
  // Shown: a value joined to a short option, after "=" on a long one, and in the next argument.
  // CP1252 is read as Windows1252. "--" ends the options, so "-x.bas" is an input.
  const TCliOptions options =
      parseCliOptions({"-oout.js", "--encoding=CP1252", "-j", "3", "--", "-x.bas"});
  EXPECT_EQ(options.m_sOutputFile, "out.js");
  EXPECT_EQ(options.m_oEncoding, TEncoding::Windows1252);
  EXPECT_EQ(options.m_iJobs, 3u);
  EXPECT_EQ(options.m_lstInputs, Args{"-x.bas"});

  const TCliOptions more =
      parseCliOptions({"a.bas", "--out-dir", "js", "--jobs=2", "src", "--report", "r.csv"});
  EXPECT_EQ(more.m_sOutputDir, "js");
  EXPECT_EQ(more.m_iJobs, 2u);
  EXPECT_EQ(more.m_sReportFile, "r.csv");
  EXPECT_EQ(more.m_lstInputs, (Args{"a.bas", "src"}));

  // With --html and --bundle both given, the project is bundled and no JavaScript is written per
  // module.
  const TCliOptions project = parseCliOptions({"--html", "shop.html", "--bundle=shop.js", "src"});
  EXPECT_EQ(project.m_sPageFile, "shop.html");
  EXPECT_EQ(project.m_sBundleFile, "shop.js");
  EXPECT_TRUE(project.bundlesProject());
  EXPECT_FALSE(project.writesModuleJavaScript());
}

TEST(CliOptions, KnowsWhereTheJavaScriptGoes) {
  // JavaScript goes to standard output when neither -o nor --out-dir names a place, or when -o
  // names "-". --bundle or --html alone take it off standard output, but -o - brings it back.
  // --report=- has no bearing on where it goes.
  const std::pair<Args, bool> kCases[] = {
      {{"a.bas"}, true},
      {{"-o", "-", "a.bas"}, true},
      {{"-o-"}, true},
      {{"-o", "a.js", "a.bas"}, false},
      {{"--out-dir", "js", "a.bas"}, false},
      {{"--report=-", "--out-dir", "js", "a.bas"}, false},
      {{"--bundle", "p.js", "a.bas"}, false},
      {{"--bundle", "p.js", "-o", "-", "a.bas"}, true},
      {{"--html", "p.html", "a.bas"}, false},
      {{"--html", "p.html", "--bundle", "b.js", "a.bas"}, false},
      {{"--html=p.html", "-o", "-", "a.bas"}, true},
  };
  // args.front() labels the case; every case has at least one argument.
  for (const auto& [args, toStandardOutput] : kCases)
    EXPECT_EQ(parseCliOptions(args).writesJavaScriptToStandardOutput(), toStandardOutput)
        << args.front();
}

TEST(CliOptions, ABundleAloneWritesNoModuleOfItsOwn) {
  // A bundle alone writes only the bundle. Adding --out-dir, or giving no bundle at all, writes a
  // module file per input.
  const TCliOptions bundle = parseCliOptions({"--bundle=p.js", "src"});
  EXPECT_EQ(bundle.m_sBundleFile, "p.js");
  EXPECT_FALSE(bundle.writesModuleJavaScript());
  EXPECT_TRUE(parseCliOptions({"--bundle", "p.js", "--out-dir", "js", "src"}).writesModuleJavaScript());
  EXPECT_TRUE(parseCliOptions({"a.bas"}).writesModuleJavaScript());
}

TEST(CliOptions, StandardInputWhenNoFileIsGiven) {
  // With no input named, "-" is the input, even when other options are present.
  EXPECT_EQ(parseCliOptions({}).m_lstInputs, Args{"-"});
  EXPECT_EQ(parseCliOptions({"-j1"}).m_lstInputs, Args{"-"});
}

TEST(CliOptions, HelpAndVersionNeedNothingElse) {
  // -h is accepted with "-" given twice, which is otherwise refused, and --version is accepted
  // with -o and --out-dir together.
  EXPECT_TRUE(parseCliOptions({"-h", "-", "-"}).m_bHelp);
  EXPECT_TRUE(parseCliOptions({"--version", "-o", "a", "--out-dir", "b"}).m_bVersion);
}

TEST(CliOptions, RefusesWhatCannotBeCarriedOut) {
  // -j refuses both zero and trailing characters. --report - is refused whenever the JavaScript
  // would also go to standard output, whether by default or by -o -. --html - is refused alongside
  // any other output sent to standard output. --out-dir with only standard input is refused
  // because that input has no file name to mirror.
  const std::pair<Args, const char*> kCases[] = {
      {{"--verbose"}, "unknown option --verbose"},
      {{"-o"}, "option -o needs a value"},
      {{"--out-dir"}, "option --out-dir needs a value"},
      {{"-j", "0"}, "-j needs a whole number of at least 1, not '0'"},
      {{"-j", "2x"}, "-j needs a whole number of at least 1, not '2x'"},
      {{"--encoding", "latin-9"}, "unknown encoding 'latin-9' (use utf-8 or windows-1252)"},
      {{"-o", "a.js", "--out-dir", "js", "a.bas"}, "-o and --out-dir cannot be used together"},
      {{"-o", "a.js", "a.bas", "b.bas"}, "-o takes one input file; use --out-dir for several"},
      {{"-", "-"}, "standard input ('-') can be read only once"},
      {{"--out-dir", "js"}, "standard input has no file name for --out-dir; use -o"},
      {{"--report"}, "option --report needs a value"},
      {{"--report", "-", "a.bas"}, "--report - needs -o FILE or --out-dir DIR for the JavaScript"},
      {{"--report", "-", "-o", "-"},
       "--report - needs -o FILE or --out-dir DIR for the JavaScript"},
      {{"--bundle"}, "option --bundle needs a value"},
      {{"--bundle", "-", "--report", "-", "a.bas"}, "--bundle - needs the other output in a file"},
      {{"--html"}, "option --html needs a value"},
      {{"--html", "-", "--bundle", "-", "a.bas"}, "--html - needs the other output in a file"},
      {{"--html", "-", "--report", "-", "a.bas"}, "--html - needs the other output in a file"},
      {{"--html", "-", "-o", "-", "a.bas"}, "--html - needs the other output in a file"},
  };
  for (const auto& [args, message] : kCases) {
    try {
      parseCliOptions(args);
      // ADD_FAILURE records the failure without leaving the loop, so the other cases still run.
      ADD_FAILURE() << message << ": accepted";
    } catch (const TUsageError& e) {
      // The message is compared in full, word for word.
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

}  // namespace
