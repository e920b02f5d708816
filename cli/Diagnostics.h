// Conversion errors in the form compilers use, so that editors and build
// tools can jump to the line:
//
//   Module1.bas:12: error: Unexpected end of file, line (EOF)
//       End Sub
//   Module1.bas:3: note: this While block is never closed
//
// and, asked for, notes on lines that converted:
//
//   Module1.bas:7: note: VBA's \ divides whole numbers ... [integer-division]
//
// LINE is the file's own line: the designer header skipped before the code
// is counted back in. Quoted text is cut at 200 characters.
#pragma once

#include <string>

#include "SourceReader.h"
#include "pelmora/PelmoraException.h"
#include "pelmora/PelmoraNotes.h"
#include "pelmora/PelmoraProject.h"

// The name of an input in diagnostics: "<stdin>" for standard input ("-"),
// otherwise the path.
std::string diagnosticName(const std::string& sPath);

// The file's own line number of a 1-based line of the code given to the
// converter; 0 (unknown) stays 0.
int fileLineOf(int iSourceLine, const TSourceText& source);

// The error, the source line it was found at, and the block left open if
// any; each line ends in a line end.
std::string describeConversionError(const std::string& sName, const TPelmoraException& error,
                                    const TSourceText& source);

// A note: "FILE:LINE: note: SENTENCE [identifier]" and a line end.
std::string describeNote(const std::string& sName, const TPelmoraNote& note,
                         const TSourceText& source);

// A name read or called that nothing defines:
// "FILE:LINE: warning: 'NAME' is not defined in the project or the runtime [undefined-name]".
std::string describeUndefinedName(const std::string& sName, const TUndefinedName& name,
                                  const TSourceText& source);

// A failure with no line, such as running out of memory: "FILE: error: MESSAGE".
std::string describeFailure(const std::string& sName, const std::string& sMessage);
