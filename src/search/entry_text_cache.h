#pragma once

#include "platform/io/file_version.h"
#include "platform/text/cstring.h"

#include <QString>

#include <cstddef>
#include <shared_mutex>
#include <optional>
#include <unordered_map>

namespace zemta {

// The decoded texts of entry files, each kept with the size and modification
// time its file had when read: a later search of a file still the same takes
// the text from here instead of reading and decoding it again. Safe to use from
// several threads.
class EntryTextCache {
 public:
  // The text read of the file when it was at this version; nothing when the
  // file was not read at this version.
  std::optional<QString> Find(const CString& path, const platform::FileVersion& version) const;
  // Some text of the file is here, of whichever version.
  bool Holds(const CString& path) const;
  void Store(const CString& path, const platform::FileVersion& version, const QString& text);
  void Clear();
  // The memory the texts and their keys take, in bytes.
  size_t MemoryBytes() const;

 private:
  struct Text {
    platform::FileVersion version;
    QString text;
  };

  // Readers of a search look up texts side by side.
  mutable std::shared_mutex m_mutex;
  std::unordered_map<CString, Text> m_texts;
};

}  // namespace zemta
