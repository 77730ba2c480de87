/*
 * Answers the running program's path from the test override if one is set, else from a value
 * looked up once and kept.
 */
#include "platform/io/executable_path.h"

#include "platform/io/native_path.h"

#include <QCoreApplication>

#ifndef Q_OS_WIN
#include <unistd.h>

#include <vector>
#endif

namespace platform {

namespace {

CString g_pathForTesting;

CString RealExecutablePath() {
#ifndef Q_OS_WIN
  // The link's own bytes: a folder name that is not valid UTF-8 survives here.
  std::vector<char> buffer(4096);
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
  // readlink cuts a long path silently: a result of 4096 bytes may be incomplete, so at most 4095
  // are accepted before Qt is asked.
  if (length > 0 && static_cast<size_t>(length) < buffer.size()) {
    return FromNativeBytes(std::string_view(buffer.data(), static_cast<size_t>(length)));
  }
#endif
  return FromNativePath(QCoreApplication::applicationFilePath());
}

}  // namespace

CString ExecutablePath() {
  if (!g_pathForTesting.empty()) return g_pathForTesting;
  // Initialised on the first call without an override, so a test path never gets cached here.
  static const CString real = RealExecutablePath();
  return real;
}

void SetExecutablePathForTesting(const CString& path) { g_pathForTesting = path; }

}  // namespace platform
