/*
 * Turns the run's counters into the summary line and the exit status; an I/O failure outranks
 * failed conversions.
 */
#include "RunTally.h"

std::string withThousands(size_t n) {
  std::string digits = std::to_string(n);
  // Inserts commas from the right. For 1204, a comma goes in at index 1, giving "1,204", and the
  // loop stops at 1.
  for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ',');
  return digits;
}

std::string TRunTally::summary(bool bNotes) const {
  std::string text = "converted " + withThousands(m_iConverted) +
                     (m_iConverted == 1 ? " file, " : " files, ") + withThousands(m_iFailed) +
                     " failed; " + withThousands(m_iManualLines) +
                     (m_iManualLines == 1 ? " line needs" : " lines need") + " manual work";
  if (bNotes) text += "; " + withThousands(m_iNotes) + (m_iNotes == 1 ? " note" : " notes");
  return text;
}

int TRunTally::exitStatus() const {
  // A run with both an I/O failure and failed conversions returns 2.
  if (m_bIoFailed) return kExitUsageOrIo;
  return m_iFailed > 0 ? kExitConversionFailed : kExitConverted;
}
