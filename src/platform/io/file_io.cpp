#include "platform/io/file_io.h"

#include "platform/io/native_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

IoFault g_fault = IoFault::None;
int g_passing = 0;

// True once for the step a test asked to fail, after the writes it lets pass.
bool FaultAt(IoFault step) {
  if (g_fault != step) return false;
  if (g_passing > 0) {
    --g_passing;
    return false;
  }
  g_fault = IoFault::None;
  return true;
}

FileResult Ok() { return FileResult{true, {}}; }

FileResult Failed(const CString& path, const std::string& reason) {
  return FileResult{false, ToNativePath(path).toStdString() + ": " + reason};
}

#ifndef Q_OS_WIN
std::string SystemReason() { return std::strerror(errno); }
#endif

// Writes every byte through an unbuffered device; false on any short or failed write.
bool WriteAll(QSaveFile& file, std::string_view bytes) {
  const bool fail = FaultAt(IoFault::Write);
  const size_t limit = fail ? bytes.size() / 2 : bytes.size();
  size_t done = 0;
  while (done < limit) {
    const qint64 written = file.write(bytes.data() + done, static_cast<qint64>(limit - done));
    if (written <= 0) return false;
    done += static_cast<size_t>(written);
  }
  return !fail;
}

void SyncFolderOf(const QString& target) {
#ifndef Q_OS_WIN
  // After the rename the new name is durable only once the folder is synced; the
  // file is already replaced, so a failure here changes nothing for the caller.
  const QByteArray folder = QFile::encodeName(QFileInfo(target).canonicalPath());
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
#else
  Q_UNUSED(target);
#endif
}

// Qt 6.4 "trashes" into ./files of the current folder, and says yes, when the
// per-user data folder is missing: make sure it is there, and put a file that
// still went astray back where it was.
bool MoveToTrash(QFile& file) {
  const QString original = file.fileName();
  QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
  if (!file.moveToTrash()) return false;
  if (QFileInfo(file.fileName()).isAbsolute()) return true;
  QFile::rename(file.fileName(), original);
  return false;
}

FileResult WriteOnce(const CString& path, const QString& target, std::string_view bytes) {
  QSaveFile file(target);
  // Unbuffered: a buffered QSaveFile can commit a truncated file after a full disk.
  if (FaultAt(IoFault::Open)) return Failed(path, "the file could not be opened for writing");
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Failed(path, file.errorString().toStdString());
  if (!WriteAll(file, bytes) || FaultAt(IoFault::Flush) || !file.flush()) {
    const std::string reason =
        file.error() == QFileDevice::NoError ? "the file could not be written" : file.errorString().toStdString();
    file.cancelWriting();
    file.commit();
    return Failed(path, reason);
  }
  if (FaultAt(IoFault::Replace)) file.cancelWriting();
  if (!file.commit()) return Failed(path, file.errorString().toStdString());
  SyncFolderOf(target);
  return Ok();
}

}  // namespace

void InjectIoFault(IoFault fault, int passing) {
  g_fault = fault;
  g_passing = passing;
}

FileResult WriteFileAtomic(const CString& path, std::string_view bytes) {
  const QString target = ToNativePath(path);
  if (QFile::encodeName(target).toStdString() != ToNativeBytes(path)) {
    return Failed(path, "the file name cannot be written on this system");
  }
#ifdef Q_OS_WIN
  // A virus scanner or a sync tool can hold the file for a moment.
  FileResult result;
  for (int attempt = 0; attempt < 5; ++attempt) {
    result = WriteOnce(path, target, bytes);
    if (result.ok || !QFileInfo::exists(target)) break;
    QThread::msleep(100);
  }
  return result;
#else
  return WriteOnce(path, target, bytes);
#endif
}

#ifdef Q_OS_WIN

FileResult ReadWholeFile(const CString& path, std::string& bytes) {
  QFile file(ToNativePath(path));
  if (!file.open(QIODevice::ReadOnly)) return Failed(path, file.errorString().toStdString());
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) return Failed(path, file.errorString().toStdString());
  bytes.assign(data.constData(), static_cast<size_t>(data.size()));
  return Ok();
}

FileResult CreateFileIfMissing(const CString& path) {
  if (FaultAt(IoFault::Open)) return Failed(path, "the file could not be opened");
  const QString native = ToNativePath(path);
  if (QFileInfo(native).isFile()) return Ok();
  QFile file(native);
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return Failed(path, file.errorString().toStdString());
  return Ok();
}

bool FileExists(const CString& path) { return QFileInfo(ToNativePath(path)).isFile(); }

bool FolderExists(const CString& path) { return QFileInfo(ToNativePath(path)).isDir(); }

bool FileIsReadOnly(const CString& path) {
  const QFileInfo info(ToNativePath(path));
  return info.isFile() && !(info.permissions() & QFileDevice::WriteOwner);
}

int64_t FileSize(const CString& path) {
  const QFileInfo info(ToNativePath(path));
  return info.isFile() ? info.size() : -1;
}

FileResult RemoveFile(const CString& path) {
  QFile file(ToNativePath(path));
  if (!FileExists(path)) return Failed(path, "no such file");
  if (MoveToTrash(file) || file.remove()) return Ok();
  return Failed(path, file.errorString().toStdString());
}

#else

FileResult ReadWholeFile(const CString& path, std::string& bytes) {
  const int fd = ::open(ToNativeBytes(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Failed(path, SystemReason());
  std::string data;
  // The size is a hint: the file may still grow or shrink while it is read.
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size > 0) data.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const std::string reason = SystemReason();
      ::close(fd);
      return Failed(path, reason);
    }
    if (n == 0) break;
    data.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  bytes = std::move(data);
  return Ok();
}

// Create if missing, keep the content, read access only: a read-only file that
// is there already counts as opened.
FileResult CreateFileIfMissing(const CString& path) {
  if (FaultAt(IoFault::Open)) return Failed(path, "the file could not be opened");
  const int fd = ::open(ToNativeBytes(path).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return Failed(path, SystemReason());
  ::close(fd);
  return Ok();
}

bool FileExists(const CString& path) {
  struct stat info {};
  return ::stat(ToNativeBytes(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FolderExists(const CString& path) {
  struct stat info {};
  return ::stat(ToNativeBytes(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// By the name's own bytes, like the others: a name that is no UTF-8 has no QString.
bool FileIsReadOnly(const CString& path) {
  struct stat info {};
  return ::stat(ToNativeBytes(path).c_str(), &info) == 0 && S_ISREG(info.st_mode) && !(info.st_mode & S_IWUSR);
}

int64_t FileSize(const CString& path) {
  struct stat info {};
  return ::stat(ToNativeBytes(path).c_str(), &info) == 0 && S_ISREG(info.st_mode) ? info.st_size : -1;
}

FileResult RemoveFile(const CString& path) {
  if (!FileExists(path)) return Failed(path, "no such file");
  const std::string native = ToNativeBytes(path);
  QFile file(QFile::decodeName(QByteArray::fromStdString(native)));
  // The trash takes names Qt can spell; any other name is removed for good.
  if (QFile::encodeName(file.fileName()).toStdString() == native && MoveToTrash(file)) return Ok();
  if (::unlink(native.c_str()) == 0) return Ok();
  return Failed(path, SystemReason());
}

#endif

}  // namespace platform
