#pragma once

#include "platform/text/cstring.h"

#include <QtGlobal>

#include <cstdint>
#include <optional>

#ifndef Q_OS_WIN
struct stat;
#endif

namespace platform {

// A regular file's size and modification time, read without opening it: what
// tells that a file is no longer the one read before, short of its bytes.
struct FileVersion {
  int64_t size = 0;
  int64_t modified = 0;  // in the system's own clock ticks
  bool operator==(const FileVersion&) const = default;
};

// Nothing for a name that is no regular file (none, a folder, a pipe).
std::optional<FileVersion> VersionOf(const CString& path);

#ifdef Q_OS_WIN
// The version of an open file, as VersionOf takes it.
std::optional<FileVersion> VersionOfHandle(void* handle);
#else
// The version in a stat of the file, as VersionOf takes it.
FileVersion VersionOfStat(const struct stat& info);
#endif

}  // namespace platform
