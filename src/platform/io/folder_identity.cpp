#include "platform/io/folder_identity.h"

#include "platform/io/native_path.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include "platform/io/information_handle.h"

#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace platform {

#ifdef Q_OS_WIN

std::optional<FolderIdentity> IdentityOfFolder(const CString& path) {
  const InformationHandle handle(path);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!handle.Get() || !GetFileInformationByHandle(handle.Get(), &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
    return std::nullopt;
  return FolderIdentity{info.dwVolumeSerialNumber,
                        (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

#else

std::optional<FolderIdentity> IdentityOfFolder(const CString& path) {
  struct stat info {};
  if (::stat(ToNativeBytes(path.empty() ? CString(".") : path).c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    return std::nullopt;
  return FolderIdentity{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
}

#endif

}  // namespace platform
