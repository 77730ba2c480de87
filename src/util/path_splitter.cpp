#include "util/path_splitter.h"

#include "platform/text/cp932.h"

#include <string_view>

namespace {

// The longest folder, name or extension kept (the run-time library's part buffers).
constexpr size_t kPartLimit = 255;

struct PathParts {
  CString drive;
  CString folder;
  CString name;
  CString extension;
};

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The run-time library's path split, walking whole CP932 characters.
PathParts Split(std::string_view path) {
  PathParts parts;
  if (path.size() >= 2 && platform::CharLength(path, 0) == 1 && path[1] == ':') {
    parts.drive = path.substr(0, 2);
    path.remove_prefix(2);
  }
  size_t nameStart = 0;
  size_t lastDot = std::string_view::npos;
  for (size_t pos = 0; pos < path.size(); pos += platform::CharLength(path, pos)) {
    if (IsSeparator(path[pos])) {
      nameStart = pos + 1;
      lastDot = std::string_view::npos;
    } else if (path[pos] == '.') {
      lastDot = pos;
    }
  }
  const size_t nameEnd = lastDot == std::string_view::npos ? path.size() : lastDot;
  parts.folder = platform::CutToLength(path.substr(0, nameStart), kPartLimit);
  parts.name = platform::CutToLength(path.substr(nameStart, nameEnd - nameStart), kPartLimit);
  parts.extension = platform::CutToLength(path.substr(nameEnd), kPartLimit);
  return parts;
}

}  // namespace

CString CPathSplitter::GetExtension(const CString& path) { return Split(path).extension; }

CString CPathSplitter::RemoveExtension(const CString& path) {
  const PathParts parts = Split(path);
  return parts.drive + parts.folder + parts.name;
}

CString CPathSplitter::RemoveDoubleQuotes(CString text) {
  platform::ReplaceAll(text, "\"", "");
  return text;
}

CString CPathSplitter::GetFileName(const CString& path) {
  const PathParts parts = Split(path);
  return parts.name + parts.extension;
}

CString CPathSplitter::GetDirectory(const CString& path) {
  const PathParts parts = Split(path);
  return parts.drive + parts.folder;
}
