// The history store: a git repository in the per-user data folder that keeps
// each new version of an entry once, names its own work tree, and writes
// nothing into the manuscript folder.
#include "history/entry_history.h"

#include "tests/support/history_store_blocker.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

using zemta::EntryHistory;

class EntryHistoryStore : public testing::Test {
 protected:
  QString Manuscript() const { return QString::fromStdString(m_folder.Path()); }
  QString Entry(const char* name) const { return Manuscript() + QLatin1Char('/') + QLatin1String(name); }

  testsupport::TempFolder m_folder;
};

TEST_F(EntryHistoryStore, KeepsEachNewVersionOnceNewestFirst) {
  QDir(Manuscript()).mkpath(QStringLiteral("2002"));
  const EntryHistory history(Entry("2002/20021001.diary"), Manuscript());
  EXPECT_EQ(history.RelativePath(), QStringLiteral("2002/20021001.diary"));
  for (const char* bytes : {"first\r\r\n", "first\r\r\n", "second\r\r\n"}) EXPECT_EQ(history.Keep(bytes), QString());
  // Another entry's commit carries this one unchanged: no new version of it.
  EXPECT_EQ(EntryHistory(Entry("20021002.diary"), Manuscript()).Keep("other\r\r\n"), QString());

  const std::vector<zemta::EntryVersion> versions = history.Versions();
  ASSERT_EQ(versions.size(), 2u);
  EXPECT_EQ(history.Bytes(versions[0]), QByteArray("second\r\r\n"));
  EXPECT_EQ(history.Bytes(versions[1]), QByteArray("first\r\r\n"));
  // Characters as the editor shows the text: one line break of CR CR LF.
  EXPECT_EQ(versions[0].characters, 7);
  EXPECT_EQ(versions[1].characters, 6);
  EXPECT_LE(versions[1].time, versions[0].time);
  EXPECT_EQ(QDir(Manuscript())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                .join(QLatin1Char(' '))
                .toStdString(),
            "2002");
  EXPECT_TRUE(history.Store().startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
}

TEST_F(EntryHistoryStore, OneStorePerManuscriptFolderWhateverItsSpelling) {
  const EntryHistory plain(Entry("20021001.diary"), Manuscript());
  const EntryHistory spelled(Manuscript() + QStringLiteral("/./20021001.diary"), Manuscript() + QStringLiteral("/"));
  EXPECT_EQ(plain.Store(), spelled.Store());
  testsupport::TempFolder other;
  const QString elsewhere = QString::fromStdString(other.Path());
  EXPECT_NE(plain.Store(), EntryHistory(elsewhere + QStringLiteral("20021001.diary"), elsewhere).Store());
  // An entry outside the manuscript folder is kept with its own folder's.
  EXPECT_EQ(plain.Store(), EntryHistory(Entry("20021001.diary"), elsewhere).Store());
}

TEST_F(EntryHistoryStore, GitReadsItWithTheManuscriptFolderAsWorkTree) {
  if (QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty()) GTEST_SKIP() << "no git command";
  const EntryHistory history(Entry("20021001.diary"), Manuscript());
  ASSERT_EQ(history.Keep("\x93\xfa\x8b\x4c\r\r\n"), QString());  // 日記 in CP932
  ASSERT_EQ(history.Keep("\x93\xfa\x8b\x4c\x82\xbe\r\r\n"), QString());
  {
    QFile file(Entry("20021001.diary"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x93\xfa\x8b\x4c\x82\xbe\r\r\n");
  }
  const auto git = [&history](const QStringList& words) {
    QProcess process;
    process.start(QStringLiteral("git"), QStringList{QStringLiteral("--git-dir=") + history.Store()} + words);
    process.waitForFinished();
    return process.readAllStandardOutput();
  };
  EXPECT_EQ(git({QStringLiteral("rev-list"), QStringLiteral("--count"), QStringLiteral("HEAD")}), "2\n");
  EXPECT_EQ(git({QStringLiteral("show"), QStringLiteral("HEAD~1:20021001.diary")}),
            QByteArray("\x93\xfa\x8b\x4c\r\r\n"));
  // The work tree is the manuscript folder: the file as it stands is the kept one.
  EXPECT_EQ(git({QStringLiteral("status"), QStringLiteral("--porcelain")}), QByteArray());
}

TEST_F(EntryHistoryStore, DeletedEntriesAreTheKeptOnesWhoseFileIsGoneWithTheirLastVersion) {
  EXPECT_TRUE(EntryHistory::DeletedEntries(Manuscript()).empty());
  QDir(Manuscript()).mkpath(QStringLiteral("2002"));
  const QString gone = Entry("2002/20021001.diary");
  for (const char* bytes : {"first\r\r\n", "last\r\r\n"}) ASSERT_EQ(EntryHistory(gone, Manuscript()).Keep(bytes), QString());
  const QString there = Entry("20021002.diary");
  ASSERT_EQ(EntryHistory(there, Manuscript()).Keep("there\r\r\n"), QString());
  {
    QFile file(there);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  const std::vector<zemta::DeletedEntry> deleted = EntryHistory::DeletedEntries(Manuscript() + QStringLiteral("/."));
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(QFileInfo(deleted[0].path), QFileInfo(gone));
  EXPECT_EQ(deleted[0].lastBytes, QByteArray("last\r\r\n"));
}

TEST_F(EntryHistoryStore, AFileWhereTheStoreFolderGoesIsAnError) {
  ASSERT_TRUE(testsupport::BlockHistoryStores());
  const EntryHistory history(Entry("20021001.diary"), Manuscript());
  EXPECT_NE(history.Keep("text\r\r\n"), QString());
  EXPECT_TRUE(history.Versions().empty());
}

}  // namespace
