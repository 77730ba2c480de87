#include "util/path_splitter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SplitCase {
  const char* what;
  std::string path;
  std::string directory;
  std::string fileName;
  std::string extension;
  std::string withoutExtension;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.what; }

const std::string kLongName(300, 'n');
// "表" and "ソ" end in the byte 0x5C, "ア" is 0x83 0x41.
const std::string kHyou = "\x95\x5C";
const std::string kSo = "\x83\x5C";

class PathSplitterTable : public testing::TestWithParam<SplitCase> {};

TEST_P(PathSplitterTable, SplitsLikeTheRunTimeLibrary) {
  const SplitCase& c = GetParam();
  CPathSplitter splitter;
  EXPECT_EQ(splitter.GetDirectory(c.path), c.directory);
  EXPECT_EQ(splitter.GetFileName(c.path), c.fileName);
  EXPECT_EQ(splitter.GetExtension(c.path), c.extension);
  EXPECT_EQ(splitter.RemoveExtension(c.path), c.withoutExtension);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathSplitterTable,
    testing::Values(
        SplitCase{"table: full path", "C:\\diary\\20020916.diary", "C:\\diary\\", "20020916.diary", ".diary", "C:\\diary\\20020916"},
        SplitCase{"table: bare name", "ruby.exe", "", "ruby.exe", ".exe", "ruby"},
        SplitCase{"table: dot in the folder", "C:\\tools.old\\script", "C:\\tools.old\\", "script", "", "C:\\tools.old\\script"},
        SplitCase{"table: slashes", "C:/gen/make.rb", "C:/gen/", "make.rb", ".rb", "C:/gen/make"},
        SplitCase{"table: folder only", "C:\\diary\\", "C:\\diary\\", "", "", "C:\\diary\\"},
        SplitCase{"table: 300-byte name", kLongName + ".diary", "", kLongName.substr(0, 255) + ".diary", ".diary", kLongName.substr(0, 255)},
        // Mixed separators: the last of either kind ends the folder.
        SplitCase{"mixed separators", "C:\\a/b\\c.txt", "C:\\a/b\\", "c.txt", ".txt", "C:\\a/b\\c"},
        // Only the last dot of the name starts the extension.
        SplitCase{"last dot only", "/home/u/a.tar.gz", "/home/u/", "a.tar.gz", ".gz", "/home/u/a.tar"},
        SplitCase{"drive without folder", "C:.profile", "C:", ".profile", ".profile", "C:"},
        SplitCase{"empty path", "", "", "", "", ""},
        // A trail byte 0x5C is part of its character, never a separator.
        SplitCase{"trail byte 0x5C in folder and name", "C:\\" + kHyou + "\\" + kSo + ".txt", "C:\\" + kHyou + "\\", kSo + ".txt", ".txt", "C:\\" + kHyou + "\\" + kSo},
        SplitCase{"trail byte 0x5C in a bare name", "d" + kHyou + "x.rb", "", "d" + kHyou + "x.rb", ".rb", "d" + kHyou + "x"},
        // A lead byte before ":" makes one character, so there is no drive.
        SplitCase{"lead byte before colon", "\x83:x", "", "\x83:x", "", "\x83:x"}));

TEST(PathSplitter, LongPartsAreCutToWholeCharacters) {
  CPathSplitter splitter;
  const std::string folder = std::string(300, 'f') + "\\";
  EXPECT_EQ(splitter.GetDirectory("C:" + folder + "x"), "C:" + folder.substr(0, 255));
  EXPECT_EQ(splitter.GetExtension("x." + std::string(300, 'e')), "." + std::string(254, 'e'));

  // 254 single bytes and then a double-byte character: the character would end
  // past the limit, so it is left out whole instead of keeping its lead byte.
  const std::string name = std::string(254, 'n') + kHyou + "tail";
  EXPECT_EQ(splitter.GetFileName(name + ".txt"), std::string(254, 'n') + ".txt");
}

TEST(PathSplitter, RemoveDoubleQuotesRemovesEveryQuote) {
  CPathSplitter splitter;
  EXPECT_EQ(splitter.RemoveDoubleQuotes("\"C:\\Program Files\\ruby.exe\""), "C:\\Program Files\\ruby.exe");
  EXPECT_EQ(splitter.RemoveDoubleQuotes("a\"b\"\"c"), "abc");
  EXPECT_EQ(splitter.RemoveDoubleQuotes("plain"), "plain");
}

}  // namespace
