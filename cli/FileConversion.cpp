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

}  // namespace

TFileResult convertInput(const TInput& input, TEncoding encoding, bool exact) {
  if (!input.m_sProblem.empty()) return unreadable(input.m_sProblem);
  TSourceText source;
  TModuleOptions module;
  try {
    source = readSource(input.m_sPath, encoding, module);
  } catch (const TIoError& e) {
    return unreadable(e.what());
  }
  const std::string name = diagnosticName(input.m_sPath);
  try {
    TFileResult result;
    module.bExact = exact;
    TPelmoraConversion conversion = TPelmora::convertWithNotes(source.m_lstLines, module);
    result.m_lstLines = std::move(conversion.lstLines);
    result.m_iSourceLines = source.m_lstLines.size();
    result.m_iNotes = conversion.lstNotes.size();
    for (const TPelmoraNote& note : conversion.lstNotes)
      result.m_sNotes += describeNote(name, note, source);
    result.m_iManualLines = static_cast<size_t>(
        std::count_if(result.m_lstLines.begin(), result.m_lstLines.end(),
                      [](const std::string& line) { return TPelmoraMarks::needsManualWork(line); }));
    return result;
  } catch (const TPelmoraException& e) {
    return failed(source, shortenQuotes(e.getMessage()), describeConversionError(name, e, source));
  } catch (const std::exception& e) {
    // Running out of memory, say: reported like a conversion error.
    return failed(source, shortenQuotes(e.what()), describeFailure(name, e.what()));
  }
}
