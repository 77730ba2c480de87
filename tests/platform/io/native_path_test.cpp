#include "platform/io/native_path.h"

#include "platform/io/dir_search.h"
#include "platform/io/file_io.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Linux: names are the file system's bytes, UTF-8 or not, with "/" between them;
// Windows keeps UTF-16 names and "\\", and a byte name that is not UTF-8 has no
// file there.
#ifndef _WIN32

// The bytes of a file named by the file system's own bytes.
std::string ReadRaw(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using platform::FromNativeBytes;
using platform::ToNativeBytes;

TEST(NativePathTest, Cp932PathsBecomeUtf8WithSlashes) {
  struct Case {
    std::string cp932, native;
  };
  const std::vector<Case> cases = {
      {"C:\\diary/log\\", "C:/diary/log/"},
      {"/home/\x93\xFA\x8B\x4C", "/home/\xE6\x97\xA5\xE8\xA8\x98"},
      // The trail byte 0x5C of "表" is no separator.
      {"\x95\x5C\\x", "\xE8\xA1\xA8/x"},
      {"\xB1", "\xEF\xBD\xB1"},
      // A byte that is no CP932 goes to the file system as it is.
      {"a\x80", "a\x80"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ToNativeBytes(c.cp932), c.native) << c.cp932;
  EXPECT_EQ(platform::ToNativePath("/home/\x93\xFA\x8B\x4C"), QString::fromUtf8("/home/\xE6\x97\xA5\xE8\xA8\x98"));
  EXPECT_EQ(platform::FromNativePath(QString::fromUtf8("/\xE6\x97\xA5/x")), "/\x93\xFA/x");
}

TEST(NativePathTest, EveryNameOnDiskHasAFormThatMapsBack) {
  const std::vector<std::string> names = {
      "20020916.diary",
      "\xE6\x97\xA5\xE8\xA8\x98",      // CP932 holds it
      "caf\xC3\xA9",                   // valid UTF-8 that CP932 cannot hold
      "caf\xE9",                       // not UTF-8
      "\xFF\xFE",                      // not UTF-8, and the escape mark itself
      "a\\b",                          // a backslash is a character of a name here
      "\xC2\xA5",                      // encodes one way only
      "\xF3\xB0\x81\x81",              // a code point the codec uses for escapes
      "\xF0\x9F\x98\x80",
      "\xED\xA0\x80",                  // a surrogate in UTF-8 form
      "\xC0\xAF",                      // an overlong "/"
  };
  for (const std::string& name : names) {
    const CString cp932 = FromNativeBytes(name);
    EXPECT_EQ(ToNativeBytes(cp932), name) << name;
    EXPECT_EQ(cp932.find('/'), std::string::npos) << name;
  }
  EXPECT_EQ(FromNativeBytes("/a/\xE6\x97\xA5"), "/a/\x93\xFA");
  EXPECT_NE(FromNativeBytes("caf\xE9"), FromNativeBytes("caf\xC3\xA9"));
}

TEST(NativePathTest, FilesWithOddNamesAreFoundReadAndRemoved) {
  testsupport::TempFolder folder;
  const std::vector<std::string> names = {"caf\xC3\xA9.diary", "caf\xE9.diary", "a\\b.diary", "\xFF.diary"};
  for (const std::string& name : names) {
    const std::string path = folder.Path() + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0) << name;
    ASSERT_EQ(::write(fd, name.data(), name.size()), static_cast<ssize_t>(name.size()));
    ::close(fd);
  }
  std::vector<platform::FoundItem> found;
  ASSERT_TRUE(platform::SearchFolder(folder.Path(), "*.diary", found));
  ASSERT_EQ(found.size(), names.size());
  for (const platform::FoundItem& item : found) {
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(item.fullPath, bytes).ok()) << item.fullPath;
    EXPECT_EQ(ToNativeBytes(item.name), bytes);
    EXPECT_TRUE(platform::FileExists(item.fullPath));
  }
  // A name Qt can spell is written atomically; one it cannot is refused and kept.
  const CString valid = platform::MakeAbsolute(folder.Path() + "caf\xFF" "C3\xFF" "A9.diary");
  EXPECT_TRUE(platform::WriteFileAtomic(valid, "new").ok());
  EXPECT_EQ(folder.Read("caf\xC3\xA9.diary"), "new");
  const CString invalid = FromNativeBytes(folder.Path() + "caf\xE9.diary");
  const platform::FileResult refused = platform::WriteFileAtomic(invalid, "new");
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(refused.error, platform::FileErrorKind::NameNotWritable);
  EXPECT_EQ(ReadRaw(folder.Path() + "caf\xE9.diary"), "caf\xE9.diary");
  for (const platform::FoundItem& item : found) EXPECT_TRUE(platform::RemoveFile(item.fullPath).ok()) << item.fullPath;
  EXPECT_TRUE(QDir(QString::fromStdString(folder.Path())).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST(NativePathTest, MakeAbsoluteResolvesAgainstTheCurrentFolder) {
  testsupport::TempFolder folder;
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder.Path())));
  const CString current = FromNativeBytes(QDir::currentPath().toStdString());
  const CString relative = platform::MakeAbsolute("log\\2002");
  const CString empty = platform::MakeAbsolute("");
  const CString up = platform::MakeAbsolute("a/../b/./c\\");
  QDir::setCurrent(previous);
  EXPECT_EQ(relative, current + "/log/2002");
  EXPECT_EQ(empty, current);
  EXPECT_EQ(up, current + "/b/c");
  EXPECT_EQ(platform::MakeAbsolute("/x//y/../z/"), "/x/z");
  EXPECT_EQ(platform::MakeAbsolute("/.."), "/");
  EXPECT_EQ(platform::MakeAbsolute("\\\x93\xFA\x8B\x4C"), "/\x93\xFA\x8B\x4C");
}

#else

// A Windows name is UTF-16, and need not be valid UTF-16: a lone surrogate
// keeps an escaped form that maps back to it (wine makes no such file).
TEST(NativePathTest, ANameWithALoneSurrogateMapsBackToItself) {
  const QString lone = QStringLiteral("C:\\log\\20021004") + QChar(0xD800) + QStringLiteral("x.diary");
  const QString paired = QString::fromUtf8("C:\\log\\\xF0\x9F\x98\x80\xE6\x97\xA5");
  for (const QString& name : {lone, paired, QStringLiteral("C:\\x") + QChar(0xDC00)}) {
    const CString cp932 = platform::FromNativePath(name);
    EXPECT_EQ(cp932.find('?'), std::string::npos) << cp932;
    EXPECT_EQ(platform::ToNativePath(cp932), name) << cp932;
  }
  EXPECT_EQ(platform::FromNativePath(lone), "C:\\log\\20021004\xFF" "ED\xFF" "A0\xFF" "80x.diary");
  // Qt cannot write the name through its UTF-8 form: a save is refused.
  EXPECT_FALSE(platform::NameIsWritable(platform::FromNativePath(lone)));
  EXPECT_TRUE(platform::NameIsWritable(platform::FromNativePath(paired)));
}

#endif

TEST(NativePathTest, ArgumentsKeepTheirBackslashes) {
  EXPECT_EQ(platform::ToNativeArgument("D:\\g\\gen.rb"), "D:\\g\\gen.rb");
  EXPECT_EQ(platform::ToNativeArgument("\x93\xFA\x8B\x4C a/b"), QString::fromUtf8("\xE6\x97\xA5\xE8\xA8\x98 a/b"));
}

}  // namespace
