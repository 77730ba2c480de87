#pragma once

#include "platform/text/cstring.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Whole-file reads and writes on CP932 paths ("\" or "/" separators).
namespace platform {

// The platform's file error: raised where the system expects a file operation to
// raise (removing an entry file); the window layer shows its message.
class FileError : public std::runtime_error {
 public:
  FileError(const CString& path, const std::string& reason)
      : std::runtime_error(reason), m_path(path) {}
  const CString& Path() const { return m_path; }

 private:
  CString m_path;
};

struct FileResult {
  bool ok = false;
  std::string error;  // a readable reason when !ok (UTF-8)
};

// Reads the whole file as bytes.
FileResult ReadWholeFile(const CString& path, std::string& bytes);

// Replaces the file atomically: the bytes go to a temporary file in the
// target's folder, which then replaces the target. On any failure the old file
// stays whole and no temporary file is left. A symbolic link is written through
// to its target.
FileResult WriteFileAtomic(const CString& path, std::string_view bytes);

// Creates an empty file when none is there; an existing file keeps its content.
FileResult CreateFileIfMissing(const CString& path);

// Removes the file: to the desktop's trash where there is one, else for good.
FileResult RemoveFile(const CString& path);

bool FileExists(const CString& path);
bool FolderExists(const CString& path);
// Its owner may not write the file; false when there is no file.
bool FileIsReadOnly(const CString& path);
// In bytes; -1 when there is no file.
int64_t FileSize(const CString& path);

// The step a test makes fail next, once (the failure seam of the writers above);
// passing lets that many writes through the step first.
enum class IoFault { None, Open, Write, Flush, Replace };
void InjectIoFault(IoFault fault, int passing = 0);

}  // namespace platform
