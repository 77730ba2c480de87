#include "publish/output_folder_scan.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>

namespace zemta {

QByteArray HashOfFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return {};
  return hash.result().toHex();
}

QByteArray HashOfBytes(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

OutputFolderScan ScanOutputFolder(const QString& folder) {
  OutputFolderScan scan;
  const QDir root(folder);
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    const QString path = it.filePath();
    const QByteArray hash = HashOfFile(path);
    if (hash.isEmpty()) {
      if (scan.unreadable.isEmpty()) scan.unreadable = path;
      continue;
    }
    scan.files.push_back(PublishedFile{root.relativeFilePath(path), it.fileInfo().size(), hash});
  }
  std::sort(scan.files.begin(), scan.files.end(),
            [](const PublishedFile& a, const PublishedFile& b) { return a.path < b.path; });
  return scan;
}

}  // namespace zemta
