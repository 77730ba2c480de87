#pragma once

#include "platform/text/cstring.h"

#include <cstdint>
#include <memory>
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

  // How the file now differs from this stamp. The bytes are read and compared
  // whenever the size is the same, whatever the modification time says.
  Difference Against(const CString& path) const;
  // The hash of the file's bytes as stamped (hexadecimal), made when first
  // asked; "" when there was no file or it could not be read.
  const std::string& Hash() const;

  // The hash a stamp takes of a file's bytes: BLAKE2b-256, which Qt computes
  // several times faster than SHA-256, since every entry opened or saved is hashed.
  static std::string HashOf(std::string_view bytes);

 private:
  // A file of that version; no bytes for one that could not be read.
  FileStamp(const FileVersion& version, std::shared_ptr<const std::string> bytes);

  bool m_exists = false;
  int64_t m_size = 0;
  // The bytes as stamped, shared by the stamp's copies: comparing them is far
  // cheaper than hashing the file again before every save.
  std::shared_ptr<const std::string> m_bytes;
  mutable std::string m_hash;
};

}  // namespace platform
