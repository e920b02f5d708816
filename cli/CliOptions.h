// The command line of pelmora.
#pragma once

#include <string>
#include <vector>

#include "Encoding.h"

struct TCliOptions {
  // Input files and folders in the order given; "-" is standard input. Never
  // empty.
  std::vector<std::string> m_lstInputs;
  // -o: the one output file; empty or "-" for standard output.
  std::string m_sOutputFile;
  // --out-dir: the folder that receives NAME.js per input; empty when not given.
  std::string m_sOutputDir;
  // --bundle: the one script of the project (runtime and every module),
  // "-" for standard output; empty when not given.
  std::string m_sBundleFile;
  // --html: the project's page (the same script, with buttons for its
  // macros), "-" for standard output; empty when not given.
  std::string m_sPageFile;
  // --report: the CSV file of the run; "-" for standard output; empty when
  // not given.
  std::string m_sReportFile;
  TEncoding m_oEncoding = TEncoding::Detect;
  // -j: conversions at once; 0 leaves the choice to the machine.
  unsigned m_iJobs = 0;
  // --notes: each file's notes on standard error, and their count in the
  // summary.
  bool m_bNotes = false;
  // --exact: JavaScript that keeps VBA's meaning where the line-by-line
  // output does not.
  bool m_bExact = false;
  bool m_bHelp = false;
  bool m_bVersion = false;

  // True when the project is written as one script (--bundle, --html).
  bool bundlesProject() const { return !m_sBundleFile.empty() || !m_sPageFile.empty(); }
  // True when each module's JavaScript is written: always, except with
  // --bundle or --html alone.
  bool writesModuleJavaScript() const {
    return !bundlesProject() || !m_sOutputDir.empty() || !m_sOutputFile.empty();
  }
  // True when the JavaScript of the modules goes to standard output.
  bool writesJavaScriptToStandardOutput() const {
    return writesModuleJavaScript() && m_sOutputDir.empty() &&
           (m_sOutputFile.empty() || m_sOutputFile == "-");
  }
};

// Parses the arguments after the program name. Throws TUsageError for an
// unknown option, a missing or bad value, or options that do not go together.
TCliOptions parseCliOptions(const std::vector<std::string>& lstArgs);

// The text of --help.
std::string usageText();
