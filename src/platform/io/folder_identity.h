#pragma once

#include "platform/text/cstring.h"

#include <compare>
#include <cstdint>
#include <optional>

namespace platform {

// What tells two names of one folder from two folders, at the cost of one
// look-up: the device and the file's number on it.
struct FolderIdentity {
  uint64_t device = 0;
  uint64_t file = 0;
  auto operator<=>(const FolderIdentity&) const = default;
};

// Nothing for a name that is no folder (none, a file).
std::optional<FolderIdentity> IdentityOfFolder(const CString& path);

}  // namespace platform
