// How a procedure's error handling and jumps are written in exact mode,
// decided by reading its lines before it is translated.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "source/PelmoraConv.h"

struct TErrorFlow {
  enum class TForm {
    Plain,       // nothing to do: today's output
    ResumeNext,  // "On Error Resume Next" only: each statement after it traps its error
    TryCatch,    // one handler after an Exit: a try block and its catch
    Steps,       // labels, jumps or Resume: a switch over steps in a loop
  };
  TForm oForm = TForm::Plain;
  // Labels that stand at the procedure's own level, as declared.
  std::vector<std::string> lstLabels;
  // Resume or Resume Next: each statement at the procedure's level is a step
  // of its own, so that the failing one can be run again or passed.
  bool bStatementSteps = false;
  // A block (If, Select, With, a loop) stands at the procedure's level: a
  // statement in it is no step of its own.
  bool bBlocksAtTop = false;
  // The prepared lines of each GoTo that goes to the end of its own loop's
  // body, and of the labels that end a loop's body and are gone to so.
  std::vector<int32_t> lstContinues;
  std::vector<int32_t> lstLoopEnds;

  bool continuesAt(int32_t line) const;
  bool isLoopEnd(int32_t line) const;

  // The label as declared, or "" when `name` is no label of the procedure's
  // own level (labels are compared without regard to case).
  std::string labelNamed(std::string_view name) const;
};

// Reads the procedure whose header is the prepared line `header`, up to its
// End line.
TErrorFlow scanErrorFlow(const TPelmoraConv& conv, int32_t header);
