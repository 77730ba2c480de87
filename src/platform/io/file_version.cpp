#include "platform/io/file_version.h"

#include "platform/io/native_path.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#else
#include <sys/stat.h>
#endif

namespace platform {

#ifdef Q_OS_WIN

std::optional<FileVersion> VersionOf(const CString& path) {
  const std::wstring name = ToNativePath(path).toStdWString();
  // Opened for no access and shared every way: no other program's write,
  // rename or removal is held up.
  const HANDLE handle =
      CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  const std::optional<FileVersion> version = VersionOfHandle(handle);
  CloseHandle(handle);
  return version;
}

std::optional<FileVersion> VersionOfHandle(void* handle) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return std::nullopt;
  const auto size = (static_cast<int64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  const auto modified =
      (static_cast<int64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime;
  return FileVersion{size, modified};
}

#else

// One stat: a search asks this of every entry each time.
std::optional<FileVersion> VersionOf(const CString& path) {
  struct stat info {};
  if (::stat(ToNativeBytes(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return VersionOfStat(info);
}

FileVersion VersionOfStat(const struct stat& info) {
  const int64_t nanoseconds = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return FileVersion{static_cast<int64_t>(info.st_size), nanoseconds};
}

#endif

}  // namespace platform
