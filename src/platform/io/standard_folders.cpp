/*
 * Turns a folder kind into a CP932 path in three steps: the kind is mapped to a Qt location, Qt is
 * asked for its writable path, and the path is returned only if a folder stands there. On Windows
 * the roaming data folder leaves this route and is asked of the shell directly.
 */
#include "platform/io/standard_folders.h"

#include "platform/io/native_path.h"

#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <QDir>

#include <windows.h>
#include <shlobj.h>
#endif

namespace platform {

namespace {

QStandardPaths::StandardLocation LocationOf(StandardFolder folder) {
  switch (folder) {
    case StandardFolder::Desktop: return QStandardPaths::DesktopLocation;
    case StandardFolder::Documents: return QStandardPaths::DocumentsLocation;
    case StandardFolder::Music: return QStandardPaths::MusicLocation;
    case StandardFolder::Pictures: return QStandardPaths::PicturesLocation;
    case StandardFolder::Videos: return QStandardPaths::MoviesLocation;
    case StandardFolder::Home: return QStandardPaths::HomeLocation;
    case StandardFolder::AppData: return QStandardPaths::GenericDataLocation;
    case StandardFolder::LocalAppData: return QStandardPaths::GenericConfigLocation;
    case StandardFolder::Fonts: return QStandardPaths::FontsLocation;
    case StandardFolder::Temp: return QStandardPaths::TempLocation;
  }
  // Reached only by a value outside the enumeration, since each enumerator returns above.
  return QStandardPaths::TempLocation;
}

#ifdef Q_OS_WIN

// The folder that follows the user from machine to machine. Qt has no location
// for it: its generic data folder is the local one on Windows.
QString RoamingAppDataFolder() {
  PWSTR found = nullptr;
  QString path;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &found))) {
    path = QDir::fromNativeSeparators(QString::fromWCharArray(found));
  }
  // The shell allocates the string and the caller must free it, also after a failed call; freeing
  // null does nothing. A failure leaves path empty, which ends as "" in StandardFolderPath.
  CoTaskMemFree(found);
  return path;
}

#endif

QString WritableLocation(StandardFolder folder) {
#ifdef Q_OS_WIN
  if (folder == StandardFolder::AppData) return RoamingAppDataFolder();
#endif
  return QStandardPaths::writableLocation(LocationOf(folder));
}

}  // namespace

CString StandardFolderPath(StandardFolder folder) {
  const QString path = WritableLocation(folder);
  // Qt can name a location that does not exist yet, so the disk is asked too; a plain file of that
  // name is refused as well.
  if (path.isEmpty() || !QFileInfo(path).isDir()) return CString();
  return FromNativePath(path);
}

}  // namespace platform
