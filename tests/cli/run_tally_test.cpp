// The tally of a run: the summary line and the exit status it gives.
#include <gtest/gtest.h>

#include "RunTally.h"

namespace {

TEST(RunTally, SummarisesAndChoosesTheExitStatus) {
  TRunTally tally;
  EXPECT_EQ(tally.summary(), "converted 0 files, 0 failed; 0 lines need manual work");
  EXPECT_EQ(tally.exitStatus(), kExitConverted);

  tally.addConverted(1, 0);
  EXPECT_EQ(tally.summary(), "converted 1 file, 0 failed; 1 line needs manual work");
  EXPECT_EQ(tally.exitStatus(), kExitConverted);

  tally.addConversionFailure();
  tally.addConverted(1203, 0);
  EXPECT_EQ(tally.summary(), "converted 2 files, 1 failed; 1,204 lines need manual work");
  EXPECT_EQ(tally.exitStatus(), kExitConversionFailed);

  tally.addIoFailure();
  EXPECT_EQ(tally.summary(), "converted 2 files, 2 failed; 1,204 lines need manual work");
  EXPECT_EQ(tally.exitStatus(), kExitUsageOrIo);
}

TEST(RunTally, AFailedReportCountsNoFile) {
  TRunTally tally;
  tally.addConverted(0, 0);
  tally.addOtherIoFailure();
  EXPECT_EQ(tally.summary(), "converted 1 file, 0 failed; 0 lines need manual work");
  EXPECT_EQ(tally.exitStatus(), kExitUsageOrIo);
}

TEST(RunTally, CountsNotesWhenAsked) {
  TRunTally tally;
  EXPECT_EQ(tally.summary(true), "converted 0 files, 0 failed; 0 lines need manual work; 0 notes");
  tally.addConverted(2, 1);
  EXPECT_EQ(tally.summary(true), "converted 1 file, 0 failed; 2 lines need manual work; 1 note");
  tally.addConverted(0, 1233);
  EXPECT_EQ(tally.summary(true),
            "converted 2 files, 0 failed; 2 lines need manual work; 1,234 notes");
  EXPECT_EQ(tally.summary(), "converted 2 files, 0 failed; 2 lines need manual work");
}

TEST(RunTally, GroupsThousands) {
  const std::pair<size_t, const char*> kNumbers[] = {
      {0, "0"},         {999, "999"},           {1000, "1,000"},
      {20000, "20,000"}, {123456, "123,456"},   {1234567, "1,234,567"},
  };
  for (const auto& [n, text] : kNumbers) EXPECT_EQ(withThousands(n), text);
}

}  // namespace
