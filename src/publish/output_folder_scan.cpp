#include "publish/output_folder_scan.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace zemta {

namespace {

// Hashes the files on several threads at once: a site of thousands of small
// pages is read faster so, and each file is still read by one thread alone.
void HashAll(const QString& folder, std::vector<PublishedFile>& files) {
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i = next++; i < files.size(); i = next++) files[i].sha256 = HashOfFile(folder + files[i].path);
  };
  std::vector<std::jthread> pool;
  for (unsigned i = 1; i < threads && i < files.size(); ++i) pool.emplace_back(work);
  work();
}

}  // namespace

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
  const QString root = QDir(folder).absolutePath() + "/";
  QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    // The iterator's paths start with the root as given.
    scan.files.push_back(PublishedFile{it.filePath().mid(root.size()), it.fileInfo().size(), {}});
  }
  HashAll(root, scan.files);
  const auto unreadable = std::find_if(scan.files.begin(), scan.files.end(),
                                       [](const PublishedFile& file) { return file.sha256.isEmpty(); });
  if (unreadable != scan.files.end()) scan.unreadable = root + unreadable->path;
  std::sort(scan.files.begin(), scan.files.end(),
            [](const PublishedFile& a, const PublishedFile& b) { return a.path < b.path; });
  return scan;
}

}  // namespace zemta
