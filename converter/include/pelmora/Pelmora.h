// The converter: VBA source lines in, JavaScript lines out.
//
//   std::vector<std::string> js = TPelmora::convert(vbaLines);
//
// Lines must be UTF-8 text without line ends; any other input is refused
// with TPelmoraException "Input is not valid UTF-8 (source line N)". Decoding
// other encodings is the caller's job. A conversion that fails throws
// TPelmoraException (message, prepared line number and text), among them
// "Nesting too deep" for more than 256 blocks open at once; when a line is
// looked at 1000 times without a token taken, or its expression nests more
// than 256 constructs deep, its subclass TPelmoraLoopingException with the
// message
// "Looping because of illegal input: " and the line. Each call is an
// independent conversion; calls on different threads do not interfere.
// Output lines that need work by hand are told by TPelmoraMarks.
//
//   TPelmoraConversion c = TPelmora::convertWithNotes(vbaLines);
//
// converts alike and also tells where the JavaScript means something else
// than the VBA (TPelmoraNote) and which source line each output line came
// from (c.lstSourceLines); c.lstLines is exactly what convert returns.
//
//   TPelmora::convert(vbaLines, {.oKind = TModuleKind::Class, .sName = "Account"});
//
// converts a class module (or a form module's code) as one JavaScript class,
// named by its Attribute VB_Name line, else by sName (the file's base name),
// else "Class1". Text whose attribute lines carry VB_PredeclaredId,
// VB_Creatable or VB_Exposed is a class module whatever the kind given.
//
// With TModuleOptions::bExact the JavaScript keeps VBA's meaning where the
// line-by-line output does not: start values of declared variables, VBA's
// conversions on assignment, VBA's operators and date literals through the
// runtime. The notes then tell only where the meaning is still not kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pelmora/PelmoraException.h"
#include "pelmora/PelmoraMarks.h"
#include "pelmora/PelmoraNotes.h"

// What a module is, as its file tells it.
enum class TModuleKind { Standard, Class, Form };

struct TModuleOptions {
  TModuleKind oKind = TModuleKind::Standard;
  std::string sName;    // the file's base name: "Account" for Account.cls
  bool bExact = false;  // keep VBA's meaning where the line-by-line output does not
};

class TPelmora {
 public:
  TPelmora() = delete;

  static std::vector<std::string> convert(const std::vector<std::string>& lstVBACode,
                                          const TModuleOptions& options = {});
  static TPelmoraConversion convertWithNotes(const std::vector<std::string>& lstVBACode,
                                             const TModuleOptions& options = {});

  // True when the text is well-formed UTF-8, as convert requires.
  static bool isValidUtf8(std::string_view sText);
};
