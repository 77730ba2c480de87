#include "platform/io/file_links.h"

#include "platform/io/native_path.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <filesystem>
#include <system_error>
#endif

namespace platform {

namespace {

// The file on disk for a link's name: Windows knows a shortcut only by its
// ".lnk", which a caller may leave out.
QString LinkFile(const CString& path) {
  const QString native = ToNativePath(path);
#ifdef Q_OS_WIN
  if (!native.endsWith(QLatin1String(".lnk"), Qt::CaseInsensitive)) return native + QLatin1String(".lnk");
#endif
  return native;
}

// Whether a file or folder is there by that name. Qt follows a shortcut even to
// tell that, so a file named like one that is none would count as missing.
bool NameTaken(const QFileInfo& file) {
#ifdef Q_OS_WIN
  std::error_code error;
  return std::filesystem::exists(std::filesystem::path(file.filePath().toStdWString()), error);
#else
  return file.exists();
#endif
}

}  // namespace

bool ReadFileLink(const CString& path, CString& target) {
  const QString link = QFileInfo(LinkFile(path)).symLinkTarget();
  if (link.isEmpty()) return false;
  target = FromNativePath(link);
  return true;
}

bool MakeFileLink(const CString& path, const CString& target) {
  const QString native = LinkFile(path);
  const QFileInfo existing(native);
  // A link is known by its target, as ReadFileLink knows it: Qt on Windows calls
  // any name ending in ".lnk" a shortcut, one that is not there too.
  if (!existing.symLinkTarget().isEmpty()) {
    if (!QFile::remove(native)) return false;
  } else if (NameTaken(existing)) {
    return false;
  }
  return QFile::link(ToNativePath(target), native);
}

}  // namespace platform
