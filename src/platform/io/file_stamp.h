#pragma once

#include "platform/text/cstring.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct FileVersion;

// What a file was when a program last read or wrote it (its size and a hash of
// its bytes; or that there was none), to tell later whether someone else has
// changed it since.
class FileStamp {
 public:
  enum class Difference { None, Changed, Removed };

  // No file.
  FileStamp() = default;

  // The file as it is now; a name that is no regular file stamps its absence.
  static FileStamp Take(const CString& path);
  // The file of that version with those bytes, as the caller just read or wrote
  // it: no second read.
  static FileStamp Of(const FileVersion& version, std::string_view bytes);

  // How the file now differs from this stamp. The bytes are read (and hashed)
  // whenever the size is the same, whatever the modification time says.
  Difference Against(const CString& path) const;
  // The hash of the file's bytes as stamped (hexadecimal); "" when there was no
  // file or it could not be read.
  const std::string& Hash() const;

  // The hash a stamp takes of a file's bytes: BLAKE2b-256, which Qt computes
  // several times faster than SHA-256, since every entry opened or saved is hashed.
  static std::string HashOf(std::string_view bytes);

 private:
  // A file of that version; an empty hash for one that could not be read.
  FileStamp(const FileVersion& version, std::string hash);

  bool m_exists = false;
  int64_t m_size = 0;
  std::string m_hash;
};

}  // namespace platform
