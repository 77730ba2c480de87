#pragma once

#include "platform/text/cstring.h"

#include <cstdint>
#include <optional>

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

}  // namespace platform
