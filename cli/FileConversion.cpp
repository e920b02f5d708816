#include "FileConversion.h"

#include "FileIo.h"
#include "IoError.h"
#include "SourceReader.h"
#include "pelmora/Pelmora.h"

namespace {

TFileResult failure(TFileResult::TStatus status, std::string sError) {
  TFileResult result;
  result.m_oStatus = status;
  result.m_sError = std::move(sError);
  return result;
}

// Messages about standard input carry no name, as the plain "pelmora" call
// has always reported them.
std::string named(const std::string& sPath, const std::string& sMessage) {
  return sPath == "-" ? sMessage : sPath + ": " + sMessage;
}

TSourceText readSource(const std::string& sPath, TEncoding encoding) {
  if (sPath == "-") return decodeSource(readStandardInput(), encoding, false);
  return readSourceFile(sPath, encoding);
}

}  // namespace

TFileResult convertFile(const std::string& sPath, TEncoding encoding) {
  std::vector<std::string> lines;
  try {
    lines = readSource(sPath, encoding).m_lstLines;
  } catch (const TIoError& e) {
    return failure(TFileResult::TStatus::InputFailed, e.what());
  }
  try {
    TFileResult result;
    result.m_lstLines = TPelmora::convert(lines);
    return result;
  } catch (const TPelmoraException& e) {
    return failure(TFileResult::TStatus::ConversionFailed, named(sPath, e.getString()));
  } catch (const std::exception& e) {
    // Running out of memory, say: reported like a conversion error.
    return failure(TFileResult::TStatus::ConversionFailed, named(sPath, e.what()));
  }
}
