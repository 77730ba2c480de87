#pragma once

#include "platform/text/cstring.h"

namespace platform {

// The full path of the running program (CP932).
CString ExecutablePath();

// Test seam: makes ExecutablePath() answer path (an empty path restores the real one).
void SetExecutablePathForTesting(const CString& path);

}  // namespace platform
