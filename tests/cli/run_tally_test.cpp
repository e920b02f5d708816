// The tally of a run: the summary line and the exit status it gives.
#include <gtest/gtest.h>

#include "RunTally.h"

namespace {

TEST(RunTally, SummarisesAndChoosesTheExitStatus) {
  TRunTally tally;
  EXPECT_EQ(tally.summary(), "converted 0 files, 0 failed");
  EXPECT_EQ(tally.exitStatus(), kExitConverted);

  tally.addConverted();
  EXPECT_EQ(tally.summary(), "converted 1 file, 0 failed");
  EXPECT_EQ(tally.exitStatus(), kExitConverted);

  tally.addConversionFailure();
  tally.addConverted();
  EXPECT_EQ(tally.summary(), "converted 2 files, 1 failed");
  EXPECT_EQ(tally.exitStatus(), kExitConversionFailed);

  tally.addIoFailure();
  EXPECT_EQ(tally.summary(), "converted 2 files, 2 failed");
  EXPECT_EQ(tally.exitStatus(), kExitUsageOrIo);
}

}  // namespace
