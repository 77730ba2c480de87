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

// A file that is there but cannot be read is stamped without a hash.
FileStamp FileStamp::Take(const CString& path) {
  std::string bytes;
  FileVersion read;
  if (ReadWholeFile(path, bytes, kWholeFileLimit, &read).ok()) return Of(read, bytes);
  const std::optional<FileVersion> version = VersionOf(path);
  return version ? FileStamp(*version, std::string()) : FileStamp();
}

FileStamp FileStamp::Of(const FileVersion& version, std::string_view bytes) { return FileStamp(version, HashOf(bytes)); }

FileStamp::FileStamp(const FileVersion& version, std::string hash)
    : m_exists(true), m_size(version.size), m_hash(std::move(hash)) {}

FileStamp::Difference FileStamp::Against(const CString& path) const {
  const std::optional<FileVersion> now = VersionOf(path);
  if (!now) return m_exists ? Difference::Removed : Difference::None;
  if (!m_exists || now->size != m_size) return Difference::Changed;
  // The same time proves nothing: a copy that keeps its time (cp -p), or a
  // coarse clock, gives other bytes the time of these.
  const std::string hash = HashOfFile(path);
  return !hash.empty() && hash == m_hash ? Difference::None : Difference::Changed;
}

const std::string& FileStamp::Hash() const { return m_hash; }

std::string FileStamp::HashOf(std::string_view bytes) {
  const QByteArray hash = QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                                   QCryptographicHash::Blake2b_256);
  return hash.toHex().toStdString();
}

}  // namespace platform
