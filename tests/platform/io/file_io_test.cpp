#include "platform/io/file_io.h"

#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::IoFault;

// "日記" in CP932 and in UTF-8.
const std::string kNikkiCp932 = "\x93\xFA\x8B\x4C";
const std::string kNikkiUtf8 = "\xE6\x97\xA5\xE8\xA8\x98";

class FileIoTest : public testing::Test {
 protected:
  void TearDown() override { platform::InjectIoFault(IoFault::None); }

  // Every name in the folder, hidden ones included.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    const QDir dir(QString::fromStdString(m_folder.Path()));
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
      names.push_back(name.toStdString());
    }
    return names;
  }

  testsupport::TempFolder m_folder;
};

TEST_F(FileIoTest, WriteCreatesAndReplacesWholeFiles) {
  const std::string bytes("a\0b\x1A\r\r\n\xFF", 8);
  ASSERT_TRUE(platform::WriteFileAtomic(m_folder.File("x.diary"), bytes).ok);
  EXPECT_EQ(m_folder.Read("x.diary"), bytes);
  ASSERT_TRUE(platform::WriteFileAtomic(m_folder.File("x.diary"), "short").ok);
  EXPECT_EQ(m_folder.Read("x.diary"), "short");
  ASSERT_TRUE(platform::WriteFileAtomic(m_folder.File("x.diary"), "").ok);
  EXPECT_EQ(m_folder.Read("x.diary"), "");
  EXPECT_EQ(Names(), std::vector<std::string>{"x.diary"});
}

TEST_F(FileIoTest, EveryFaultLeavesTheOldFileAndNoTemporaryFile) {
  const std::string old = "old text\r\r\n";
  const std::string large(300000, 'n');
  for (const IoFault fault : {IoFault::Open, IoFault::Write, IoFault::Flush, IoFault::Replace}) {
    m_folder.Write("data.ini", old);
    platform::InjectIoFault(fault);
    const platform::FileResult result = platform::WriteFileAtomic(m_folder.File("data.ini"), large);
    EXPECT_FALSE(result.ok) << static_cast<int>(fault);
    EXPECT_FALSE(result.error.empty()) << static_cast<int>(fault);
    EXPECT_EQ(m_folder.Read("data.ini"), old) << static_cast<int>(fault);
    EXPECT_EQ(Names(), std::vector<std::string>{"data.ini"}) << static_cast<int>(fault);
  }
  // A fault fires once: the next write goes through.
  EXPECT_TRUE(platform::WriteFileAtomic(m_folder.File("data.ini"), large).ok);
  EXPECT_EQ(m_folder.Read("data.ini"), large);
  // Or it lets some writes pass first.
  platform::InjectIoFault(IoFault::Replace, 2);
  EXPECT_TRUE(platform::WriteFileAtomic(m_folder.File("data.ini"), "1").ok);
  EXPECT_TRUE(platform::WriteFileAtomic(m_folder.File("data.ini"), "2").ok);
  EXPECT_FALSE(platform::WriteFileAtomic(m_folder.File("data.ini"), "3").ok);
  EXPECT_TRUE(platform::WriteFileAtomic(m_folder.File("data.ini"), "4").ok);
  EXPECT_EQ(m_folder.Read("data.ini"), "4");
}

TEST_F(FileIoTest, WriteFailsCleanlyWhereTheFileCannotBe) {
  EXPECT_FALSE(platform::WriteFileAtomic(m_folder.File("missing/x.diary"), "x").ok);
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(m_folder.File("taken"))));
  m_folder.Write("taken/inner", "kept");
  const platform::FileResult result = platform::WriteFileAtomic(m_folder.File("taken"), "x");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(m_folder.Read("taken/inner"), "kept");
  EXPECT_EQ(Names(), std::vector<std::string>{"taken"});
}

TEST_F(FileIoTest, WriteGoesThroughASymbolicLinkToItsTarget) {
  m_folder.Write("real.conf", "old");
  ASSERT_TRUE(QFile::link(QString::fromStdString(m_folder.File("real.conf")),
                          QString::fromStdString(m_folder.File("link.conf"))));
  ASSERT_TRUE(platform::WriteFileAtomic(m_folder.File("link.conf"), "new").ok);
  EXPECT_TRUE(QFileInfo(QString::fromStdString(m_folder.File("link.conf"))).isSymLink());
  EXPECT_EQ(m_folder.Read("real.conf"), "new");
}

TEST_F(FileIoTest, PathsAreCp932WithEitherSeparator) {
  const std::string folder = m_folder.Path() + kNikkiCp932;
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(m_folder.Path() + kNikkiUtf8)));
  EXPECT_TRUE(platform::FolderExists(folder));
  EXPECT_FALSE(platform::FileExists(folder));
  ASSERT_TRUE(platform::WriteFileAtomic(folder + "\\" + kNikkiCp932 + ".diary", "x").ok);
  EXPECT_EQ(m_folder.Read(kNikkiUtf8 + "/" + kNikkiUtf8 + ".diary"), "x");
  EXPECT_TRUE(platform::FileExists(folder + "/" + kNikkiCp932 + ".diary"));
  EXPECT_FALSE(platform::FolderExists(folder + "/" + kNikkiCp932 + ".diary"));
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(folder + "\\" + kNikkiCp932 + ".diary", bytes).ok);
  EXPECT_EQ(bytes, "x");
}

TEST_F(FileIoTest, ReadGivesTheBytesAsTheyAre) {
  const std::string bytes = testsupport::ReadFixture("text_mode_crcrlf_1a.txt");
  m_folder.Write("a.diary", bytes);
  std::string read = "previous";
  ASSERT_TRUE(platform::ReadWholeFile(m_folder.File("a.diary"), read).ok);
  EXPECT_EQ(read, bytes);

  const platform::FileResult missing = platform::ReadWholeFile(m_folder.File("none.diary"), read);
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.error.find("none.diary"), std::string::npos);
  EXPECT_EQ(read, bytes);
  EXPECT_FALSE(platform::ReadWholeFile(m_folder.Path(), read).ok);
}

TEST_F(FileIoTest, CreateFileIfMissingKeepsAnExistingFile) {
  ASSERT_TRUE(platform::CreateFileIfMissing(m_folder.File("new.diary")).ok);
  EXPECT_EQ(m_folder.Read("new.diary"), "");
  m_folder.Write("old.diary", "text");
  ASSERT_TRUE(platform::CreateFileIfMissing(m_folder.File("old.diary")).ok);
  EXPECT_EQ(m_folder.Read("old.diary"), "text");
  EXPECT_FALSE(platform::CreateFileIfMissing(m_folder.File("missing/x.diary")).ok);
  // A time without a value gives the folder itself as the path.
  EXPECT_FALSE(platform::CreateFileIfMissing(m_folder.Path()).ok);
  // The failure seam fails the open, and nothing is made.
  platform::InjectIoFault(IoFault::Open);
  EXPECT_FALSE(platform::CreateFileIfMissing(m_folder.File("seam.diary")).ok);
  EXPECT_FALSE(m_folder.Exists("seam.diary"));
}

TEST_F(FileIoTest, SizeAndReadOnlyGoByTheNamesOwnBytes) {
  m_folder.Write(kNikkiUtf8 + ".diary", "12345");
  const std::string path = m_folder.Path() + kNikkiCp932 + ".diary";
  EXPECT_EQ(platform::FileSize(path), 5);
  EXPECT_FALSE(platform::FileIsReadOnly(path));
  QFile::setPermissions(QString::fromStdString(m_folder.File(kNikkiUtf8 + ".diary")), QFileDevice::ReadOwner);
  EXPECT_TRUE(platform::FileIsReadOnly(path));
  for (const std::string& none : {m_folder.File("missing.diary"), m_folder.Path()}) {
    EXPECT_EQ(platform::FileSize(none), -1) << none;
    EXPECT_FALSE(platform::FileIsReadOnly(none)) << none;
  }
}

TEST_F(FileIoTest, RemoveFileTakesTheFileAwayAndRefusesAnythingElse) {
  m_folder.Write("gone.diary", "x");
  // The trash is never a folder below the current one.
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(m_folder.File("current"))));
  ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(m_folder.File("current"))));
  const bool removed = platform::RemoveFile(m_folder.File("gone.diary")).ok;
  QDir::setCurrent(previous);
  ASSERT_TRUE(removed);
  EXPECT_FALSE(m_folder.Exists("gone.diary"));
  EXPECT_FALSE(m_folder.Exists("current/files"));
  EXPECT_FALSE(platform::RemoveFile(m_folder.File("gone.diary")).ok);
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(m_folder.File("sub.diary"))));
  EXPECT_FALSE(platform::RemoveFile(m_folder.File("sub.diary")).ok);
  EXPECT_TRUE(m_folder.Exists("sub.diary"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"current", "sub.diary"}));
}

TEST(FileErrorTest, CarriesPathAndReason) {
  const platform::FileError error("C:\\d\\x.diary", "no such file");
  EXPECT_EQ(error.Path(), "C:\\d\\x.diary");
  EXPECT_STREQ(error.what(), "no such file");
}

}  // namespace
