#include "entries/diary_entry.h"

#include "platform/io/file_io.h"
#include "tests/support/environment.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <gtest/gtest.h>

#include <utility>

namespace {

class DiaryEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::SetTimeZone("JST-9");
  }

  // The temporary folder without its trailing "/", as a user would type it.
  CString Folder() const { return m_temp.Path().substr(0, m_temp.Path().size() - 1); }

  testsupport::TempFolder m_temp;
  CDiaryEntry m_entry;
};

TEST_F(DiaryEntry, SetFolderKeepsExactlyOneTrailingBackslash) {
  struct Case {
    CString folder;
    CString stored;
  } cases[] = {
      {"C:\\diary\\\\\\", "C:\\diary\\"},
      {"C:\\diary", "C:\\diary\\"},
      {"", "\\"},
      // "ソ" is 0x83 0x5C: its trail byte is not a backslash to remove.
      {"C:\\\x83\x5c", "C:\\\x83\x5c\\"},
      {"C:\\\x83\x5c\\\\", "C:\\\x83\x5c\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_EQ(m_entry.SetFolder(c.folder), 0);
    EXPECT_EQ(m_entry.GetFolder(), c.stored);
  }
}

TEST_F(DiaryEntry, SetPathReadsTheDateFromTheNameLikeMktime) {
  struct Case {
    CString path;
    CTime time;
  } cases[] = {
      {"C:\\diary\\20020916.diary", CTime::FromLocal(2002, 9, 16)},
      {"C:/diary/20021301.diary", CTime::FromLocal(2003, 1, 1)},    // month 13 carries over
      {"20020900.diary", CTime::FromLocal(2002, 8, 31)},            // day 0 is the month before
      {"2002", CTime::FromLocal(2001, 11, 30)},                     // month and day past the end read 0
      {"20400229.diary", CTime::FromLocal(2040, 2, 29)},            // past January 2038
      {"C:\\diary\\memo.diary", CTime(-1)},
      {"C:\\diary\\\x93\xfa\x8b\x4c.diary", CTime(-1)},             // double-byte name: no digits
      {"19691231.diary", CTime(-1)},
      // Each field read as atoi reads it: blanks, then a sign, then digits.
      {"2002+9-1.diary", CTime::FromLocal(2002, 9, -1)},
      {"2002 9\t1.diary", CTime::FromLocal(2002, 9, 1)},
      {"2002-+31.diary", CTime::FromLocal(2002, 0, 31)},
      {"20020x1 .diary", CTime::FromLocal(2002, 0, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(m_entry.SetPath(c.path), 0);
    EXPECT_EQ(m_entry.GetPath(), c.path);
    EXPECT_EQ(m_entry.GetTime(), c.time);
    if (c.time.IsValid()) {
      EXPECT_EQ(m_entry.GetTime().Format("%H:%M:%S"), "00:00:00");
    }
  }
  EXPECT_EQ(CTime(-1).Format("%Y%m%d"), "");
}

TEST_F(DiaryEntry, AnEntryNameIsTheNameCreateGivesItsDay) {
  const std::pair<CString, bool> cases[] = {
      {"C:\\diary\\20020916.diary", true},
      {"/home/diary/2002/20020916.DIARY", true},  // the system finds it in any case
      {"20021301.diary", false},                  // read as 1 January 2003
      {"2002 9\t1.diary", false},
      {"20020916x.diary", false},
      {"20020916.diary.txt", false},
      {"C:\\diary\\memo.diary", false},
      {"", false},
  };
  for (const auto& [path, isEntry] : cases) {
    SCOPED_TRACE(path);
    m_entry.SetPath(path);
    EXPECT_EQ(m_entry.HasEntryName(), isEntry);
  }
}

TEST_F(DiaryEntry, CreateMakesTheFileOfTheDateInTheFolder) {
  m_entry.SetFolder(Folder());
  EXPECT_EQ(m_entry.Create(CTime::FromLocal(2002, 9, 16, 21, 30)), 0);
  EXPECT_EQ(m_entry.GetPath(), Folder() + "\\20020916.diary");
  EXPECT_EQ(m_temp.Read("20020916.diary"), "");
}

TEST_F(DiaryEntry, CreateLeavesAnExistingFileAsItIs) {
  m_temp.Write("20020916.diary", "x\r\r\n\x93\xfa\x8b\x4c\r\r\n");
  m_entry.SetFolder(Folder());
  EXPECT_EQ(m_entry.Create(CTime::FromLocal(2002, 9, 16)), 0);
  EXPECT_EQ(m_temp.Read("20020916.diary"), "x\r\r\n\x93\xfa\x8b\x4c\r\r\n");
}

TEST_F(DiaryEntry, CreateInAFolderWhoseLastCharacterEndsIn0x5C) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(m_temp.File("\xe3\x82\xbd"))));  // "ソ" on disk (UTF-8)
  m_entry.SetFolder(Folder() + "/\x83\x5c");
  EXPECT_EQ(m_entry.Create(CTime::FromLocal(2002, 9, 16)), 0);
  EXPECT_TRUE(m_temp.Exists("\xe3\x82\xbd/20020916.diary"));
}

TEST_F(DiaryEntry, CreateFailsQuietlyAndKeepsThePath) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(m_temp.File("20020916.diary"))));  // a folder in the way
  struct Case {
    const char* what;
    CString folder;
    CTime time;
    CString path;
  } cases[] = {
      {"missing folder", Folder() + "/missing", CTime::FromLocal(2002, 9, 16), Folder() + "/missing\\20020916.diary"},
      {"folder in the way", Folder(), CTime::FromLocal(2002, 9, 16), Folder() + "\\20020916.diary"},
      {"no valid time", Folder(), CTime(-1), Folder() + "\\"},
      {"empty folder", "", CTime::FromLocal(1999, 1, 2), "\\19990102.diary"},
  };
  const bool rootHadIt = platform::FileExists("/19990102.diary");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_entry.SetFolder(c.folder);
    EXPECT_EQ(m_entry.Create(c.time), -1);
    EXPECT_EQ(m_entry.GetPath(), c.path);
    EXPECT_EQ(m_entry.GetTime(), c.time);
  }
  EXPECT_FALSE(m_temp.Exists("missing"));
  EXPECT_EQ(platform::FileExists("/19990102.diary"), rootHadIt);  // nothing made at the root
}

TEST_F(DiaryEntry, DeleteRemovesTheFileAndEmptiesThePath) {
  m_temp.Write("20020916.diary", "text\r\r\n");
  m_entry.SetPath(Folder() + "\\20020916.diary");
  EXPECT_EQ(m_entry.Delete(), 0);
  EXPECT_FALSE(m_temp.Exists("20020916.diary"));
  EXPECT_EQ(m_entry.GetPath(), "");
  EXPECT_EQ(m_entry.GetTime(), CTime::FromLocal(2002, 9, 16));
}

TEST_F(DiaryEntry, DeleteOfAMissingFileRaisesTheFileErrorAndKeepsThePath) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(m_temp.File("20020917.diary"))));
  const std::pair<CString, platform::FileErrorKind> cases[] = {
      {Folder() + "\\20020916.diary", platform::FileErrorKind::NotFound},
      {CString(), platform::FileErrorKind::NotFound},
      {Folder() + "\\20020917.diary", platform::FileErrorKind::IsFolder},
  };
  for (const auto& [path, kind] : cases) {
    SCOPED_TRACE(path);
    m_entry.SetPath(path);
    try {
      m_entry.Delete();
      ADD_FAILURE() << "no file error";
    } catch (const platform::FileError& error) {
      EXPECT_EQ(error.Path(), path);
      EXPECT_STRNE(error.what(), "");
      EXPECT_EQ(error.Kind(), kind);
    }
    EXPECT_EQ(m_entry.GetPath(), path);
  }
  EXPECT_TRUE(m_temp.Exists("20020917.diary"));
}

}  // namespace
