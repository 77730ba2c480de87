#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

namespace zemta {

// One kept version of an entry file: when it was kept, how many characters
// its text holds as the editor shows it, and the name of its bytes in the store.
struct EntryVersion {
  QDateTime time;
  qsizetype characters = 0;
  QByteArray blob;
};

// An entry the store keeps whose file is gone from the manuscript folder
// (moved to the trash, or removed by another program).
struct DeletedEntry {
  // Where its file was.
  QString path;
  // Its newest kept version.
  QByteArray lastBytes;
};

// The kept versions of one entry file, in a git repository of Zemta's own in
// the per-user data folder: one repository per manuscript folder (named by the
// hash of its canonical path), with that folder as its work tree and nothing
// written into it, one commit per kept version, so that git itself reads it
// (git --git-dir=<Store()> log). An entry outside the manuscript folder is
// kept in the repository of its own folder. Every call opens the repository
// anew, so that objects of the class may live on any thread.
class EntryHistory {
 public:
  EntryHistory(const QString& entryPath, const QString& manuscriptFolder);
  ~EntryHistory();
  EntryHistory(const EntryHistory&) = delete;
  EntryHistory& operator=(const EntryHistory&) = delete;

  // The repository's folder.
  QString Store() const;
  // The entry's path within the work tree, with "/" separators.
  QString RelativePath() const;
  // Keeps the bytes as the entry's newest version, unless they are that
  // already; "" when kept, else why not (the library's words).
  QString Keep(const QByteArray& bytes) const;
  // The entry's versions, newest first, each with the time it was first kept;
  // none when nothing is kept or the store cannot be read. The bytes stay in
  // the store: a list of years of versions reads only their commits.
  std::vector<EntryVersion> Versions() const;
  // The version's bytes as the file held them; empty when the store has none.
  QByteArray Bytes(const EntryVersion& version) const;

  // The entries kept in the store of the manuscript folder whose file is no
  // longer there, in the store's order of paths; none without a store.
  static std::vector<DeletedEntry> DeletedEntries(const QString& manuscriptFolder);

 private:
  QString m_workTree;
  QString m_relativePath;
};

}  // namespace zemta
