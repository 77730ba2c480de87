#pragma once

#include "platform/prompt/window_handle.h"
#include "platform/text/cstring.h"

namespace platform {

// The folder browser of the prompts, modal to owner, under the given title
// (UTF-8), showing startFolder (CP932; "" for the browser's own choice) first;
// the chosen folder as a CP932 path, "" when the user cancels.
CString BrowseForFolderPath(WindowHandle owner, const char* title, const CString& startFolder);

}  // namespace platform
