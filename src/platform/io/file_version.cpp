#include "platform/io/file_version.h"

#include "platform/io/native_path.h"

#ifdef Q_OS_WIN
#include "platform/io/information_handle.h"

#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace platform {

#ifdef Q_OS_WIN

std::optional<FileVersion> VersionOf(const CString& path) {
  const InformationHandle handle(path);
  return handle.Get() ? VersionOfHandle(handle.Get()) : std::nullopt;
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
