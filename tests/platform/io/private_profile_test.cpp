#include "platform/io/file_io.h"
#include "platform/io/private_profile.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using platform::ReadProfileString;
using platform::WriteProfileString;
using testsupport::TempFolder;

std::vector<std::string> FolderNames(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(folder.Path())) {
    names.push_back(item.path().filename().string());
  }
  return names;
}

TEST(PrivateProfile, ReadingAMissingFileGivesEmptyAndCreatesNothing) {
  TempFolder folder;
  EXPECT_EQ(ReadProfileString(folder.File("data.ini"), "Main", "ConfPath"), "");
  EXPECT_FALSE(folder.Exists("data.ini"));
  EXPECT_EQ(ReadProfileString(folder.File("no/such/data.ini"), "Main", "ConfPath"), "");
}

struct WriteStep {
  std::string section;
  std::string key;
  std::string value;
  std::string fileAfter;
};

TEST(PrivateProfile, WritesKeepTheOnDiskForm) {
  const std::vector<WriteStep> steps = {
      {"Main", "ConfPath", "C:\\a\\velkin.conf", "[Main]\r\nConfPath=C:\\a\\velkin.conf\r\n"},
      {"Main", "VelkinPath", "b", "[Main]\r\nConfPath=C:\\a\\velkin.conf\r\nVelkinPath=b\r\n"},
      {"Other", "x", "1", "[Main]\r\nConfPath=C:\\a\\velkin.conf\r\nVelkinPath=b\r\n[Other]\r\nx=1\r\n"},
      // A new key goes to the end of its own section, not of the file.
      {"Main", "RubyPath", "c", "[Main]\r\nConfPath=C:\\a\\velkin.conf\r\nVelkinPath=b\r\nRubyPath=c\r\n[Other]\r\nx=1\r\n"},
      // A key written again keeps its line; the empty text stays a key line.
      {"Main", "ConfPath", "", "[Main]\r\nConfPath=\r\nVelkinPath=b\r\nRubyPath=c\r\n[Other]\r\nx=1\r\n"},
      {"main", "VELKINPATH", "d", "[Main]\r\nConfPath=\r\nVELKINPATH=d\r\nRubyPath=c\r\n[Other]\r\nx=1\r\n"},
      {"Other", "x", " quoted 'as given' ", "[Main]\r\nConfPath=\r\nVELKINPATH=d\r\nRubyPath=c\r\n[Other]\r\nx= quoted 'as given' \r\n"},
  };
  TempFolder folder;
  const std::string path = folder.File("data.ini");
  for (const WriteStep& step : steps) {
    SCOPED_TRACE(step.section + "/" + step.key);
    ASSERT_TRUE(WriteProfileString(path, step.section, step.key, step.value));
    EXPECT_EQ(folder.Read("data.ini"), step.fileAfter);
  }
  EXPECT_EQ(ReadProfileString(path, "Main", "ConfPath"), "");
  EXPECT_EQ(ReadProfileString(path, "Main", "VelkinPath"), "d");
  EXPECT_EQ(ReadProfileString(path, "Other", "x"), "quoted 'as given'");
  EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"data.ini"});
}

TEST(PrivateProfile, OtherLinesSurviveByteForByte) {
  TempFolder folder;
  const std::string before =
      "; comment\n[Main]\r\nConfPath=a\n\r\n[Tail]\nkeep = this \n\n";
  folder.Write("data.ini", before);
  ASSERT_TRUE(WriteProfileString(folder.File("data.ini"), "Main", "RubyPath", "r"));
  // The blank line that separates the sections stays after the new key.
  EXPECT_EQ(folder.Read("data.ini"), "; comment\n[Main]\r\nConfPath=a\nRubyPath=r\r\n\r\n[Tail]\nkeep = this \n\n");
  ASSERT_TRUE(WriteProfileString(folder.File("data.ini"), "Main", "ConfPath", "b"));
  EXPECT_EQ(folder.Read("data.ini"), "; comment\n[Main]\r\nConfPath=b\r\nRubyPath=r\r\n\r\n[Tail]\nkeep = this \n\n");
}

TEST(PrivateProfile, ALastLineWithoutLineBreakGetsOneBeforeNewLines) {
  TempFolder folder;
  folder.Write("data.ini", "[Main]\r\nConfPath=a");
  ASSERT_TRUE(WriteProfileString(folder.File("data.ini"), "Main", "RubyPath", "r"));
  EXPECT_EQ(folder.Read("data.ini"), "[Main]\r\nConfPath=a\r\nRubyPath=r\r\n");

  folder.Write("data.ini", "[Main]\r\nConfPath=a");
  ASSERT_TRUE(WriteProfileString(folder.File("data.ini"), "New", "k", "v"));
  EXPECT_EQ(folder.Read("data.ini"), "[Main]\r\nConfPath=a\r\n[New]\r\nk=v\r\n");

  folder.Write("data.ini", "[Main]\r\nConfPath=a");
  ASSERT_TRUE(WriteProfileString(folder.File("data.ini"), "Main", "ConfPath", "b"));
  EXPECT_EQ(folder.Read("data.ini"), "[Main]\r\nConfPath=b\r\n");
}

struct ReadCase {
  const char* what;
  std::string file;
  std::string section;
  std::string key;
  std::string value;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class PrivateProfileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(PrivateProfileRead, FindsTheValue) {
  const ReadCase& c = GetParam();
  TempFolder folder;
  folder.Write("data.ini", c.file);
  EXPECT_EQ(ReadProfileString(folder.File("data.ini"), c.section, c.key), c.value) << c.what;
}

const std::string k300(300, 'v');
// "ア" is 0x83 0x41, "ャ" 0x83 0x61: the trail bytes differ only as A and a do.
const std::string kA = "\x83\x41";
const std::string kSmallYa = "\x83\x61";

INSTANTIATE_TEST_SUITE_P(
    Files, PrivateProfileRead,
    testing::Values(
        ReadCase{"blanks around names and values", " \t[ main ] \r\n  confpath \t=  a b  \r\n", "Main", "ConfPath", "a b"},
        ReadCase{"LF-only lines", "[Main]\nConfPath=x\n", "Main", "ConfPath", "x"},
        ReadCase{"value holding =", "[Main]\r\nConfPath=a=b\r\n", "Main", "ConfPath", "a=b"},
        ReadCase{"key before any section", "ConfPath=x\r\n[Main]\r\n", "Main", "ConfPath", ""},
        ReadCase{"key of another section", "[Main]\r\n[Other]\r\nConfPath=x\r\n", "Main", "ConfPath", ""},
        ReadCase{"first of two sections", "[Main]\r\nk=1\r\n[Main]\r\nk=2\r\n", "Main", "k", "1"},
        ReadCase{"first of two keys", "[Main]\r\nk=1\r\nk=2\r\n", "Main", "k", "1"},
        ReadCase{"line without =", "[Main]\r\nConfPath\r\n", "Main", "ConfPath", ""},
        ReadCase{"text after the header", "[Main] ; x\r\nk=1\r\n", "Main", "k", "1"},
        ReadCase{"unclosed header names no section", "[Main\r\nConfPath=x\r\n", "Main", "ConfPath", ""},
        ReadCase{"keys after an unclosed header", "[Main]\r\n[Broken\r\nk=2\r\n", "Main", "k", ""},
        ReadCase{"300-byte value", "[Main]\r\nk=" + k300 + "\r\n", "Main", "k", k300.substr(0, 259)},
        ReadCase{"long key name", "[Main]\r\n" + k300 + "=x\r\n", "Main", k300, "x"},
        ReadCase{"CP932 value with trail 0x5C", "[Main]\r\nk=C:\\\x95\x5C\\x\r\n", "Main", "k", "C:\\\x95\x5C\\x"},
        ReadCase{"double-byte character cut whole", "[Main]\r\nk=" + std::string(258, 'v') + kA + "\r\n", "Main", "k", std::string(258, 'v')},
        ReadCase{"CP932 key", "[Main]\r\n" + kA + "=1\r\n", "Main", kA, "1"},
        ReadCase{"trail bytes are not case-folded", "[Main]\r\n" + kA + "=1\r\n", "Main", kSmallYa, ""}));

TEST(PrivateProfile, AnUnclosedHeaderIsKeptAndTheSectionAppended) {
  TempFolder folder;
  folder.Write("data.ini", "[Main\r\nConfPath=x\r\n");
  ASSERT_TRUE(WriteProfileString(folder.File("data.ini"), "Main", "ConfPath", "y"));
  EXPECT_EQ(folder.Read("data.ini"), "[Main\r\nConfPath=x\r\n[Main]\r\nConfPath=y\r\n");
  EXPECT_EQ(ReadProfileString(folder.File("data.ini"), "Main", "ConfPath"), "y");
}

TEST(PrivateProfile, ALongLineSurvivesAWriteBesideIt) {
  TempFolder folder;
  const std::string before = "[Main]\r\nConfPath=" + std::string(400, 'p') + "\r\n";
  folder.Write("data.ini", before);
  ASSERT_TRUE(WriteProfileString(folder.File("data.ini"), "Main", "RubyPath", "r"));
  EXPECT_EQ(folder.Read("data.ini"), before + "RubyPath=r\r\n");
}

TEST(PrivateProfile, RefusesWhatWouldNotStayOneLine) {
  TempFolder folder;
  const std::string before = "[Main]\r\nk=1\r\n";
  folder.Write("data.ini", before);
  const std::string path = folder.File("data.ini");
  EXPECT_FALSE(WriteProfileString(path, "Main", "k", "a\r\nb"));
  EXPECT_FALSE(WriteProfileString(path, "Main", "k", "a\nb"));
  EXPECT_FALSE(WriteProfileString(path, "Main", "a=b", "1"));
  EXPECT_FALSE(WriteProfileString(path, "Main", "", "1"));
  EXPECT_FALSE(WriteProfileString(path, "Main", "[k", "1"));
  EXPECT_FALSE(WriteProfileString(path, "Ma]in", "k", "1"));
  EXPECT_FALSE(WriteProfileString(path, "Ma\nin", "k", "1"));
  // A lone lead byte at the end would take the "=" or "]" after it as its trail byte.
  EXPECT_FALSE(WriteProfileString(path, "Main", "k\x93", "1"));
  EXPECT_FALSE(WriteProfileString(path, "Main\x93", "k", "1"));
  EXPECT_EQ(folder.Read("data.ini"), before);
}

TEST(PrivateProfile, AFailedWriteLeavesTheOldFileWhole) {
  TempFolder folder;
  EXPECT_FALSE(WriteProfileString(folder.File("missing/data.ini"), "Main", "k", "v"));
  EXPECT_FALSE(folder.Exists("missing"));

  std::filesystem::create_directory(folder.File("data.ini"));
  EXPECT_FALSE(WriteProfileString(folder.File("data.ini"), "Main", "k", "v"));
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("data.ini")));
  std::filesystem::remove(folder.File("data.ini"));

  const std::string before = "[Main]\r\nk=old\r\n";
  for (platform::IoFault fault : {platform::IoFault::Open, platform::IoFault::Write, platform::IoFault::Flush,
                                  platform::IoFault::Sync, platform::IoFault::Close, platform::IoFault::Replace,
                                  platform::IoFault::Read}) {
    SCOPED_TRACE(static_cast<int>(fault));
    folder.Write("data.ini", before);
    platform::InjectIoFault(fault);
    EXPECT_FALSE(WriteProfileString(folder.File("data.ini"), "Main", "k", "new"));
    EXPECT_EQ(folder.Read("data.ini"), before);
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"data.ini"});
  }
  platform::InjectIoFault(platform::IoFault::None);
}

// A pipe in its place is neither waited on nor replaced by a file.
TEST(PrivateProfile, APipeInTheFilesPlaceReadsAsEmptyAndStays) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no named pipes in the file system";
#else
  TempFolder folder;
  ASSERT_EQ(::mkfifo(folder.File("data.ini").c_str(), 0600), 0);
  EXPECT_EQ(ReadProfileString(folder.File("data.ini"), "Main", "ConfPath"), "");
  EXPECT_FALSE(WriteProfileString(folder.File("data.ini"), "Main", "ConfPath", "x"));
  EXPECT_TRUE(std::filesystem::is_fifo(folder.File("data.ini")));
  EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"data.ini"});
#endif
}

}  // namespace
