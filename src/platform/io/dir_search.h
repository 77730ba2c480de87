#pragma once

#include "platform/text/cstring.h"

#include <vector>

namespace platform {

struct FoundItem {
  CString name;      // the item's name
  CString fullPath;  // the folder made absolute, a separator, the name
  bool isFolder = false;
};

// The items of folder whose names match pattern ("*.diary": "*" and "?"
// wildcards, case-insensitive), "." and ".." skipped, in ascending name order.
// Returns false, with nothing found, when the folder is missing or nothing matches.
bool SearchFolder(const CString& folder, const CString& pattern, std::vector<FoundItem>& found);

}  // namespace platform
