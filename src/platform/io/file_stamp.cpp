#include "platform/io/file_stamp.h"

#include "platform/io/file_io.h"
#include "platform/io/file_version.h"

#include <QCryptographicHash>

#include <string>

namespace platform {

// A file that is there but cannot be read is stamped without its bytes.
FileStamp FileStamp::Take(const CString& path) {
  std::string bytes;
  FileVersion read;
  if (ReadWholeFile(path, bytes, kWholeFileLimit, &read).ok())
    return FileStamp(read, std::make_shared<const std::string>(std::move(bytes)));
  const std::optional<FileVersion> version = VersionOf(path);
  return version ? FileStamp(*version, nullptr) : FileStamp();
}

FileStamp FileStamp::Of(const FileVersion& version, std::string_view bytes) {
  return FileStamp(version, std::make_shared<const std::string>(bytes));
}

FileStamp::FileStamp(const FileVersion& version, std::shared_ptr<const std::string> bytes)
    : m_exists(true), m_size(version.size), m_bytes(std::move(bytes)) {}

FileStamp::Difference FileStamp::Against(const CString& path) const {
  const std::optional<FileVersion> now = VersionOf(path);
  if (!now) return m_exists ? Difference::Removed : Difference::None;
  if (!m_exists || now->size != m_size) return Difference::Changed;
  // The same time proves nothing: a copy that keeps its time (cp -p), or a
  // coarse clock, gives other bytes the time of these. A file that cannot be
  // read differs from every file read.
  std::string bytes;
  if (!m_bytes || !ReadWholeFile(path, bytes).ok()) return Difference::Changed;
  return bytes == *m_bytes ? Difference::None : Difference::Changed;
}

const std::string& FileStamp::Hash() const {
  if (m_hash.empty() && m_bytes) m_hash = HashOf(*m_bytes);
  return m_hash;
}

std::string FileStamp::HashOf(std::string_view bytes) {
  const QByteArray hash = QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                                   QCryptographicHash::Blake2b_256);
  return hash.toHex().toStdString();
}

}  // namespace platform
