#pragma once

#include "platform/text/cstring.h"

namespace platform {

enum class StandardFolder { Desktop, Documents, Music, Pictures, Videos, Home, AppData, LocalAppData, Fonts, Temp };

// The folder's path (CP932) when the system has one and it exists; nothing is
// created. "" otherwise.
CString StandardFolderPath(StandardFolder folder);

}  // namespace platform
