#pragma once

#include "platform/text/cstring.h"

#include <QString>

// The one conversion point between the system's CP932 paths and the operating
// system's file names.
namespace platform {

// "\" and "/" both separate; on Linux the result uses "/" and the name's
// characters are what the file system stores (UTF-8).
QString ToNativePath(const CString& path);

// A name found on disk back into CP932 with "\" separators on Windows and "/"
// elsewhere; a character CP932 cannot hold keeps its escaped form.
CString FromNativePath(const QString& path);

// The path made absolute against the current folder.
CString MakeAbsolute(const CString& path);

}  // namespace platform
