#pragma once

#include "platform/io/file_version.h"
#include "platform/text/cstring.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// Whole-file reads and writes on CP932 paths ("\" or "/" separators).
namespace platform {

// Why a file operation failed. The platform names the cause and no more: the
// application words it for the user.
enum class FileErrorKind {
  None,
  NotFound,         // no file of that name
  FolderNotFound,   // the folder the file would be written into is not there
  IsFolder,         // a folder stands where the file should be
  NotRegularFile,   // a pipe, a device or another thing that is no plain file
  AccessDenied,     // the system does not let this user have the file
  DiskFull,         // no room left for the bytes
  TooLarge,         // larger than the system, or the caller, takes
  NameNotWritable,  // the name cannot be spelled on this system
  NameTooLong,      // the name, or a folder's name on its path, is longer than the system takes
  ReadFailed,       // any other failure of a read
  WriteFailed,      // any other failure of a write
  ReplaceFailed,    // the new bytes are written but could not take the file's place
  RemoveFailed,     // any other failure of a removal
};

// The kind's name in the code ("DiskFull"), for logs and test output.
const char* FileErrorKindName(FileErrorKind kind);

// The platform's file error: raised where the system expects a file operation to
// raise (removing an entry file); the window layer shows it to the user.
class FileError : public std::runtime_error {
 public:
  // The detail is the caller's own account of the failure, already in the
  // user's words (UTF-8); without one the kind alone tells the user why.
  FileError(const CString& path, FileErrorKind kind, const std::string& detail = std::string());
  const CString& Path() const { return m_path; }
  FileErrorKind Kind() const { return m_kind; }
  const std::string& Detail() const { return m_detail; }

 private:
  CString m_path;
  FileErrorKind m_kind;
  std::string m_detail;
};

struct FileResult {
  FileErrorKind error = FileErrorKind::None;
  bool ok() const { return error == FileErrorKind::None; }
};

// Larger than any file Zemta reads whole is ever meant to be.
inline constexpr int64_t kWholeFileLimit = 16 << 20;

// Reads the whole file as bytes. Only a plain file is opened (a pipe would block,
// a device never end); one over the limit is TooLarge. version, when given,
// receives the file's version as it was opened (a change during the read makes
// a later VersionOf differ).
FileResult ReadWholeFile(const CString& path, std::string& bytes, int64_t limit = kWholeFileLimit,
                         FileVersion* version = nullptr);

// Replaces the file atomically: the bytes go to a temporary file in the
// target's folder, which then replaces the target. On any failure the old file
// stays whole and no temporary file is left. A symbolic link is written through
// to its target. written, when given, receives the version of the file this
// write made, taken from the file before it took the target's place (another
// program may replace it again at once; Windows takes it from the path after).
FileResult WriteFileAtomic(const CString& path, std::string_view bytes, FileVersion* written = nullptr);

// Creates an empty file when none is there; an existing file keeps its content.
FileResult CreateFileIfMissing(const CString& path);

// Removes the file: to the desktop's trash where there is one, else for good.
FileResult RemoveFile(const CString& path);

// The system can write a file under this name: on some systems a name read from
// the disk need not be one the file system's encoding can spell back.
bool NameIsWritable(const CString& path);
// What is wrong with the name itself (NameNotWritable, NameTooLong); None when the
// system takes it, whether or not the file is there.
FileErrorKind NameFault(const CString& path);

bool FileExists(const CString& path);
bool FolderExists(const CString& path);
// Its owner may not write the file; false when there is no file.
bool FileIsReadOnly(const CString& path);
// In bytes; -1 when there is no file.
int64_t FileSize(const CString& path);

// The step a test makes fail next (the failure seam of the readers and writers
// above); passing lets that many calls through the step first. It fails one
// whole write, every attempt a write that retries makes, or the given number of
// calls. A failed open is refused access, a failed write, flush or sync a full
// disk, a failed close or read a failure of its own.
enum class IoFault { None, Open, Write, Flush, Sync, Close, Replace, Read };
inline constexpr int kEveryAttempt = 0;
void InjectIoFault(IoFault fault, int passing = 0, int failures = kEveryAttempt);
// A test's step at the moment an atomic replace has taken the file's place,
// where another program may replace it in turn; none by default.
void SetAfterReplaceForTesting(std::function<void()> step);

}  // namespace platform
