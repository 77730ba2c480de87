#pragma once

#include "platform/text/cstring.h"

#include <cstddef>

// INI files in the on-disk form Zemta's own settings file has always had: CR LF lines,
// "[Section]" headers, "key=value" lines. Section and key match regardless of
// ASCII case; blanks around keys and values are ignored on reading.
namespace platform {

// The longest value a read gives back; a longer one is cut on a character boundary.
inline constexpr size_t kProfileValueLimit = 259;

// The value, cut to the limit; "" for a missing file, section or key.
// Reading never creates the file.
CString ReadProfileString(const CString& path, const CString& section, const CString& key);

// Replaces the key's value in place, or appends the key at the end of its
// section, or appends the section at the end of the file; creates the file.
// The file is replaced atomically. false when it could not be written, or when
// the names or the value would not read back from one line (a line break, an
// empty key, "=" in the key or "[" at its start, "]" in the section, a name
// ending in a lone lead byte).
bool WriteProfileString(const CString& path, const CString& section, const CString& key, const CString& value);

}  // namespace platform
