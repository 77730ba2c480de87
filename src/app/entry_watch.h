#pragma once

#include "platform/io/file_stamp.h"
#include "platform/io/folder_watch.h"
#include "platform/text/cstring.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>
#include <set>

namespace zemta {

// Watches, for changes that other programs make, the file of the entry being
// edited and the folders that hold the entries, and tells of them once a burst
// of them is over, or has gone on for a second. Keeps what the entry's file was
// when Zemta last read or wrote it, to tell whether it differs now.
class EntryWatch : public QObject {
  Q_OBJECT

 public:
  EntryWatch();

  // The file as it is now stands for the editor's text (just loaded or saved);
  // it is watched from now on.
  void Track(const CString& path);
  // The same, with the file as the editor just read or wrote it.
  void Track(const CString& path, const platform::FileStamp& stamp);
  // No file stands for the editor's text.
  void Forget();
  const CString& TrackedPath() const;
  // The hash of the tracked file's bytes as Zemta last read or wrote them.
  const std::string& TrackedHash() const;

  // How the tracked file differs from what Zemta last read or wrote.
  platform::FileStamp::Difference Difference() const;
  // Difference, but none while the file is as it was when MarkNoticed was
  // last called: a change is told of once, not at every event of its folder.
  platform::FileStamp::Difference NewDifference() const;
  void MarkNoticed();

  // The folders searched for entries, by their canonical paths, and the folder
  // the search started from, which may be missing: the folder above it is
  // watched too, so that it is seen when it is made, removed or replaced.
  // Before Start, only kept for it.
  void WatchFolders(const std::set<QString>& folders, const QString& root);
  // Watches the folders from now on, and tells at once of a change, so that
  // what changed since they were searched is looked for: a start shows its
  // entries without waiting for the system to take the watches.
  void Start();
  bool Started() const;

  // What the system would not watch: a change there is seen only when looked for.
  enum class Gap { None, WatchesUsedUp, Refused };
  Gap CurrentGap() const;
  // The gap, the first time there is one from Start on; None ever after, so that it is told once.
  Gap UntoldGap();

 signals:
  // Something watched changed, and nothing more has for a moment.
  void Changed();

 private:
  void OnEvent();
  void OnQuiet();
  // An atomic replace (Zemta's own saves among them) puts a new file in the
  // old one's place, and the watch stays with the old one.
  void ArmFileWatch();

  QFileSystemWatcher m_watcher;
  platform::FolderWatch m_folders;
  QTimer m_quiet;
  // Started by the first event of a burst and not again: a steady stream of
  // changes is told of all the same.
  QTimer m_longest;
  CString m_path;
  QString m_watchedFile;
  platform::FileStamp m_stamp;
  std::optional<platform::FileStamp> m_noticed;
  // The file to watch is there and the system would not watch it.
  bool m_fileRefused = false;
  bool m_gapTold = false;
  bool m_started = false;
  std::set<QString> m_foldersToWatch;  // before Start
};

}  // namespace zemta
