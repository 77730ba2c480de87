#include "platform/io/standard_folders.h"

#include "platform/io/native_path.h"

#include <QFileInfo>
#include <QStandardPaths>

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
  return QStandardPaths::TempLocation;
}

}  // namespace

CString StandardFolderPath(StandardFolder folder) {
  const QString path = QStandardPaths::writableLocation(LocationOf(folder));
  if (path.isEmpty() || !QFileInfo(path).isDir()) return CString();
  return FromNativePath(path);
}

}  // namespace platform
