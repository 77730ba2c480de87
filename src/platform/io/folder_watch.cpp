#include "platform/io/folder_watch.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <QFile>
#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <unordered_map>
#else
#include "platform/io/folder_identity.h"
#include "platform/io/native_path.h"

#include <QFileSystemWatcher>
#include <QStringList>

#include <map>
#include <optional>
#endif

namespace platform {

namespace {

bool refuseAll = false;

}  // namespace

#ifdef Q_OS_LINUX

// Straight on inotify: Qt's watcher looks every new path up in a list of the
// watched ones, which makes adding n folders cost n squared.
class FolderWatch::Engine {
 public:
  explicit Engine(FolderWatch& owner) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (m_fd == -1) {
      m_instancesUsedUp = errno == EMFILE;
      return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, &owner, [this, &owner] {
      if (ReadEvents()) emit owner.Changed();
    });
  }
  ~Engine() {
    m_notifier.reset();
    if (m_fd != -1) close(m_fd);
  }

  void Watch(const std::set<QString>& folders) {
    m_unwatched.clear();
    m_usedUp = false;
    for (auto it = m_watched.begin(); it != m_watched.end();) {
      if (folders.count(it->first) == 0) {
        Release(it->second, it->first);
        it = m_watched.erase(it);
      } else {
        ++it;
      }
    }
    for (const QString& folder : folders)
      if (m_watched.count(folder) == 0) Add(folder);
  }

  const std::set<QString>& Unwatched() const { return m_unwatched; }
  bool UsedUp() const { return m_usedUp; }

 private:
  static constexpr uint32_t kMask =
      IN_ATTRIB | IN_MOVE | IN_MOVE_SELF | IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_ONLYDIR;
  // The folder itself went: the name is watched anew at the next Watch,
  // whatever folder then stands under it.
  static constexpr uint32_t kFolderGone = IN_MOVE_SELF | IN_DELETE_SELF | IN_IGNORED;

  void Add(const QString& folder) {
    if (refuseAll) errno = ENOSPC;
    const int wd = m_fd == -1 || refuseAll ? -1 : inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), kMask);
    if (wd == -1) {
      m_usedUp = m_usedUp || (m_fd == -1 ? m_instancesUsedUp : errno == ENOSPC);
      m_unwatched.insert(folder);
      return;
    }
    m_watched[folder] = wd;
    m_names[wd].insert(folder);
  }

  // Two names of one folder share its watch descriptor.
  void Release(int wd, const QString& folder) {
    const auto names = m_names.find(wd);
    if (names == m_names.end()) return;
    names->second.erase(folder);
    if (!names->second.empty()) return;
    m_names.erase(names);
    inotify_rm_watch(m_fd, wd);
  }

  // Whether anything was read: every event of the folders is news.
  bool ReadEvents() {
    alignas(inotify_event) char buffer[16384];
    bool any = false;
    for (ssize_t length; (length = read(m_fd, buffer, sizeof buffer)) > 0;) {
      any = true;
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->mask & kFolderGone) Forget(event->wd, (event->mask & IN_IGNORED) == 0);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return any;
  }

  void Forget(int wd, bool stillWatched) {
    const auto names = m_names.find(wd);
    if (names == m_names.end()) return;
    for (const QString& folder : names->second) m_watched.erase(folder);
    m_names.erase(names);
    if (stillWatched) inotify_rm_watch(m_fd, wd);
  }

  int m_fd = -1;
  std::unique_ptr<QSocketNotifier> m_notifier;
  std::unordered_map<QString, int> m_watched;
  std::unordered_map<int, std::set<QString>> m_names;
  std::set<QString> m_unwatched;
  bool m_usedUp = false;
  bool m_instancesUsedUp = false;
};

#else

// Windows tells a folder's watch nothing of the folder's own rename, and the
// watch follows the folder to its new name: a folder found under a watched
// name that is no longer the one watched is watched anew.
class FolderWatch::Engine {
 public:
  explicit Engine(FolderWatch& owner) {
    QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &owner, &FolderWatch::Changed);
  }

  void Watch(const std::set<QString>& folders) {
    QStringList gone;
    for (auto it = m_watched.begin(); it != m_watched.end();) {
      if (folders.count(it->first) == 0 || IdentityOfFolder(FromNativePath(it->first)) != it->second) {
        gone << it->first;
        it = m_watched.erase(it);
      } else {
        ++it;
      }
    }
    if (!gone.isEmpty()) m_watcher.removePaths(gone);
    QStringList added;
    for (const QString& folder : folders)
      if (m_watched.count(folder) == 0) added << folder;
    const QStringList refused = added.isEmpty() ? QStringList() : refuseAll ? added : m_watcher.addPaths(added);
    m_unwatched = std::set<QString>(refused.begin(), refused.end());
    for (const QString& folder : added)
      if (m_unwatched.count(folder) == 0) m_watched[folder] = IdentityOfFolder(FromNativePath(folder));
  }

  const std::set<QString>& Unwatched() const { return m_unwatched; }
  bool UsedUp() const { return refuseAll && !m_unwatched.empty(); }

 private:
  QFileSystemWatcher m_watcher;
  std::map<QString, std::optional<FolderIdentity>> m_watched;
  std::set<QString> m_unwatched;
};

#endif

FolderWatch::FolderWatch() : m_engine(std::make_unique<Engine>(*this)) {}

FolderWatch::~FolderWatch() = default;

void FolderWatch::Watch(const std::set<QString>& folders) { m_engine->Watch(folders); }

const std::set<QString>& FolderWatch::Unwatched() const { return m_engine->Unwatched(); }

bool FolderWatch::WatchesUsedUp() const { return m_engine->UsedUp(); }

void FolderWatch::RefuseAllForTesting(bool refuse) { refuseAll = refuse; }

bool FolderWatch::RefusesAllForTesting() { return refuseAll; }

}  // namespace platform
