#pragma once

#include "platform/text/cstring.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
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

  // Where skipping to the last lines leaves the reader.
  enum class Skip { None, ToLineStart, IntoLine };
  // When more than mostBytes are waiting, moves on to where the last `lines`
  // lines begin, looking back at most mostBytes from the end; to the first line
  // start found when fewer begin there, and into the line when none does.
  Skip SkipToLastLines(int lines, int64_t mostBytes);

 private:
  bool Open();
  int64_t End();
  // The offset after the `lines`-th line end before end, looking back no
  // further than from; nothing when fewer are there.
  std::optional<int64_t> LineStartBefore(int64_t end, int lines, int64_t from, int64_t& lastFound);

  QFile m_file;
  int64_t m_offset;
  std::optional<int64_t> m_end;
};

}  // namespace platform
