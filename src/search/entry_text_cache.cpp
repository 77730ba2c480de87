#include "search/entry_text_cache.h"

#include <mutex>

namespace zemta {

std::optional<QString> EntryTextCache::Find(const CString& path, const platform::FileVersion& version) const {
  const std::shared_lock lock(m_mutex);
  const auto found = m_texts.find(path);
  if (found == m_texts.end() || found->second.version != version) return std::nullopt;
  return found->second.text;
}

bool EntryTextCache::Holds(const CString& path) const {
  const std::shared_lock lock(m_mutex);
  return m_texts.contains(path);
}

void EntryTextCache::Store(const CString& path, const platform::FileVersion& version, const QString& text) {
  const std::lock_guard lock(m_mutex);
  m_texts.insert_or_assign(path, Text{version, text});
}

void EntryTextCache::Clear() {
  const std::lock_guard lock(m_mutex);
  m_texts.clear();
}

size_t EntryTextCache::MemoryBytes() const {
  const std::shared_lock lock(m_mutex);
  // Per entry: the map's node and bucket, the path's heap block, the text's
  // block with its header.
  constexpr size_t kNode = sizeof(std::pair<const CString, Text>) + 2 * sizeof(void*);
  constexpr size_t kTextHeader = 16;
  size_t bytes = m_texts.bucket_count() * sizeof(void*);
  for (const auto& [path, text] : m_texts) {
    // A path with a capacity of up to 15 is taken to sit inside the string object; a capacity of
    // 31 adds 32 bytes, terminator included.
    bytes += kNode + (path.capacity() > 15 ? path.capacity() + 1 : 0);
    bytes += kTextHeader + static_cast<size_t>(text.text.capacity() + 1) * sizeof(char16_t);
  }
  return bytes;
}

}  // namespace zemta
