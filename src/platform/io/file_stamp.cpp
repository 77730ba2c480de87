#include "platform/io/file_stamp.h"

#include "platform/io/file_io.h"
#include "platform/io/file_version.h"

#include <QCryptographicHash>

#include <string>

namespace platform {

namespace {

// A file that cannot be read has no hash: it differs from every file read.
std::string HashOfFile(const CString& path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes).ok()) return {};
  return FileStamp::HashOf(bytes);
}

}  // namespace

FileStamp FileStamp::Take(const CString& path) {
  const std::optional<FileVersion> version = VersionOf(path);
  FileStamp stamp;
  if (!version) return stamp;
  stamp.m_exists = true;
  stamp.m_size = version->size;
  stamp.m_modified = version->modified;
  stamp.m_hash = HashOfFile(path);
  return stamp;
}

FileStamp::Difference FileStamp::Against(const CString& path) const {
  const std::optional<FileVersion> now = VersionOf(path);
  if (!now) return m_exists ? Difference::Removed : Difference::None;
  if (!m_exists || now->size != m_size) return Difference::Changed;
  if (now->modified == m_modified) return Difference::None;
  const std::string hash = HashOfFile(path);
  return !hash.empty() && hash == m_hash ? Difference::None : Difference::Changed;
}

const std::string& FileStamp::Hash() const { return m_hash; }

std::string FileStamp::HashOf(std::string_view bytes) {
  const QByteArray hash = QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                                   QCryptographicHash::Sha256);
  return hash.toHex().toStdString();
}

}  // namespace platform
