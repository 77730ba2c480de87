#include "platform/io/executable_path.h"

#include "platform/io/file_io.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

TEST(ExecutablePathTest, NamesTheRunningProgramUntilATestPointsItElsewhere) {
  const CString real = platform::ExecutablePath();
  ASSERT_FALSE(real.empty());
  EXPECT_EQ(real.front(), '/');
  EXPECT_TRUE(platform::FileExists(real));
  EXPECT_EQ(real.substr(real.rfind('/') + 1), QCoreApplication::applicationName().toStdString());

  platform::SetExecutablePathForTesting("/tmp/t/zemta");
  EXPECT_EQ(platform::ExecutablePath(), "/tmp/t/zemta");
  platform::SetExecutablePathForTesting("");
  EXPECT_EQ(platform::ExecutablePath(), real);
}

}  // namespace
