#pragma once

#include "platform/text/cstring.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <string>

namespace platform {

// Reads a file that another process is still writing, from a given offset on,
// in slices of a bounded size: what was read is never read again.
class GrowingFileReader {
 public:
  GrowingFileReader(const CString& path, int64_t offset);

  // Up to maxBytes of what was added since the last read; "" when nothing was
  // (also while the file cannot be opened).
  std::string Read(int64_t maxBytes);
  int64_t Offset() const { return m_offset; }

 private:
  QFile m_file;
  int64_t m_offset;
};

}  // namespace platform
