#include "platform/io/file_io.h"

#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#endif
#include <sys/stat.h>

namespace {

using platform::FileErrorKind;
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
  ASSERT_TRUE(platform::WriteFileAtomic(m_folder.File("x.diary"), bytes).ok());
  EXPECT_EQ(m_folder.Read("x.diary"), bytes);
  ASSERT_TRUE(platform::WriteFileAtomic(m_folder.File("x.diary"), "short").ok());
  EXPECT_EQ(m_folder.Read("x.diary"), "short");
  ASSERT_TRUE(platform::WriteFileAtomic(m_folder.File("x.diary"), "").ok());
  EXPECT_EQ(m_folder.Read("x.diary"), "");
  EXPECT_EQ(Names(), std::vector<std::string>{"x.diary"});
}

TEST_F(FileIoTest, EveryFaultLeavesTheOldFileAndNoTemporaryFile) {
  const std::string old = "old text\r\r\n";
  const std::string large(300000, 'n');
  // The seam stands for a refused open and a full disk; a failed replace is its own step.
  const std::pair<IoFault, FileErrorKind> faults[] = {{IoFault::Open, FileErrorKind::AccessDenied},
                                                      {IoFault::Write, FileErrorKind::DiskFull},
                                                      {IoFault::Flush, FileErrorKind::DiskFull},
                                                      {IoFault::Sync, FileErrorKind::DiskFull},
                                                      {IoFault::Close, FileErrorKind::WriteFailed},
                                                      {IoFault::Replace, FileErrorKind::ReplaceFailed}};
  for (const auto& [fault, kind] : faults) {
    m_folder.Write("data.ini", old);
    platform::InjectIoFault(fault);
    const platform::FileResult result = platform::WriteFileAtomic(m_folder.File("data.ini"), large);
    EXPECT_FALSE(result.ok()) << static_cast<int>(fault);
    EXPECT_EQ(result.error, kind) << static_cast<int>(fault);
    EXPECT_EQ(m_folder.Read("data.ini"), old) << static_cast<int>(fault);
    EXPECT_EQ(Names(), std::vector<std::string>{"data.ini"}) << static_cast<int>(fault);
  }
  // A fault fires once: the next write goes through.
  EXPECT_TRUE(platform::WriteFileAtomic(m_folder.File("data.ini"), large).ok());
  EXPECT_EQ(m_folder.Read("data.ini"), large);
  // Or it lets some writes pass first.
  platform::InjectIoFault(IoFault::Replace, 2);
  EXPECT_TRUE(platform::WriteFileAtomic(m_folder.File("data.ini"), "1").ok());
  EXPECT_TRUE(platform::WriteFileAtomic(m_folder.File("data.ini"), "2").ok());
  EXPECT_FALSE(platform::WriteFileAtomic(m_folder.File("data.ini"), "3").ok());
  EXPECT_TRUE(platform::WriteFileAtomic(m_folder.File("data.ini"), "4").ok());
  EXPECT_EQ(m_folder.Read("data.ini"), "4");
}

// A file another program holds for a moment is written on a later attempt:
// Windows tries five times, Linux, where nothing holds a file, once.
TEST_F(FileIoTest, AReplaceRefusedForAMomentIsTriedAgainOnWindows) {
  const struct {
    int failures;
    bool written;
  } cases[] = {
#ifdef _WIN32
      {4, true},
      {5, false},
#else
      {1, false},
#endif
  };
  for (const auto& c : cases) {
    m_folder.Write("data.ini", "old");
    platform::InjectIoFault(IoFault::Replace, 0, c.failures);
    const platform::FileResult result = platform::WriteFileAtomic(m_folder.File("data.ini"), "new");
    EXPECT_EQ(result.ok(), c.written) << c.failures;
    EXPECT_EQ(m_folder.Read("data.ini"), c.written ? "new" : "old") << c.failures;
    EXPECT_EQ(Names(), std::vector<std::string>{"data.ini"}) << c.failures;
  }
  // The seam is spent: the next write goes through.
  EXPECT_TRUE(platform::WriteFileAtomic(m_folder.File("data.ini"), "next").ok());
}

TEST_F(FileIoTest, WriteFailsCleanlyWhereTheFileCannotBe) {
  EXPECT_FALSE(platform::WriteFileAtomic(m_folder.File("missing/x.diary"), "x").ok());
  EXPECT_EQ(platform::WriteFileAtomic(m_folder.File("missing/x.diary"), "x").error, FileErrorKind::FolderNotFound);
  m_folder.Write("plain", "kept");
  EXPECT_EQ(platform::WriteFileAtomic(m_folder.File("plain/x.diary"), "x").error, FileErrorKind::FolderNotFound);
  ASSERT_TRUE(QFile::remove(QString::fromStdString(m_folder.File("plain"))));
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(m_folder.File("taken"))));
  m_folder.Write("taken/inner", "kept");
  const platform::FileResult result = platform::WriteFileAtomic(m_folder.File("taken"), "x");
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error, FileErrorKind::IsFolder);
  EXPECT_EQ(m_folder.Read("taken/inner"), "kept");
  EXPECT_EQ(Names(), std::vector<std::string>{"taken"});
}

TEST_F(FileIoTest, WriteGoesThroughASymbolicLinkToItsTarget) {
#ifdef _WIN32
  GTEST_SKIP() << "QFile::link makes a shortcut (.lnk) on Windows, a plain file, not a symbolic link";
#endif
  m_folder.Write("real.conf", "old");
  ASSERT_TRUE(QFile::link(QString::fromStdString(m_folder.File("real.conf")),
                          QString::fromStdString(m_folder.File("link.conf"))));
  ASSERT_TRUE(platform::WriteFileAtomic(m_folder.File("link.conf"), "new").ok());
  EXPECT_TRUE(QFileInfo(QString::fromStdString(m_folder.File("link.conf"))).isSymLink());
  EXPECT_EQ(m_folder.Read("real.conf"), "new");
}

TEST_F(FileIoTest, PathsAreCp932WithEitherSeparator) {
  const std::string folder = m_folder.Path() + kNikkiCp932;
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(m_folder.Path() + kNikkiUtf8)));
  EXPECT_TRUE(platform::FolderExists(folder));
  EXPECT_FALSE(platform::FileExists(folder));
  ASSERT_TRUE(platform::WriteFileAtomic(folder + "\\" + kNikkiCp932 + ".diary", "x").ok());
  EXPECT_EQ(m_folder.Read(kNikkiUtf8 + "/" + kNikkiUtf8 + ".diary"), "x");
  EXPECT_TRUE(platform::FileExists(folder + "/" + kNikkiCp932 + ".diary"));
  EXPECT_FALSE(platform::FolderExists(folder + "/" + kNikkiCp932 + ".diary"));
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(folder + "\\" + kNikkiCp932 + ".diary", bytes).ok());
  EXPECT_EQ(bytes, "x");
}

// The system's own limit on the size of a file is a real cause a test can set,
// also as root: the kind comes from what the system said, not from the step.
TEST_F(FileIoTest, AWriteOverTheSystemsFileSizeLimitIsTooLargeAndKeepsTheOldFile) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no limit on the size of a file that a test can set";
#else
  m_folder.Write("x.diary", "old");
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit limited = previous;
  limited.rlim_cur = 4096;
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  const platform::FileResult result = platform::WriteFileAtomic(m_folder.File("x.diary"), std::string(10000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(result.error, FileErrorKind::TooLarge);
  EXPECT_EQ(m_folder.Read("x.diary"), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"x.diary"});
#endif
}

TEST_F(FileIoTest, ReadGivesTheBytesAsTheyAre) {
  const std::string bytes = testsupport::ReadFixture("text_mode_crcrlf_1a.txt");
  m_folder.Write("a.diary", bytes);
  std::string read = "previous";
  ASSERT_TRUE(platform::ReadWholeFile(m_folder.File("a.diary"), read).ok());
  EXPECT_EQ(read, bytes);

  const platform::FileResult missing = platform::ReadWholeFile(m_folder.File("none.diary"), read);
  EXPECT_FALSE(missing.ok());
  EXPECT_EQ(missing.error, FileErrorKind::NotFound);
  EXPECT_EQ(read, bytes);
  EXPECT_FALSE(platform::ReadWholeFile(m_folder.Path(), read).ok());
  EXPECT_EQ(platform::ReadWholeFile(m_folder.Path(), read).error, FileErrorKind::IsFolder);
  EXPECT_EQ(platform::ReadWholeFile(m_folder.File("missing/a.diary"), read).error, FileErrorKind::NotFound);
}

// Nothing but a plain file is opened: a pipe would block the open for good, a
// device never end. Links are followed to what they name.
TEST_F(FileIoTest, ReadRefusesPipesAndDevicesAtOnceAndStopsAtTheLimit) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no named pipes or devices in the file system";
#else
  ASSERT_EQ(::mkfifo(m_folder.File("pipe.diary").c_str(), 0600), 0);
  ASSERT_TRUE(QFile::link(QString::fromStdString(m_folder.File("pipe.diary")),
                          QString::fromStdString(m_folder.File("to_pipe.diary"))));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), QString::fromStdString(m_folder.File("zero.diary"))));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/urandom"), QString::fromStdString(m_folder.File("random.diary"))));
  std::string read = "previous";
  for (const char* name : {"pipe.diary", "to_pipe.diary", "zero.diary", "random.diary"}) {
    EXPECT_EQ(platform::ReadWholeFile(m_folder.File(name), read).error, FileErrorKind::NotRegularFile) << name;
  }
  EXPECT_EQ(read, "previous");

  m_folder.Write("ten.diary", "0123456789");
  EXPECT_EQ(platform::ReadWholeFile(m_folder.File("ten.diary"), read, 9).error, FileErrorKind::TooLarge);
  EXPECT_EQ(read, "previous");
  ASSERT_TRUE(platform::ReadWholeFile(m_folder.File("ten.diary"), read, 10).ok());
  EXPECT_EQ(read, "0123456789");
  // The limit every reader has unless told otherwise, on a sparse file one byte past it.
  m_folder.Write("huge.conf", "");
  ASSERT_TRUE(QFile::resize(QString::fromStdString(m_folder.File("huge.conf")), platform::kWholeFileLimit + 1));
  EXPECT_EQ(platform::ReadWholeFile(m_folder.File("huge.conf"), read).error, FileErrorKind::TooLarge);

  platform::InjectIoFault(IoFault::Read);
  EXPECT_EQ(platform::ReadWholeFile(m_folder.File("ten.diary"), read).error, FileErrorKind::ReadFailed);
  EXPECT_EQ(read, "0123456789");
#endif
}

TEST_F(FileIoTest, CreateFileIfMissingKeepsAnExistingFile) {
  ASSERT_TRUE(platform::CreateFileIfMissing(m_folder.File("new.diary")).ok());
  EXPECT_EQ(m_folder.Read("new.diary"), "");
  m_folder.Write("old.diary", "text");
  ASSERT_TRUE(platform::CreateFileIfMissing(m_folder.File("old.diary")).ok());
  EXPECT_EQ(m_folder.Read("old.diary"), "text");
  EXPECT_FALSE(platform::CreateFileIfMissing(m_folder.File("missing/x.diary")).ok());
  EXPECT_EQ(platform::CreateFileIfMissing(m_folder.File("missing/x.diary")).error, FileErrorKind::FolderNotFound);
  // A time without a value gives the folder itself as the path.
  EXPECT_FALSE(platform::CreateFileIfMissing(m_folder.Path()).ok());
  EXPECT_EQ(platform::CreateFileIfMissing(m_folder.Path()).error, FileErrorKind::IsFolder);
  // The failure seam fails the open, and nothing is made.
  platform::InjectIoFault(IoFault::Open);
  const platform::FileResult refused = platform::CreateFileIfMissing(m_folder.File("seam.diary"));
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(refused.error, FileErrorKind::AccessDenied);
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
  const bool removed = platform::RemoveFile(m_folder.File("gone.diary")).ok();
  QDir::setCurrent(previous);
  ASSERT_TRUE(removed);
  EXPECT_FALSE(m_folder.Exists("gone.diary"));
  EXPECT_FALSE(m_folder.Exists("current/files"));
  EXPECT_FALSE(platform::RemoveFile(m_folder.File("gone.diary")).ok());
  EXPECT_EQ(platform::RemoveFile(m_folder.File("gone.diary")).error, FileErrorKind::NotFound);
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(m_folder.File("sub.diary"))));
  EXPECT_FALSE(platform::RemoveFile(m_folder.File("sub.diary")).ok());
  EXPECT_EQ(platform::RemoveFile(m_folder.File("sub.diary")).error, FileErrorKind::IsFolder);
  EXPECT_TRUE(m_folder.Exists("sub.diary"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"current", "sub.diary"}));
}

TEST(FileErrorTest, CarriesPathKindAndTheCallersDetail) {
  const platform::FileError error("C:\\d\\x.diary", FileErrorKind::NotFound);
  EXPECT_EQ(error.Path(), "C:\\d\\x.diary");
  EXPECT_EQ(error.Kind(), FileErrorKind::NotFound);
  EXPECT_EQ(error.Detail(), "");
  EXPECT_STREQ(error.what(), "NotFound");  // for logs: the user reads the application's words
  const platform::FileError refused("x.diary", FileErrorKind::WriteFailed, "2 行目の「é」");
  EXPECT_EQ(refused.Detail(), "2 行目の「é」");
  EXPECT_STREQ(refused.what(), "2 行目の「é」");
}

}  // namespace
