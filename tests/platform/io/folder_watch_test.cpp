#include "platform/io/folder_watch.h"

#include "tests/support/temp_folder.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A folder of a temporary folder, made.
QString MakeFolder(const testsupport::TempFolder& folder, const std::string& name) {
  std::filesystem::create_directories(folder.File(name));
  return QString::fromStdString(folder.File(name));
}

bool ChangedSoon(QSignalSpy& changes) { return changes.count() > 0 || changes.wait(5000); }

// No news of this folder: another change, the watched one's, comes in alone.
bool ChangedAlone(QSignalSpy& changes, const testsupport::TempFolder& folder, const std::string& watched) {
  changes.clear();
  folder.Write(watched + "/news", "x");
  return ChangedSoon(changes);
}

TEST(FolderWatch, TellsOfNamesInTheFoldersItWatchesAndOfNoOthers) {
  testsupport::TempFolder folder;
  platform::FolderWatch watch;
  QSignalSpy changes(&watch, &platform::FolderWatch::Changed);
  const QString a = MakeFolder(folder, "a");
  const QString b = MakeFolder(folder, "b");
  watch.Watch({a, b});
  EXPECT_TRUE(watch.Unwatched().empty());
  folder.Write("b/new.diary", "x");
  EXPECT_TRUE(ChangedSoon(changes));

  // Only the difference is added and removed: b's watch goes, a's stays.
  watch.Watch({a});
  QTest::qWait(100);
  changes.clear();
  folder.Write("b/other.diary", "x");
  QTest::qWait(300);
  EXPECT_EQ(changes.count(), 0);
  EXPECT_TRUE(ChangedAlone(changes, folder, "a"));
}

TEST(FolderWatch, AFolderReplacedUnderItsNameIsWatchedAnew) {
  testsupport::TempFolder folder;
  platform::FolderWatch watch;
  QSignalSpy changes(&watch, &platform::FolderWatch::Changed);
  const QString log = MakeFolder(folder, "log");
#ifdef Q_OS_WIN
  // Windows tells a folder's own rename only to the watch of the folder it is
  // in, as the entry watch has it for the manuscript folder.
  watch.Watch({QDir::toNativeSeparators(QDir(QString::fromStdString(folder.Path())).absolutePath()), log});
#else
  watch.Watch({log});
#endif
  std::filesystem::rename(folder.File("log"), folder.File("log.old"));
  EXPECT_TRUE(ChangedSoon(changes));
  std::filesystem::create_directory(folder.File("log"));
  watch.Watch({log});
  EXPECT_TRUE(ChangedAlone(changes, folder, "log"));
}

TEST(FolderWatch, AMissingFolderIsNamedAsUnwatched) {
  testsupport::TempFolder folder;
  platform::FolderWatch watch;
  const QString there = MakeFolder(folder, "there");
  const QString missing = QString::fromStdString(folder.File("missing"));
  watch.Watch({there, missing});
  EXPECT_EQ(watch.Unwatched(), std::set<QString>{missing});
  EXPECT_FALSE(watch.WatchesUsedUp());
}

}  // namespace
