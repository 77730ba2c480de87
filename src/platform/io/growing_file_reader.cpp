#include "platform/io/growing_file_reader.h"

#include "platform/io/native_path.h"

namespace platform {

namespace {

// Looking for line ends reads the file in pieces of this size.
constexpr int64_t kPiece = 1 << 20;

}  // namespace

GrowingFileReader::GrowingFileReader(const CString& path, int64_t offset)
    : m_file(ToNativePath(path)), m_offset(offset) {}

bool GrowingFileReader::Open() {
  return m_file.isOpen() || m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

// The size is asked anew each time: the writer is another process.
int64_t GrowingFileReader::End() {
  const int64_t size = m_file.size();
  return m_end ? std::min(*m_end, size) : size;
}

int64_t GrowingFileReader::Waiting() { return Open() ? std::max<int64_t>(0, End() - m_offset) : 0; }

std::string GrowingFileReader::Read(int64_t maxBytes) {
  if (!Open()) return std::string();
  const int64_t available = End() - m_offset;
  if (available <= 0 || !m_file.seek(m_offset)) return std::string();
  std::string bytes(static_cast<size_t>(std::min(available, maxBytes)), '\0');
  const int64_t got = m_file.read(bytes.data(), static_cast<int64_t>(bytes.size()));
  if (got <= 0) return std::string();
  bytes.resize(static_cast<size_t>(got));
  m_offset += got;
  return bytes;
}

// A line end as the last byte ends the last line and starts none.
int64_t GrowingFileReader::StartOfLastLines(int lines, int64_t mostBytes, bool& intoLine) {
  intoLine = false;
  if (!Open()) return m_offset;
  const int64_t end = End();
  const int64_t from = std::max(m_offset, end - mostBytes);
  int64_t found = 0, first = -1;
  ReadPieces(from, end - 1, true, [&](const std::string& piece, int64_t at) {
    for (size_t i = piece.size(); i-- > 0;) {
      if (piece[i] != '\n') continue;
      first = at + static_cast<int64_t>(i) + 1;
      if (++found == lines) return false;
    }
    return true;
  });
  if (found == lines) return first;
  if (from == m_offset) return m_offset;  // what is left holds fewer lines
  intoLine = first < 0;
  return intoLine ? from : first;
}

int64_t GrowingFileReader::LineEndsBefore(int64_t to) {
  int64_t count = 0;
  if (!Open()) return count;
  ReadPieces(m_offset, to, false, [&](const std::string& piece, int64_t) {
    count += std::count(piece.begin(), piece.end(), '\n');
    return true;
  });
  return count;
}

void GrowingFileReader::ReadPieces(int64_t from, int64_t to, bool lastFirst,
                                   const std::function<bool(const std::string&, int64_t)>& take) {
  std::string piece;
  for (int64_t left = to - from; left > 0;) {
    const int64_t size = std::min(left, kPiece);
    const int64_t at = lastFirst ? from + left - size : to - left;
    piece.resize(static_cast<size_t>(size));
    if (!m_file.seek(at) || m_file.read(piece.data(), size) != size || !take(piece, at)) return;
    left -= size;
  }
}

}  // namespace platform
