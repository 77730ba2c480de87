#include "platform/io/information_handle.h"

#ifdef Q_OS_WIN

#include "platform/io/native_path.h"

#include <windows.h>

#include <string>

namespace platform {

InformationHandle::InformationHandle(const CString& path) {
  const std::wstring name = ToNativePath(path).toStdWString();
  const HANDLE handle = CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  m_handle = handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

InformationHandle::~InformationHandle() {
  if (m_handle) CloseHandle(m_handle);
}

}  // namespace platform

#endif
