#include "FileConversion.h"

#include <algorithm>

#include "DesignerHeader.h"
#include "Diagnostics.h"
#include "FileIo.h"
#include "IoError.h"
#include "QuotedLine.h"
#include "SourceReader.h"
#include "pelmora/Pelmora.h"

namespace {

TSourceText readSource(const std::string& sPath, TEncoding encoding, TModuleOptions& module) {
  if (sPath != "-") {
    module = moduleOfFile(sPath);
    return readSourceFile(sPath, encoding);
  }
  TSourceText source = decodeSource(readStandardInput(), encoding, false, "standard input");
  source.m_iHeaderLines = dropClassHeader(source.m_lstLines, module);
  return source;
}

TFileResult unreadable(const std::string& sReason) {
  TFileResult result;
  result.m_oStatus = TFileResult::TStatus::Unreadable;
  result.m_sMessage = sReason;
  result.m_sDiagnostic = "pelmora: " + sReason + "\n";
  return result;
}

TFileResult failed(const TSourceText& source, std::string sMessage, std::string sDiagnostic) {
  TFileResult result;
  result.m_oStatus = TFileResult::TStatus::Failed;
  result.m_iSourceLines = source.m_lstLines.size();
  result.m_sMessage = std::move(sMessage);
  result.m_sDiagnostic = std::move(sDiagnostic);
  return result;
}

TFileResult converted(const std::string& name, const TSourceText& source,
                      TPelmoraConversion conversion) {
  TFileResult result;
  result.m_lstLines = std::move(conversion.lstLines);
  result.m_iSourceLines = source.m_lstLines.size();
  result.m_iNotes = conversion.lstNotes.size();
  for (const TPelmoraNote& note : conversion.lstNotes)
    result.m_sNotes += describeNote(name, note, source);
  result.m_iManualLines = static_cast<size_t>(
      std::count_if(result.m_lstLines.begin(), result.m_lstLines.end(),
                    [](const std::string& line) { return TPelmoraMarks::needsManualWork(line); }));
  return result;
}

TFileResult conversionFailed(const std::string& name, const TSourceText& source,
                             const TPelmoraException& e) {
  return failed(source, shortenQuotes(e.getMessage()), describeConversionError(name, e, source));
}

}  // namespace

TReadModule readModule(const TInput& input, TEncoding encoding) {
  TReadModule read;
  if (!input.m_sProblem.empty()) {
    read.m_oUnreadable = unreadable(input.m_sProblem);
    return read;
  }
  try {
    read.m_oSource = readSource(input.m_sPath, encoding, read.m_oModule);
  } catch (const TIoError& e) {
    read.m_oUnreadable = unreadable(e.what());
  }
  return read;
}

TFileResult convertInput(const TInput& input, TEncoding encoding, bool exact) {
  TReadModule read = readModule(input, encoding);
  if (!read.readable()) return read.m_oUnreadable;
  const TSourceText& source = read.m_oSource;
  const std::string name = diagnosticName(input.m_sPath);
  try {
    read.m_oModule.bExact = exact;
    return converted(name, source, TPelmora::convertWithNotes(source.m_lstLines, read.m_oModule));
  } catch (const TPelmoraException& e) {
    return conversionFailed(name, source, e);
  } catch (const std::exception& e) {
    // Running out of memory, say: reported like a conversion error.
    return failed(source, shortenQuotes(e.what()), describeFailure(name, e.what()));
  }
}

TFileResult projectModuleResult(const std::string& sPath, const TSourceText& source,
                                const TModuleConversion& conversion) {
  const std::string name = diagnosticName(sPath);
  TFileResult result = conversion.oError ? conversionFailed(name, source, *conversion.oError)
                                         : converted(name, source, conversion.oConversion);
  for (const TUndefinedName& undefined : conversion.lstUndefined) {
    result.m_lstUndefined.push_back(undefined.sName);
    result.m_sWarnings += describeUndefinedName(name, undefined, source);
  }
  return result;
}
