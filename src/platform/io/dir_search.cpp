#include "platform/io/dir_search.h"

#include "platform/io/native_path.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#ifdef Q_OS_WIN
#include <QDir>
#else
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace platform {

namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameChar(std::string_view a, size_t i, size_t lengthA, std::string_view b, size_t j, size_t lengthB) {
  if (lengthA != lengthB) return false;
  if (lengthA == 1) return AsciiLower(a[i]) == AsciiLower(b[j]);
  return a.compare(i, 2, b, j, 2) == 0;
}

// Neither wildcard is ever a trail byte, so they are found by bytes.
bool IsWildcard(char c) { return c == '*' || c == '?'; }

// Texts of one size, starting on character boundaries: the same characters.
bool SameText(std::string_view a, std::string_view b) {
  for (size_t i = 0; i < a.size();) {
    const size_t length = CharLength(a, i);
    if (!SameChar(a, i, length, b, i, CharLength(b, i))) return false;
    i += length;
  }
  return true;
}

// "*" and then no wildcard, as "*.diary": the tail can only stand at the end of
// the name, on a character boundary, so the star needs no retries.
bool MatchesStarTail(std::string_view name, std::string_view tail) {
  if (name.size() < tail.size()) return false;
  const size_t start = name.size() - tail.size();
  size_t pos = 0;
  while (pos < start) pos += CharLength(name, pos);
  return pos == start && SameText(name.substr(start), tail);
}

// "*" and "?" over whole CP932 characters, ignoring the case of A-Z. A star
// remembers where it stood, so a failed match retries one character further.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
  if (!pattern.empty() && pattern[0] == '*' && std::none_of(pattern.begin() + 1, pattern.end(), IsWildcard))
    return MatchesStarTail(name, pattern.substr(1));
  size_t n = 0;
  size_t p = 0;
  size_t starPattern = std::string_view::npos;
  size_t starName = 0;
  while (n < name.size()) {
    const size_t lengthN = CharLength(name, n);
    if (p < pattern.size() && pattern[p] == '*') {
      starPattern = ++p;
      starName = n;
      continue;
    }
    if (p < pattern.size()) {
      const size_t lengthP = CharLength(pattern, p);
      if ((lengthP == 1 && pattern[p] == '?') || SameChar(name, n, lengthN, pattern, p, lengthP)) {
        n += lengthN;
        p += lengthP;
        continue;
      }
    }
    if (starPattern == std::string_view::npos) return false;
    starName += CharLength(name, starName);
    n = starName;
    p = starPattern;
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// A matching item as the folder lists it: the name and the kind, not yet the
// full path, so that the list that grows while the folder is read stays small.
struct ListedItem {
  CString name;
  bool isFolder = false;
};

struct SortKey {
  std::string_view name;
  uint64_t bytePrefix;  // the first eight bytes, missing ones as 0
  bool doubleByte;      // the name holds a lead byte
  size_t index;         // of the item
};

bool HasLeadByte(std::string_view name) {
  return std::any_of(name.begin(), name.end(), [](char c) { return IsLeadByte(static_cast<unsigned char>(c)); });
}

uint64_t BytePrefix(std::string_view name) {
  uint64_t prefix = 0;
  for (size_t i = 0; i < sizeof prefix; ++i) prefix = prefix << 8 | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
  return prefix;
}

SortKey MakeSortKey(std::string_view name, size_t index) { return {name, BytePrefix(name), HasLeadByte(name), index}; }

// Without double-byte characters the character order is the byte order, which
// the first eight bytes mostly decide: entry names differ there.
bool KeyLess(const SortKey& a, const SortKey& b) {
  if (a.doubleByte || b.doubleByte) return MbsCompare(a.name, b.name) < 0;
  if (a.bytePrefix != b.bytePrefix) return a.bytePrefix < b.bytePrefix;
  return a.name < b.name;
}

// The folder with one separator at its end, ready for a name.
CString FolderPrefix(const CString& folder) {
#ifdef Q_OS_WIN
  const char separator = '\\';
#else
  const char separator = '/';
#endif
  if (!folder.empty() && FindLastChar(folder, separator) == folder.size() - 1) return folder;
  return folder + separator;
}

// The items of the folder whose names match, in the file system's order and
// without their full paths; false when the folder cannot be read.
#ifdef Q_OS_WIN

bool ListMatching(const CString& folder, const CString& pattern, std::vector<ListedItem>& items) {
  const QDir dir(ToNativePath(folder.empty() ? CString(".") : folder));
  if (!dir.exists()) return false;
  const auto entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  for (const QFileInfo& entry : entries) {
    CString name = FromNativePath(entry.fileName());
    if (MatchesPattern(name, pattern)) items.push_back({std::move(name), entry.isDir()});
  }
  return true;
}

#else

bool IsFolderEntry(const dirent& entry, const std::string& nativeFolder) {
  if (entry.d_type == DT_DIR) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  // Only links and file systems that do not tell the kind cost a stat.
  struct stat info {};
  const std::string path = nativeFolder + "/" + entry.d_name;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool ListMatching(const CString& folder, const CString& pattern, std::vector<ListedItem>& items) {
  const std::string nativeFolder = ToNativeBytes(folder.empty() ? CString(".") : folder);
  DIR* dir = ::opendir(nativeFolder.c_str());
  if (dir == nullptr) return false;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view native = entry->d_name;
    if (native == "." || native == "..") continue;
    CString name = FromNativeBytes(native);
    if (MatchesPattern(name, pattern)) items.push_back({std::move(name), IsFolderEntry(*entry, nativeFolder)});
  }
  ::closedir(dir);
  return true;
}

#endif

}  // namespace

bool SearchFolder(const CString& folder, const CString& pattern, std::vector<FoundItem>& found) {
  found.clear();
  std::vector<ListedItem> items;
  if (!ListMatching(folder, pattern, items)) return false;
  // Sorted by key, which moves far less than the items themselves.
  std::vector<SortKey> keys;
  keys.reserve(items.size());
  for (size_t index = 0; index < items.size(); ++index) keys.push_back(MakeSortKey(items[index].name, index));
  std::sort(keys.begin(), keys.end(), KeyLess);
  const CString prefix = FolderPrefix(MakeAbsolute(folder));
  found.reserve(items.size());
  for (const SortKey& key : keys) {
    ListedItem& item = items[key.index];
    CString fullPath = prefix + item.name;
    found.push_back({std::move(item.name), std::move(fullPath), item.isFolder});
  }
  return !found.empty();
}

}  // namespace platform
