#include "platform/io/dir_search.h"

#include "platform/io/native_path.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::FoundItem;
using platform::SearchFolder;

// Names on disk are UTF-8; the search answers CP932.
const std::string kNikkiUtf8 = "\xE6\x97\xA5\xE8\xA8\x98";
const std::string kNikkiCp932 = "\x93\xFA\x8B\x4C";
const std::string kKatakanaAUtf8 = "\xEF\xBD\xB1";  // half-width, CP932 0xB1
// Found paths are in the system's own form.
#ifdef _WIN32
const std::string kSeparator = "\\";
#else
const std::string kSeparator = "/";
#endif

class DirSearchTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const std::string& name : {std::string("20020916.diary"), std::string("20020101.DIARY"), std::string("memo.txt"),
                                    std::string("x.diaryx"), std::string(".diary"), kKatakanaAUtf8 + ".diary",
                                    kNikkiUtf8 + ".diary"}) {
      m_folder.Write(name, name);
    }
    MakeFolder("sub.diary");
    MakeFolder("plain");
  }

  void MakeFolder(const std::string& name) const { ASSERT_TRUE(QDir().mkdir(QString::fromStdString(m_folder.File(name)))); }

  std::vector<std::string> Names(const CString& folder, const CString& pattern) const {
    std::vector<FoundItem> found;
    SearchFolder(folder, pattern, found);
    std::vector<std::string> names;
    for (const FoundItem& item : found) names.push_back(item.name);
    return names;
  }

  testsupport::TempFolder m_folder;
};

TEST_F(DirSearchTest, FindsMatchingItemsInCharacterOrder) {
  std::vector<FoundItem> found;
  ASSERT_TRUE(SearchFolder(m_folder.Path(), "*.diary", found));
  const std::vector<std::string> expected = {".diary",    "20020101.DIARY", "20020916.diary",
                                             "sub.diary", "\xB1.diary",     kNikkiCp932 + ".diary"};
  std::vector<std::string> names;
  for (const FoundItem& item : found) names.push_back(item.name);
  EXPECT_EQ(names, expected);
  const CString absolute = platform::FromNativePath(QDir(QString::fromStdString(m_folder.Path())).absolutePath());
  for (const FoundItem& item : found) {
    EXPECT_EQ(item.fullPath, absolute + kSeparator + item.name);
    EXPECT_EQ(item.isFolder, item.name == "sub.diary") << item.name;
  }
}

// Names that share their first eight bytes, differ only in length, or hold a
// half-width katakana (one byte) against a double-byte character whose lead
// byte is smaller.
TEST_F(DirSearchTest, OrderIsByCharacterValueWhereverTheNamesDiffer) {
  const std::string kSpaceUtf8 = "\xE3\x80\x80";  // ideographic space, CP932 0x81 0x40
  MakeFolder("order");
  for (const std::string& name : {std::string("20020916.diary"), std::string("20020916a.diary"), std::string("2002091.diary"),
                                  std::string("20020916"), "abcdefgh" + kKatakanaAUtf8, "abcdefgh" + kSpaceUtf8,
                                  std::string("abcdefgh"), kKatakanaAUtf8, kSpaceUtf8}) {
    m_folder.Write("order/" + name, name);
  }
  const std::vector<std::string> expected = {"2002091.diary", "20020916",     "20020916.diary", "20020916a.diary",
                                             "abcdefgh",      "abcdefgh\xB1", "abcdefgh\x81\x40", "\xB1",
                                             "\x81\x40"};
  EXPECT_EQ(Names(m_folder.File("order"), "*"), expected);
}

TEST_F(DirSearchTest, WildcardsMatchWholeCharactersIgnoringCase) {
  struct Case {
    std::string pattern;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"2002????.diary", {"20020101.DIARY", "20020916.diary"}},
      {"*.DiArY", {".diary", "20020101.DIARY", "20020916.diary", "sub.diary", "\xB1.diary", kNikkiCp932 + ".diary"}},
      {"\x93\xFA?.diary", {kNikkiCp932 + ".diary"}},
      {"??.diary", {kNikkiCp932 + ".diary"}},
      {"?.diary", {"\xB1.diary"}},
      {"*x", {"x.diaryx"}},
      {"m*.*", {"memo.txt"}},
      {"*a*y*", {".diary", "20020101.DIARY", "20020916.diary", "sub.diary", "x.diaryx", "\xB1.diary",
                 kNikkiCp932 + ".diary"}},
      {"p*", {"plain"}},
      {"memo.txt", {"memo.txt"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Names(m_folder.Path(), c.pattern), c.names) << c.pattern;
  EXPECT_EQ(Names(m_folder.Path(), "*").size(), 9u);
}

// "ア" is 0x83 0x41: its trail byte is an "A" that a tail must not start on.
TEST_F(DirSearchTest, AStarAndATailMatchWholeCharactersAtTheEnd) {
  const std::string kAUtf8 = "\xE3\x82\xA2";
  const std::string kACp932 = "\x83\x41";
  MakeFolder("tails");
  for (const std::string& name : {kAUtf8 + "bc", std::string("xAbc"), kAUtf8 + "Abc"}) m_folder.Write("tails/" + name, name);
  const struct {
    std::string pattern;
    std::vector<std::string> names;
  } cases[] = {
      {"*Abc", {"xAbc", kACp932 + "Abc"}},
      {"*aBC", {"xAbc", kACp932 + "Abc"}},
      {"*bc", {"xAbc", kACp932 + "Abc", kACp932 + "bc"}},
      {"*" + kACp932 + "bc", {kACp932 + "bc"}},
      {"*", {"xAbc", kACp932 + "Abc", kACp932 + "bc"}},
      {"*xAbcd", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Names(m_folder.File("tails"), c.pattern), c.names) << c.pattern;
}

TEST_F(DirSearchTest, NothingFoundAndMissingFoldersAnswerFalse) {
  std::vector<FoundItem> found = {FoundItem{"stale", "stale", false}};
  EXPECT_FALSE(SearchFolder(m_folder.Path(), "*.none", found));
  EXPECT_TRUE(found.empty());
  found = {FoundItem{"stale", "stale", false}};
  EXPECT_FALSE(SearchFolder(m_folder.File("missing"), "*.diary", found));
  EXPECT_TRUE(found.empty());
  EXPECT_FALSE(SearchFolder(m_folder.File("memo.txt"), "*", found));
  EXPECT_FALSE(SearchFolder(m_folder.File("plain"), "*", found));
}

TEST_F(DirSearchTest, RelativeFoldersGiveAbsolutePaths) {
  MakeFolder(kNikkiUtf8);
  m_folder.Write(kNikkiUtf8 + "/20020916.diary", "x");
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(m_folder.Path())));
  const CString current = platform::FromNativePath(QDir::currentPath());
  std::vector<FoundItem> found;
  const bool any = SearchFolder("plain\\..\\" + kNikkiCp932 + "\\", "*.diary", found);
  std::vector<FoundItem> here;
  const bool anyHere = SearchFolder("", "2002*", here);
  QDir::setCurrent(previous);
  ASSERT_TRUE(any);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].fullPath, current + kSeparator + kNikkiCp932 + kSeparator + "20020916.diary");
  ASSERT_TRUE(anyHere);
  ASSERT_EQ(here.size(), 2u);
  EXPECT_EQ(here[0].fullPath, current + kSeparator + "20020101.DIARY");
}

TEST_F(DirSearchTest, ALinkToAFolderIsAFolder) {
#ifdef _WIN32
  GTEST_SKIP() << "QFile::link makes a shortcut (.lnk) on Windows, a plain file, not a symbolic link";
#endif
  ASSERT_TRUE(QFile::link(QString::fromStdString(m_folder.File("plain")), QString::fromStdString(m_folder.File("l.diary"))));
  ASSERT_TRUE(QFile::link(QString::fromStdString(m_folder.File("memo.txt")), QString::fromStdString(m_folder.File("m.diary"))));
  std::vector<FoundItem> found;
  ASSERT_TRUE(SearchFolder(m_folder.Path(), "?.diary", found));
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].name, "l.diary");
  EXPECT_TRUE(found[0].isFolder);
  EXPECT_EQ(found[1].name, "m.diary");
  EXPECT_FALSE(found[1].isFolder);
}

}  // namespace
