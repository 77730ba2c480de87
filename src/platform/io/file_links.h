#pragma once

#include "platform/text/cstring.h"

// Links that stand for another file: symbolic links, and on Windows the shell's
// shortcut files.
namespace platform {

// The absolute path the link points to; false when path is no link.
bool ReadFileLink(const CString& path, CString& target);

// Makes path a link to target. An existing link there is replaced; any other
// file or folder there is left alone and the call fails.
bool MakeFileLink(const CString& path, const CString& target);

}  // namespace platform
