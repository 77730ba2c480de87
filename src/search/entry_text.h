#pragma once

#include "platform/io/file_io.h"
#include "platform/text/cstring.h"

#include <QString>

#include <cstdint>
#include <string>

// An entry file's text as the editor shows it, for the editor and for the search
// alike, so that a search finds what the user will see.
namespace entry_text {

// A day's entry is a few pages: a file this large is something else, and the
// editor would stall on it and hold gigabytes.
inline constexpr int64_t kLargestEntry = 16 << 20;

// The entry's text in the editor's form: every line with its CR and LF bytes
// removed, each followed by one editor line break (the last line too, when the
// file does not end with one); nothing from the first 0x1A on.
std::string EditorBytes(const std::string& fileBytes);

// Reads the plain file, never larger than kLargestEntry, and decodes it as the
// editor does (bytes that are not CP932 become their escapes, never an error);
// version, when given, receives the file's as it was read.
platform::FileResult ReadEditorText(const CString& path, QString& text, platform::FileVersion* version = nullptr);

}  // namespace entry_text
