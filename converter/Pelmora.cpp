/*
 * Entry points that hand a module's lines to convertModule, with the last argument asking for
 * notes or not; convert keeps only the JavaScript lines.
 */
#include "pelmora/Pelmora.h"

#include "base/PelmoraText.h"
#include "module/PelmoraModuleConversion.h"

std::vector<std::string> TPelmora::convert(const std::vector<std::string>& lstVBACode,
                                           const TModuleOptions& options) {
  return convertModule(lstVBACode, options, false).lstLines;
}

TPelmoraConversion TPelmora::convertWithNotes(const std::vector<std::string>& lstVBACode,
                                              const TModuleOptions& options) {
  return convertModule(lstVBACode, options, true);
}

// The global-scope call reaches the free function from PelmoraText, not this member.
bool TPelmora::isValidUtf8(std::string_view sText) { return ::isValidUtf8(sText); }
