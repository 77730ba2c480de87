#pragma once

#include "platform/text/cstring.h"

#include <functional>

namespace platform {

// Where a settings file of the program's own lives (CP932): besideProgram (the
// file's path in the executable's folder) when that file is there or its
// folder can be written, as for a copy run from its build or an unpacked
// folder; else the file of that name in the per-user configuration folder,
// which is made when missing (an installed copy in a system folder).
CString SettingsFilePath(const CString& besideProgram);

// Test seam: answers whether the folder (CP932) can be written, in place of
// the system; nullptr restores the system's answer.
using FolderWritableCheck = std::function<bool(const CString& folder)>;
void SetFolderWritableCheckForTesting(FolderWritableCheck check);

}  // namespace platform
