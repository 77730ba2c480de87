/*
 * Picks one of two homes for a settings file: the path as given, or the same file name in the
 * user's configuration folder. The path is cut after its last separator; the folder part is tested
 * for writing and the name part is reused in the second home. That test asks a process-wide
 * replaceable check first and the system only while none is set.
 */
#include "platform/io/settings_file.h"

#include "platform/io/file_io.h"
#include "platform/io/native_path.h"
#include "platform/text/cp932.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace platform {

namespace {

FolderWritableCheck& WritableCheck() {
  static FolderWritableCheck check;
  return check;
}

bool SystemSaysWritable(const CString& folder) {
#ifdef Q_OS_WIN
  return QFileInfo(ToNativePath(folder)).isWritable();
#else
  // By the name's own bytes, as the file functions take it.
  return FolderExists(folder) && ::access(ToNativeBytes(folder).c_str(), W_OK) == 0;
#endif
}

bool FolderWritable(const CString& folder) {
  return WritableCheck() ? WritableCheck()(folder) : SystemSaysWritable(folder);
}

size_t NameStart(const CString& path) {
  size_t separator = FindLastChar(path, '/');
#ifdef Q_OS_WIN
  const size_t backslash = FindLastChar(path, '\\');
  // Windows takes either separator, so the later one wins: in "C:/app\x.ini" they stand at 2 and
  // 6, and the name starts at 7.
  if (separator == CString::npos || (backslash != CString::npos && backslash > separator)) separator = backslash;
#endif
  return separator == CString::npos ? 0 : separator + 1;
}

}  // namespace

CString SettingsFilePath(const CString& besideProgram) {
  const size_t nameStart = NameStart(besideProgram);
  const CString folder = besideProgram.substr(0, nameStart);
  // A file already there is kept even in a read-only folder. A bare name has no folder part, so
  // "." is tested instead.
  if (FileExists(besideProgram) || FolderWritable(folder.empty() ? CString(".") : folder)) return besideProgram;
  const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  QDir().mkpath(configFolder);
  return FromNativePath(QDir(configFolder).filePath(ToNativePath(besideProgram.substr(nameStart))));
}

void SetFolderWritableCheckForTesting(FolderWritableCheck check) { WritableCheck() = std::move(check); }

}  // namespace platform
