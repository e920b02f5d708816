// What became of the files of one run: the summary line and the exit status.
#pragma once

#include <string>

constexpr int kExitConverted = 0;
constexpr int kExitConversionFailed = 1;
constexpr int kExitUsageOrIo = 2;

class TRunTally {
 public:
  void addConverted() { ++m_iConverted; }
  void addConversionFailure() { ++m_iFailed; }
  // A file that could not be read or written.
  void addIoFailure() {
    ++m_iFailed;
    m_bIoFailed = true;
  }

  // "converted 2 files, 1 failed".
  std::string summary() const;
  // 2 when a file could not be read or written, else 1 when a conversion
  // failed, else 0.
  int exitStatus() const;

 private:
  int m_iConverted = 0;
  int m_iFailed = 0;
  bool m_bIoFailed = false;
};
