#include "platform/io/file_links.h"

#include "platform/io/native_path.h"

#include <QFile>
#include <QFileInfo>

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
  if (existing.isSymLink()) {
    if (!QFile::remove(native)) return false;
  } else if (existing.exists()) {
    return false;
  }
  return QFile::link(ToNativePath(target), native);
}

}  // namespace platform
