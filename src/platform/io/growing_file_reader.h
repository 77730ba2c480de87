#pragma once

#include "platform/text/cstring.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Reads a file that another process is still writing, from a given offset on,
// in slices of a bounded size: what was read is never read again.
class GrowingFileReader {
 public:
  GrowingFileReader(const CString& path, int64_t offset);

  // Up to maxBytes of what was added since the last read, never beyond the
  // end once one was set; "" when nothing was (also while the file cannot be opened).
  std::string Read(int64_t maxBytes);
  int64_t Offset() const { return m_offset; }
  // The writer is done: what the file holds beyond size is not to be read.
  void EndAt(int64_t size) { m_end = size; }
  // How many bytes are there to read now.
  int64_t Waiting();

  // Where the last `lines` lines before the end begin, looking back at most
  // mostBytes and never before the offset; when fewer begin there, the first of
  // them, and when none does, mostBytes before the end with intoLine set.
  int64_t StartOfLastLines(int lines, int64_t mostBytes, bool& intoLine);
  // How many line ends there are from the offset to `to`.
  int64_t LineEndsBefore(int64_t to);
  // Goes on from there; what comes before is never read.
  void SkipTo(int64_t offset) { m_offset = std::max(m_offset, offset); }

 private:
  bool Open();
  int64_t End();
  // The file's bytes from..to in pieces of a bounded size, the last or the
  // first first; each goes to take with its offset, until take returns false
  // (or a read fails).
  void ReadPieces(int64_t from, int64_t to, bool lastFirst,
                  const std::function<bool(const std::string&, int64_t)>& take);

  QFile m_file;
  int64_t m_offset;
  std::optional<int64_t> m_end;
};

}  // namespace platform
