#include "platform/io/file_stamp.h"

#include "platform/io/file_io.h"
#include "platform/io/native_path.h"

#include <QCryptographicHash>

#include <filesystem>
#include <string>
#include <system_error>

namespace platform {

namespace {

namespace fs = std::filesystem;

fs::path FileSystemPath(const CString& path) {
#ifdef Q_OS_WIN
  return fs::path(ToNativePath(path).toStdWString());
#else
  return fs::path(ToNativeBytes(path));
#endif
}

// Size and modification time of a regular file, without reading it.
struct Status {
  bool exists = false;
  int64_t size = 0;
  int64_t modified = 0;
};

Status StatusOf(const CString& path) {
  const fs::path file = FileSystemPath(path);
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return {};
  const auto size = fs::file_size(file, error);
  if (error) return {};
  const auto modified = fs::last_write_time(file, error);
  if (error) return {};
  return {true, static_cast<int64_t>(size), static_cast<int64_t>(modified.time_since_epoch().count())};
}

// A file that cannot be read has no hash: it differs from every file read.
std::string HashOfFile(const CString& path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes).ok()) return {};
  return FileStamp::HashOf(bytes);
}

}  // namespace

FileStamp FileStamp::Take(const CString& path) {
  const Status status = StatusOf(path);
  FileStamp stamp;
  if (!status.exists) return stamp;
  stamp.m_exists = true;
  stamp.m_size = status.size;
  stamp.m_modified = status.modified;
  stamp.m_hash = HashOfFile(path);
  return stamp;
}

FileStamp::Difference FileStamp::Against(const CString& path) const {
  const Status now = StatusOf(path);
  if (!now.exists) return m_exists ? Difference::Removed : Difference::None;
  if (!m_exists || now.size != m_size) return Difference::Changed;
  if (now.modified == m_modified) return Difference::None;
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
