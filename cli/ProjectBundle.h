// The bundle of a project: one plain script that holds the runtime, the
// project's classes, then each standard module in its own function scope,
// its public names shared with the others (as bare names and as
// Module.Name, variables live both ways), stubs for the names nothing
// defines and for the public names of modules that failed to convert, and
// the call that hands the macros to the runtime's host. A source map from
// its lines to the VBA lines ends it, inline.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pelmora/PelmoraProject.h"

// What the bundle tells of one module of the project beside its conversion.
struct TBundleSource {
  std::string sFileName;  // as given, the source map's name for it
  std::string sText;      // the module's whole text, for the source map
  int iHeaderLines = 0;   // designer header lines before the code
  std::string sError;     // "FILE:LINE: error: MESSAGE" when it failed
};

// `sources` is parallel to project.lstModules; `bundleName` is the
// bundle's file name, which the source map names.
std::string projectBundle(std::string_view runtimeText, const std::string& bundleName,
                          const TProjectConversion& project,
                          const std::vector<TBundleSource>& sources);
