#include "app/entry_watch.h"

#include "platform/io/native_path.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>

namespace {

// Long enough that a sync tool's or an editor's burst of writes comes as one,
// short enough to feel at once.
constexpr int kQuietMilliseconds = 200;

}  // namespace

EntryWatch::EntryWatch() {
  m_quiet.setSingleShot(true);
  m_quiet.setInterval(kQuietMilliseconds);
  connect(&m_quiet, &QTimer::timeout, this, &EntryWatch::OnQuiet);
  connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_quiet, qOverload<>(&QTimer::start));
  connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_quiet, qOverload<>(&QTimer::start));
}

void EntryWatch::Track(const CString& path) { Track(path, platform::FileStamp::Take(path)); }

void EntryWatch::Track(const CString& path, const platform::FileStamp& stamp) {
  m_path = path;
  m_stamp = stamp;
  m_noticed.reset();
  ArmFileWatch();
}

void EntryWatch::Forget() {
  m_path.clear();
  m_stamp = platform::FileStamp();
  m_noticed.reset();
  ArmFileWatch();
}

const CString& EntryWatch::TrackedPath() const { return m_path; }

const std::string& EntryWatch::TrackedHash() const { return m_stamp.Hash(); }

platform::FileStamp::Difference EntryWatch::Difference() const { return m_stamp.Against(m_path); }

platform::FileStamp::Difference EntryWatch::NewDifference() const {
  if (m_noticed && m_noticed->Against(m_path) == platform::FileStamp::Difference::None)
    return platform::FileStamp::Difference::None;
  return Difference();
}

void EntryWatch::MarkNoticed() { m_noticed = platform::FileStamp::Take(m_path); }

void EntryWatch::WatchFolders(const std::set<QString>& folders) {
  QStringList gone;
  for (const QString& folder : m_watcher.directories())
    if (!folders.count(folder)) gone << folder;
  if (!gone.isEmpty()) m_watcher.removePaths(gone);
  QStringList added;
  const QStringList watched = m_watcher.directories();
  for (const QString& folder : folders)
    if (!watched.contains(folder)) added << folder;
  if (!added.isEmpty()) m_watcher.addPaths(added);
}

void EntryWatch::OnQuiet() {
  ArmFileWatch();
  // A question open now may be about this very file: ask nothing over it.
  if (QApplication::activeModalWidget()) {
    m_quiet.start();
    return;
  }
  emit Changed();
}

void EntryWatch::ArmFileWatch() {
  const QString file = m_path.empty() ? QString() : platform::ToNativePath(m_path);
  if (!m_watchedFile.isEmpty()) m_watcher.removePath(m_watchedFile);
  m_watchedFile.clear();
  if (!file.isEmpty() && QFileInfo(file).isFile() && m_watcher.addPath(file)) m_watchedFile = file;
}
