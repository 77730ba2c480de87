#include "platform/io/growing_file_reader.h"

#include "platform/io/native_path.h"

namespace platform {

namespace {

// Looking back for line ends reads the file in pieces of this size.
constexpr int64_t kBackwardPiece = 1 << 20;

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

GrowingFileReader::Skip GrowingFileReader::SkipToLastLines(int lines, int64_t mostBytes) {
  if (Waiting() <= mostBytes) return Skip::None;
  const int64_t end = End();
  const int64_t from = end - mostBytes;
  int64_t lastFound = -1;
  if (const std::optional<int64_t> start = LineStartBefore(end, lines, from, lastFound)) {
    m_offset = *start;
    return Skip::ToLineStart;
  }
  m_offset = lastFound >= 0 ? lastFound : from;
  return lastFound >= 0 ? Skip::ToLineStart : Skip::IntoLine;
}

// A line end as the last byte ends the last line and starts none.
std::optional<int64_t> GrowingFileReader::LineStartBefore(int64_t end, int lines, int64_t from, int64_t& lastFound) {
  int found = 0;
  std::string piece;
  for (int64_t pieceEnd = end - 1; pieceEnd > from;) {
    const int64_t pieceStart = std::max(from, pieceEnd - kBackwardPiece);
    piece.resize(static_cast<size_t>(pieceEnd - pieceStart));
    if (!m_file.seek(pieceStart) || m_file.read(piece.data(), static_cast<int64_t>(piece.size())) !=
                                        static_cast<int64_t>(piece.size()))
      return std::nullopt;
    for (size_t i = piece.size(); i-- > 0;) {
      if (piece[i] != '\n') continue;
      lastFound = pieceStart + static_cast<int64_t>(i) + 1;
      if (++found == lines) return lastFound;
    }
    pieceEnd = pieceStart;
  }
  return std::nullopt;
}

}  // namespace platform
