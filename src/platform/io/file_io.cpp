#include "platform/io/file_io.h"

#include "platform/io/native_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <optional>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace platform {

namespace {

IoFault g_fault = IoFault::None;
int g_passing = 0;
int g_failures = kEveryAttempt;
std::function<void()> g_afterReplace;

// True for the step a test asked to fail, after the writes it lets pass, as
// many times as it asked.
bool FaultAt(IoFault step) {
  if (g_fault != step) return false;
  if (g_passing > 0) {
    --g_passing;
    return false;
  }
  if (g_failures > 1) {
    --g_failures;
    return true;
  }
  g_fault = IoFault::None;
  return true;
}

FileResult Ok() { return FileResult{}; }

FileResult Failed(FileErrorKind kind) { return FileResult{kind}; }

// What stands in the way at the target itself, seen from outside the failed
// call: a folder in the file's place, or no folder to hold it.
FileErrorKind KindOfPlace(const QString& target, FileErrorKind missing) {
  const QFileInfo info(target);
  if (info.isDir()) return FileErrorKind::IsFolder;
  if (!info.absoluteDir().exists()) return missing;
  return FileErrorKind::None;
}

#ifdef Q_OS_WIN
// Windows takes long paths but no single name longer than 255 characters.
bool HasNameTooLong(const QString& nativePath) {
  constexpr qsizetype kMaxNameLength = 255;
  const QStringList names = nativePath.split(QLatin1Char('\\'));
  return std::any_of(names.begin(), names.end(), [](const QString& name) { return name.size() > kMaxNameLength; });
}
#else
// The cause errno names; missing where a name on the path is not there,
// otherwise for a cause the user can do nothing particular about.
FileErrorKind KindOfErrno(int error, FileErrorKind missing, FileErrorKind otherwise) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return missing;
    case EISDIR:
      return FileErrorKind::IsFolder;
    case EACCES:
    case EPERM:
    case EROFS:
      return FileErrorKind::AccessDenied;
    case ENOSPC:
    case EDQUOT:
      return FileErrorKind::DiskFull;
    case EFBIG:
      return FileErrorKind::TooLarge;
    case ENAMETOOLONG:
      return FileErrorKind::NameTooLong;
    case EILSEQ:
      return FileErrorKind::NameNotWritable;
    default:
      return otherwise;
  }
}

// The cause of the system call that just failed.
FileErrorKind SystemKind(FileErrorKind missing, FileErrorKind otherwise) {
  return KindOfErrno(errno, missing, otherwise);
}
#endif

// A call through Qt failed: the place first, then what the system said (errno
// is cleared before each call), else the call's own kind.
FileErrorKind KindOfQtFailure(const QFileDevice& file, const QString& target, FileErrorKind missing,
                              FileErrorKind otherwise) {
  const FileErrorKind place = KindOfPlace(target, missing);
  if (place != FileErrorKind::None) return place;
  if (file.error() == QFileDevice::PermissionsError) return FileErrorKind::AccessDenied;
#ifndef Q_OS_WIN
  return KindOfErrno(errno, missing, otherwise);
#else
  if (HasNameTooLong(QDir::toNativeSeparators(target))) return FileErrorKind::NameTooLong;
  if (missing == FileErrorKind::NotFound && !QFileInfo::exists(target)) return FileErrorKind::NotFound;
  return otherwise;
#endif
}

// A step of a whole-file write failed.
FileErrorKind KindOfWriteStep(const QFileDevice& file, const QString& target, FileErrorKind otherwise) {
  return KindOfQtFailure(file, target, FileErrorKind::FolderNotFound, otherwise);
}

// Writes every byte through an unbuffered device; the kind of a short or failed write.
FileErrorKind WriteAll(QSaveFile& file, const QString& target, std::string_view bytes) {
  const bool fail = FaultAt(IoFault::Write);
  const size_t limit = fail ? bytes.size() / 2 : bytes.size();
  size_t done = 0;
  errno = 0;
  while (done < limit) {
    const qint64 written = file.write(bytes.data() + done, static_cast<qint64>(limit - done));
    if (written <= 0) return KindOfWriteStep(file, target, FileErrorKind::WriteFailed);
    done += static_cast<size_t>(written);
  }
  return fail ? FileErrorKind::DiskFull : FileErrorKind::None;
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

FileErrorKind Flush(QSaveFile& file, const QString& target) {
  if (FaultAt(IoFault::Flush)) return FileErrorKind::DiskFull;
  errno = 0;
  return file.flush() ? FileErrorKind::None : KindOfWriteStep(file, target, FileErrorKind::WriteFailed);
}

// QSaveFile syncs and closes its temporary file inside commit() and drops both
// results: the bytes are made durable, and the close asked, before the replace.
FileErrorKind SyncAndClose(QSaveFile& file, const QString& target) {
  if (FaultAt(IoFault::Sync)) return FileErrorKind::DiskFull;
#ifndef Q_OS_WIN
  errno = 0;
  if (::fdatasync(file.handle()) != 0) return KindOfWriteStep(file, target, FileErrorKind::WriteFailed);
  if (FaultAt(IoFault::Close)) return FileErrorKind::WriteFailed;
  // A network file system reports late write errors at the close of any
  // descriptor of the file: closing a duplicate asks without closing Qt's own.
  const int duplicate = ::dup(file.handle());
  if (duplicate < 0 || ::close(duplicate) != 0) return KindOfWriteStep(file, target, FileErrorKind::WriteFailed);
#else
  const intptr_t handle = file.handle() >= 0 ? _get_osfhandle(file.handle()) : -1;
  if (handle == -1 || !::FlushFileBuffers(reinterpret_cast<HANDLE>(handle))) {
    return KindOfWriteStep(file, target, FileErrorKind::WriteFailed);
  }
  // Windows reports no late write errors at close: the step is the seam's alone.
  if (FaultAt(IoFault::Close)) return FileErrorKind::WriteFailed;
#endif
  return FileErrorKind::None;
}

// The written file's own version: after the rename, the path may name another program's file.
std::optional<FileVersion> VersionOfOpen(const QSaveFile& file) {
#ifdef Q_OS_WIN
  const intptr_t handle = file.handle() >= 0 ? _get_osfhandle(file.handle()) : -1;
  return handle == -1 ? std::nullopt : VersionOfHandle(reinterpret_cast<HANDLE>(handle));
#else
  struct stat info {};
  if (::fstat(file.handle(), &info) != 0) return std::nullopt;
  return VersionOfStat(info);
#endif
}

FileResult WriteOnce(const QString& target, std::string_view bytes, FileVersion* written) {
  QSaveFile file(target);
  if (FaultAt(IoFault::Open)) return Failed(FileErrorKind::AccessDenied);
  errno = 0;
  // Unbuffered: a buffered QSaveFile can commit a truncated file after a full disk.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return Failed(KindOfWriteStep(file, target, FileErrorKind::WriteFailed));
  }
  FileErrorKind failure = WriteAll(file, target, bytes);
  if (failure == FileErrorKind::None) failure = Flush(file, target);
  if (failure == FileErrorKind::None) failure = SyncAndClose(file, target);
  if (failure != FileErrorKind::None) {
    file.cancelWriting();
    file.commit();
    return Failed(failure);
  }
  const std::optional<FileVersion> version = VersionOfOpen(file);
  if (FaultAt(IoFault::Replace)) file.cancelWriting();
  errno = 0;
  if (!file.commit()) return Failed(KindOfWriteStep(file, target, FileErrorKind::ReplaceFailed));
  if (g_afterReplace) g_afterReplace();
  SyncFolderOf(target);
  if (written) *written = version.value_or(FileVersion{});
  return Ok();
}

}  // namespace

const char* FileErrorKindName(FileErrorKind kind) {
  switch (kind) {
    case FileErrorKind::None: return "None";
    case FileErrorKind::NotFound: return "NotFound";
    case FileErrorKind::FolderNotFound: return "FolderNotFound";
    case FileErrorKind::IsFolder: return "IsFolder";
    case FileErrorKind::NotRegularFile: return "NotRegularFile";
    case FileErrorKind::AccessDenied: return "AccessDenied";
    case FileErrorKind::DiskFull: return "DiskFull";
    case FileErrorKind::TooLarge: return "TooLarge";
    case FileErrorKind::NameNotWritable: return "NameNotWritable";
    case FileErrorKind::NameTooLong: return "NameTooLong";
    case FileErrorKind::ReadFailed: return "ReadFailed";
    case FileErrorKind::WriteFailed: return "WriteFailed";
    case FileErrorKind::ReplaceFailed: return "ReplaceFailed";
    case FileErrorKind::RemoveFailed: return "RemoveFailed";
  }
  return "?";
}

FileError::FileError(const CString& path, FileErrorKind kind, const std::string& detail)
    : std::runtime_error(detail.empty() ? FileErrorKindName(kind) : detail),
      m_path(path),
      m_kind(kind),
      m_detail(detail) {}

void InjectIoFault(IoFault fault, int passing, int failures) {
  g_fault = fault;
  g_passing = passing;
  g_failures = failures;
}

void SetAfterReplaceForTesting(std::function<void()> step) { g_afterReplace = std::move(step); }

bool NameIsWritable(const CString& path) {
  // Compared in the encoding of ToNativeBytes: the file system's bytes here,
  // UTF-8 on Windows, where encodeName would give the ANSI code page and refuse
  // every non-ASCII name.
#ifdef Q_OS_WIN
  return ToNativePath(path).toStdString() == ToNativeBytes(path);
#else
  return QFile::encodeName(ToNativePath(path)).toStdString() == ToNativeBytes(path);
#endif
}

FileErrorKind NameFault(const CString& path) {
  if (!NameIsWritable(path)) return FileErrorKind::NameNotWritable;
#ifdef Q_OS_WIN
  if (HasNameTooLong(ToNativePath(path))) return FileErrorKind::NameTooLong;
#else
  struct stat info {};
  if (::stat(ToNativeBytes(path).c_str(), &info) != 0 && errno == ENAMETOOLONG) return FileErrorKind::NameTooLong;
#endif
  return FileErrorKind::None;
}

FileResult WriteFileAtomic(const CString& path, std::string_view bytes, FileVersion* written) {
  if (!NameIsWritable(path)) return Failed(FileErrorKind::NameNotWritable);
  const QString target = ToNativePath(path);
#ifdef Q_OS_WIN
  // A virus scanner or a sync tool can hold the file for a moment. A fault a
  // test injects for every attempt stands for the system's failure, which every
  // retry meets too.
  constexpr int kAttempts = 5;
  const IoFault injected = g_fault;
  const bool everyAttempt = g_failures == kEveryAttempt;
  FileResult result;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    result = WriteOnce(target, bytes, written);
    const bool faultMet = injected != IoFault::None && g_fault == IoFault::None;
    if (result.ok() || !QFileInfo::exists(target)) break;
    if (faultMet && everyAttempt && attempt + 1 < kAttempts) g_fault = injected;
    QThread::msleep(100);
  }
  return result;
#else
  return WriteOnce(target, bytes, written);
#endif
}

#ifdef Q_OS_WIN

namespace {

// Windows's own open, which lets another program delete or rename the file
// meanwhile (an editor's atomic save): QFile's open shares no deletion. Where
// it fails, QFile's open says why.
bool OpenForReading(QFile& file, const QString& native) {
  const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return file.open(QIODevice::ReadOnly);
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  if (descriptor < 0) {
    CloseHandle(handle);
    return file.open(QIODevice::ReadOnly);
  }
  return file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

}  // namespace

FileResult ReadWholeFile(const CString& path, std::string& bytes, int64_t limit, FileVersion* version) {
  const std::optional<FileVersion> opened = version ? VersionOf(path) : std::nullopt;
  const QString native = ToNativePath(path);
  const QFileInfo info(native);
  if (info.exists() && !info.isFile()) return Failed(info.isDir() ? FileErrorKind::IsFolder : FileErrorKind::NotRegularFile);
  if (info.size() > limit) return Failed(FileErrorKind::TooLarge);
  QFile file(native);
  if (!OpenForReading(file, native)) {
    return Failed(KindOfQtFailure(file, native, FileErrorKind::NotFound, FileErrorKind::ReadFailed));
  }
  const QByteArray data = file.read(limit + 1);
  if (file.error() != QFileDevice::NoError || FaultAt(IoFault::Read)) {
    return Failed(KindOfQtFailure(file, native, FileErrorKind::NotFound, FileErrorKind::ReadFailed));
  }
  if (data.size() > limit) return Failed(FileErrorKind::TooLarge);
  bytes.assign(data.constData(), static_cast<size_t>(data.size()));
  if (version && opened) *version = *opened;
  return Ok();
}

FileResult CreateFileIfMissing(const CString& path) {
  if (FaultAt(IoFault::Open)) return Failed(FileErrorKind::AccessDenied);
  const QString native = ToNativePath(path);
  if (QFileInfo(native).isFile()) return Ok();
  QFile file(native);
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    return Failed(KindOfWriteStep(file, native, FileErrorKind::WriteFailed));
  }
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
  const QString native = ToNativePath(path);
  QFile file(native);
  if (!FileExists(path)) return Failed(FolderExists(path) ? FileErrorKind::IsFolder : FileErrorKind::NotFound);
  if (MoveToTrash(file) || file.remove()) return Ok();
  return Failed(KindOfQtFailure(file, native, FileErrorKind::NotFound, FileErrorKind::RemoveFailed));
}

#else

namespace {

// What stands at the name, if it is no plain file; None for a plain file or none.
FileErrorKind KindOfNonFile(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return FileErrorKind::None;
  return S_ISDIR(info.st_mode) ? FileErrorKind::IsFolder : FileErrorKind::NotRegularFile;
}

// Opens a plain file for reading, info receiving the opened file's stat; a
// pipe put in its place after the check cannot block the open, and is refused after it.
int OpenPlainFile(const std::string& native, FileErrorKind& failure, struct stat& info) {
  if (::stat(native.c_str(), &info) == 0 && (failure = KindOfNonFile(info)) != FileErrorKind::None) return -1;
  const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    failure = SystemKind(FileErrorKind::NotFound, FileErrorKind::ReadFailed);
    return -1;
  }
  if (::fstat(fd, &info) != 0 || (failure = KindOfNonFile(info)) != FileErrorKind::None ||
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    if (failure == FileErrorKind::None) failure = FileErrorKind::ReadFailed;
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads to the end, or one byte past the limit for a file that grew past it.
FileErrorKind ReadToEnd(int fd, std::string& data, int64_t limit) {
  char buffer[65536];
  while (static_cast<int64_t>(data.size()) <= limit) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return SystemKind(FileErrorKind::NotFound, FileErrorKind::ReadFailed);
    if (n == 0) return FaultAt(IoFault::Read) ? FileErrorKind::ReadFailed : FileErrorKind::None;
    data.append(buffer, static_cast<size_t>(n));
  }
  return FileErrorKind::TooLarge;
}

}  // namespace

FileResult ReadWholeFile(const CString& path, std::string& bytes, int64_t limit, FileVersion* version) {
  FileErrorKind failure = FileErrorKind::None;
  struct stat info {};
  const int fd = OpenPlainFile(ToNativeBytes(path), failure, info);
  if (fd < 0) return Failed(failure);
  std::string data;
  // The size is a hint: the file may still grow or shrink while it is read.
  if (info.st_size > limit) failure = FileErrorKind::TooLarge;
  if (failure == FileErrorKind::None && info.st_size > 0) data.reserve(static_cast<size_t>(info.st_size));
  if (failure == FileErrorKind::None) failure = ReadToEnd(fd, data, limit);
  ::close(fd);
  if (failure != FileErrorKind::None) return Failed(failure);
  bytes = std::move(data);
  if (version) *version = VersionOfStat(info);
  return Ok();
}

// Create if missing, keep the content, read access only: a read-only file that
// is there already counts as opened.
FileResult CreateFileIfMissing(const CString& path) {
  if (FaultAt(IoFault::Open)) return Failed(FileErrorKind::AccessDenied);
  const int fd = ::open(ToNativeBytes(path).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return Failed(SystemKind(FileErrorKind::FolderNotFound, FileErrorKind::WriteFailed));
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
  if (!FileExists(path)) return Failed(FolderExists(path) ? FileErrorKind::IsFolder : FileErrorKind::NotFound);
  const std::string native = ToNativeBytes(path);
  QFile file(QFile::decodeName(QByteArray::fromStdString(native)));
  // The trash takes names Qt can spell; any other name is removed for good.
  if (QFile::encodeName(file.fileName()).toStdString() == native && MoveToTrash(file)) return Ok();
  if (::unlink(native.c_str()) == 0) return Ok();
  return Failed(SystemKind(FileErrorKind::NotFound, FileErrorKind::RemoveFailed));
}

#endif

}  // namespace platform
