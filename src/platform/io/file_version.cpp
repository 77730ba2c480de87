#include "platform/io/file_version.h"

#include "platform/io/native_path.h"

#ifdef Q_OS_WIN
#include <filesystem>
#include <system_error>
#else
#include <sys/stat.h>
#endif

namespace platform {

#ifdef Q_OS_WIN

std::optional<FileVersion> VersionOf(const CString& path) {
  const std::filesystem::path file(ToNativePath(path).toStdWString());
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  const auto modified = std::filesystem::last_write_time(file, error);
  if (error) return std::nullopt;
  return FileVersion{static_cast<int64_t>(size), static_cast<int64_t>(modified.time_since_epoch().count())};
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
