#include "platform/io/executable_path.h"

#include "platform/io/file_io.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(ExecutablePathTest, NamesTheRunningProgramUntilATestPointsItElsewhere) {
  const CString real = platform::ExecutablePath();
  ASSERT_FALSE(real.empty());
  EXPECT_TRUE(QDir::isAbsolutePath(QString::fromStdString(real))) << real;
  EXPECT_TRUE(platform::FileExists(real));
  EXPECT_EQ(real.substr(real.find_last_of("/\\") + 1),
            QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString());

  platform::SetExecutablePathForTesting("/tmp/t/zemta");
  EXPECT_EQ(platform::ExecutablePath(), "/tmp/t/zemta");
  platform::SetExecutablePathForTesting("");
  EXPECT_EQ(platform::ExecutablePath(), real);
}

}  // namespace
