#include "app/build_log_follower.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(BuildLogFollower, LinesCutAcrossSlicesComeWholeAfterTheHeader) {
  testsupport::TempFolder folder;
  folder.Write("run.log", "header\nab\r\n\x93\xFA\n \n\xE6\x97\xA5 last");
  CBuildLogFollower follower(BuildRun{1, {}, "", folder.File("run.log"), "header\n"});
  QStringList lines;
  bool more = true;
  // One byte at a time: every line is cut, a CP932 and a UTF-8 character among them.
  while (more) lines += follower.Read(1, more);
  EXPECT_EQ(lines, (QStringList{"ab", QString::fromUtf8("日"), " "}));
  EXPECT_EQ(follower.LastNonEmptyLine(), QString::fromUtf8("日"));
  EXPECT_EQ(follower.TakeRest(), QStringList{QString::fromUtf8("日 last")});
  EXPECT_EQ(follower.LastNonEmptyLine(), QString::fromUtf8("日 last"));
  EXPECT_TRUE(follower.TakeRest().isEmpty());
}

}  // namespace
