// What became of the files of one run: the summary line and the exit status.
#pragma once

#include <cstddef>
#include <string>

constexpr int kExitConverted = 0;
constexpr int kExitConversionFailed = 1;
constexpr int kExitUsageOrIo = 2;

class TRunTally {
 public:
  void addConverted(size_t iManualLines, size_t iNotes) {
    ++m_iConverted;
    m_iManualLines += iManualLines;
    m_iNotes += iNotes;
  }
  void addConversionFailure() { ++m_iFailed; }
  // An input that could not be read or written.
  void addIoFailure() {
    ++m_iFailed;
    m_bIoFailed = true;
  }
  // A file that is no input's could not be written, such as the report.
  void addOtherIoFailure() { m_bIoFailed = true; }

  // "converted 412 files, 3 failed; 1,204 lines need manual work", and with
  // bNotes "; 310 notes".
  std::string summary(bool bNotes = false) const;
  // 2 when an input could not be read or written, else 1 when a conversion
  // failed, else 0.
  int exitStatus() const;

 private:
  size_t m_iConverted = 0;
  size_t m_iFailed = 0;
  size_t m_iManualLines = 0;
  size_t m_iNotes = 0;
  bool m_bIoFailed = false;
};

// The number with a comma between groups of three digits: "20,000".
std::string withThousands(size_t n);
