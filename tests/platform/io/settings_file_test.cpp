#include "platform/io/settings_file.h"

#include "platform/io/native_path.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::TempFolder;

// The per-user configuration folder's file of that name.
std::string InConfigFolder(const std::string& name) {
  const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
  return QDir::toNativeSeparators(folder.filePath(QString::fromStdString(name))).toStdString();
}

class SettingsFileTest : public testing::Test {
 protected:
  void TearDown() override {
    platform::SetFolderWritableCheckForTesting(nullptr);
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).removeRecursively();
  }

  // The executable's folder as the system would answer for it.
  void FolderWritable(bool writable) {
    platform::SetFolderWritableCheckForTesting([this, writable](const CString& folder) {
      m_askedAbout = folder;
      return writable;
    });
  }

  TempFolder m_temp;
  CString m_askedAbout;
};

TEST_F(SettingsFileTest, BesideTheProgramWhenItsFolderCanBeWrittenOrHoldsTheFile) {
  struct Case {
    bool writable;
    bool fileThere;
  };
  for (const Case c : {Case{true, false}, Case{true, true}, Case{false, true}}) {
    SCOPED_TRACE(testing::Message() << "writable " << c.writable << ", file there " << c.fileThere);
    const TempFolder folder;
    if (c.fileThere) folder.Write("data.ini", "[Main]\r\n");
    FolderWritable(c.writable);
    EXPECT_EQ(platform::SettingsFilePath(folder.File("data.ini")), folder.File("data.ini"));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(InConfigFolder("data.ini"))));
  }
}

TEST_F(SettingsFileTest, InThePerUserConfigurationFolderWhenTheProgramsFolderCannotBeWritten) {
  FolderWritable(false);
  const std::string path = platform::SettingsFilePath(m_temp.File("bin/data.ini"));
  EXPECT_EQ(m_askedAbout, m_temp.File("bin/"));
  EXPECT_EQ(path, InConfigFolder("data.ini"));
  // The folder is there to be written; the file is not made before it is written.
  EXPECT_TRUE(QFileInfo(QFileInfo(QString::fromStdString(path)).path()).isDir());
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
}

// The system's own answer, for a folder that cannot hold files whoever asks:
// a file stands where the folder should be.
TEST_F(SettingsFileTest, AFolderThatCannotHoldFilesSendsTheFileToThePerUserFolder) {
  m_temp.Write("bin", "not a folder");
  EXPECT_EQ(platform::SettingsFilePath(m_temp.File("bin/data.ini")), InConfigFolder("data.ini"));
  EXPECT_EQ(platform::SettingsFilePath(m_temp.File("data.ini")), m_temp.File("data.ini"));
}

}  // namespace
