#pragma once

#include "platform/text/cstring.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

// The one conversion point between the system's CP932 paths and the operating
// system's file names.
namespace platform {

// "\" and "/" both separate; on Linux the result uses "/" and the name's
// characters are what the file system stores (UTF-8).
QString ToNativePath(const CString& path);

// A name found on disk back into CP932 with "\" separators on Windows and "/"
// elsewhere; a character CP932 cannot hold keeps its escaped form.
CString FromNativePath(const QString& path);

// The same conversions on the file system's own bytes (UTF-8 on Linux), for the
// calls that take a name as bytes: a name that is not valid UTF-8 survives here,
// where a QString could not hold it.
std::string ToNativeBytes(const CString& path);
CString FromNativeBytes(std::string_view bytes);

// The process's words as names of the file system, the program's name first:
// the bytes given on Linux, where a name need not be valid UTF-8 (a QString
// would lose such bytes), and the wide words on Windows.
std::vector<CString> ArgumentsAsNames(int argc, char** argv);
// The same words as text, the program's name first: decoded from the locale's
// encoding on Linux, the wide words on Windows (the ANSI code page holds few
// characters).
QStringList ArgumentWords(int argc, char** argv);

// A word for a child's command line: converted as a name is, separators left as
// they stand.
QString ToNativeArgument(const CString& text);

// The path made absolute against the current folder.
CString MakeAbsolute(const CString& path);

}  // namespace platform
