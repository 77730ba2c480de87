#include "app/entry_watch.h"

#include "platform/io/native_path.h"

#include <QApplication>
#include <QFileInfo>

#include <utility>

namespace zemta {

namespace {

// Long enough that a sync tool's or an editor's burst of writes comes as one,
// short enough to feel at once.
constexpr int kQuietMilliseconds = 200;
// The longest a burst is waited out.
constexpr int kLongestWaitMilliseconds = 1000;

}  // namespace

EntryWatch::EntryWatch() {
  m_quiet.setSingleShot(true);
  m_quiet.setInterval(kQuietMilliseconds);
  m_longest.setSingleShot(true);
  m_longest.setInterval(kLongestWaitMilliseconds);
  connect(&m_quiet, &QTimer::timeout, this, &EntryWatch::OnQuiet);
  connect(&m_longest, &QTimer::timeout, this, &EntryWatch::OnQuiet);
  connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &EntryWatch::OnEvent);
  connect(&m_folders, &platform::FolderWatch::Changed, this, &EntryWatch::OnEvent);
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

void EntryWatch::WatchFolders(const std::set<QString>& folders, const QString& root) {
  std::set<QString> watched = folders;
  const QFileInfo start(root);
  const QString above = start.absolutePath();
  if (above != start.absoluteFilePath()) watched.insert(QFileInfo(above).canonicalFilePath());
  watched.erase(QString());
  if (m_started)
    m_folders.Watch(watched);
  else
    m_foldersToWatch = std::move(watched);
}

void EntryWatch::Start() {
  if (m_started) return;
  m_started = true;
  m_folders.Watch(std::exchange(m_foldersToWatch, {}));
  OnQuiet();
}

bool EntryWatch::Started() const { return m_started; }

EntryWatch::Gap EntryWatch::CurrentGap() const {
  if (m_folders.WatchesUsedUp()) return Gap::WatchesUsedUp;
  return m_fileRefused ? Gap::Refused : Gap::None;
}

EntryWatch::Gap EntryWatch::UntoldGap() {
  // Before Start the folders' gap is not known yet, and it is the one to tell.
  const Gap gap = m_gapTold || !m_started ? Gap::None : CurrentGap();
  if (gap != Gap::None) m_gapTold = true;
  return gap;
}

void EntryWatch::OnEvent() {
  m_quiet.start();
  if (!m_longest.isActive()) m_longest.start();
}

void EntryWatch::OnQuiet() {
  m_quiet.stop();
  m_longest.stop();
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
  m_fileRefused = false;
  if (file.isEmpty() || !QFileInfo(file).isFile()) return;
  if (!platform::FolderWatch::RefusesAllForTesting() && m_watcher.addPath(file))
    m_watchedFile = file;
  else
    m_fileRefused = true;
}

}  // namespace zemta
