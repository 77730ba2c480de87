/*
 * Reads and creates links through Qt, with paths converted to native form on the way in and back
 * on the way out.
 */
#include "platform/io/file_links.h"

#include "platform/io/native_path.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

bool ReadFileLink(const CString& path, CString& target) {
  const QString link = QFileInfo(ToNativePath(path)).symLinkTarget();
  if (link.isEmpty()) return false;
  target = FromNativePath(link);
  return true;
}

bool MakeFileLink(const CString& path, const CString& target) {
  const QString native = ToNativePath(path);
  const QFileInfo existing(native);
  // Asked before exists(), which follows the link and is false for a dangling one.
  if (existing.isSymLink()) {
    if (!QFile::remove(native)) return false;
  } else if (existing.exists()) {
    return false;
  }
  return QFile::link(ToNativePath(target), native);
}

}  // namespace platform
