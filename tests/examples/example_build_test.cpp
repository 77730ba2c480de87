// Zemta's own Build on the placed example workspace, with the real Ruby.
#include "platform/io/executable_path.h"
#include "runner/generator_builder.h"
#include "settings/generator_config.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ExampleBuild : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    GTEST_SKIP() << "install.sh is a POSIX shell script: the Windows zip brings its data.ini made";
#endif
    QProcess install;
    install.start("bash", {ZEMTA_SOURCE_DIR "/examples/install.sh", QString::fromStdString(m_temp.Path())});
    ASSERT_TRUE(install.waitForFinished(60000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    platform::SetExecutablePathForTesting(m_temp.File("zemta"));
  }

  void TearDown() override { platform::SetExecutablePathForTesting(""); }

  bool WaitForPage(const std::string& name) {
    const QString path = QString::fromStdString(m_temp.File("workspace/html/" + name));
    for (int i = 0; i < 400 && !QFile::exists(path); ++i) QTest::qWait(25);
    return QFile::exists(path);
  }

  testsupport::TempFolder m_temp;
};

TEST_F(ExampleBuild, ReaderSeesEveryKeyAndTheLists) {
  GeneratorConfigHandle config;
  EXPECT_EQ(config->GetLogDirectory(), ".\\log");
  EXPECT_EQ(config->GetOutputDirectory(), ".\\html");
  EXPECT_EQ(config->GetLastestFilename(), "index.html");
  EXPECT_EQ(config->GetMaxDiary(), 5);
  EXPECT_EQ(config->GetLf2br(), 1);
  EXPECT_EQ(config->GetOutputKcode(), 3);
  EXPECT_EQ(config->GetFilterCount(), 2);  // the third stands inside =begin/=end
  EXPECT_EQ(config->GetTopicCount(), 2);
  for (CString value : {config->GetTopicChar(), config->GetHeaderLastest(), config->GetSkeltonLastest(),
                        config->GetSplitLastest(), config->GetDateformatLastest(), config->GetMonthPartNames(),
                        config->GetDateformatPastdays(), config->GetHeaderPastdays(), config->GetSkeltonPastdays(),
                        config->GetSplitPastdays(), config->GetTopicMonthFormat(), config->GetTopicDateFormat()}) {
    EXPECT_NE(value, "");
  }
}

TEST_F(ExampleBuild, MonthBuildWritesTheLatestAndTheMonthsPage) {
  const QString before = QDir::currentPath();
  CGeneratorBuilder builder;
  builder.Init();
  ASSERT_EQ(builder.Build(BuildMonth, "202410"), 0);
  ASSERT_TRUE(WaitForPage("202410.html"));
  ASSERT_TRUE(WaitForPage("index.html"));
  // The newest entry's topic, as CP932 bytes, on the latest page.
  EXPECT_NE(m_temp.Read("workspace/html/index.html").find("\x8e\x4f\x82\xa9\x8c\x8e"), std::string::npos);
  EXPECT_EQ(QDir::currentPath(), before);
}

}  // namespace
