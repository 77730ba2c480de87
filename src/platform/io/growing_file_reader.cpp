#include "platform/io/growing_file_reader.h"

#include "platform/io/native_path.h"

namespace platform {

GrowingFileReader::GrowingFileReader(const CString& path, int64_t offset)
    : m_file(ToNativePath(path)), m_offset(offset) {}

std::string GrowingFileReader::Read(int64_t maxBytes) {
  if (!m_file.isOpen() && !m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::string();
  // The size is asked anew each time: the writer is another process.
  const int64_t available = m_file.size() - m_offset;
  if (available <= 0 || !m_file.seek(m_offset)) return std::string();
  std::string bytes(static_cast<size_t>(std::min(available, maxBytes)), '\0');
  const int64_t got = m_file.read(bytes.data(), static_cast<int64_t>(bytes.size()));
  if (got <= 0) return std::string();
  bytes.resize(static_cast<size_t>(got));
  m_offset += got;
  return bytes;
}

}  // namespace platform
