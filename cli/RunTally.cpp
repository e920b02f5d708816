#include "RunTally.h"

std::string TRunTally::summary() const {
  return "converted " + std::to_string(m_iConverted) +
         (m_iConverted == 1 ? " file, " : " files, ") + std::to_string(m_iFailed) + " failed";
}

int TRunTally::exitStatus() const {
  if (m_bIoFailed) return kExitUsageOrIo;
  return m_iFailed > 0 ? kExitConversionFailed : kExitConverted;
}
