#include "platform/io/kept_files.h"

#include "platform/io/native_path.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::KeptFiles;

QStringList NamesIn(const CString& folder) {
  return QDir(platform::ToNativePath(folder)).entryList(QDir::Files, QDir::Name);
}

void Make(const CString& path) {
  QFile file(platform::ToNativePath(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
}

TEST(KeptFiles, LivesInTheCacheFolderAndKeepsOnlyTheNewestFiles) {
  const KeptFiles logs("kept-test", ".log", 3);
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  EXPECT_EQ(platform::ToNativePath(logs.Folder()), QDir::toNativeSeparators(cache + "/kept-test"));
  QDir(platform::ToNativePath(logs.Folder())).removeRecursively();

  std::vector<CString> made;
  for (int i = 0; i < 5; ++i) {
    made.push_back(logs.NewPath());
    EXPECT_FALSE(QFile::exists(platform::ToNativePath(made.back())));  // named, not made
    Make(made.back());
  }
  // Made within one millisecond or not, the names sort as the files came.
  QStringList expected;
  for (const CString& path : made) expected.append(QFileInfo(platform::ToNativePath(path)).fileName());
  QStringList sorted = expected;
  sorted.sort();
  EXPECT_EQ(sorted, expected);
  // A new path leaves room for itself: two of the old ones stay with it.
  EXPECT_EQ(NamesIn(logs.Folder()), expected.mid(2));

  // Files of another kind in the folder are not the folder's to remove.
  Make(logs.Folder() + "/notes.txt");
  Make(logs.NewPath());
  EXPECT_EQ(NamesIn(logs.Folder()).size(), 4);
  EXPECT_TRUE(NamesIn(logs.Folder()).contains("notes.txt"));
}

}  // namespace
