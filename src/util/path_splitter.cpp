#include "util/path_splitter.h"

#include "platform/text/cp932.h"

#include <string_view>

namespace {

// The longest folder, name or extension kept (the run-time library's part buffers).
constexpr size_t kPartLimit = 255;

// Views into the split path; a part is cut to the limit when it is taken.
struct PathParts {
  std::string_view drive;
  std::string_view folder;
  std::string_view name;
  std::string_view extension;
};

CString Part(std::string_view part) { return platform::CutToLength(part, kPartLimit); }

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsAscii(std::string_view text) {
  unsigned char bits = 0;
  for (const char c : text) bits |= static_cast<unsigned char>(c);
  return bits < 0x80;
}

// Where the name starts (after the last separator) and its last dot (npos for none).
struct NameBounds {
  size_t start = 0;
  size_t lastDot = std::string_view::npos;
};

// Without lead bytes there are no trail bytes to step over: found by bytes.
NameBounds FindNameInAscii(std::string_view path) {
  NameBounds bounds;
  bounds.start = path.size();
  while (bounds.start > 0 && !IsSeparator(path[bounds.start - 1])) --bounds.start;
  const size_t dot = path.rfind('.');
  if (dot != std::string_view::npos && dot >= bounds.start) bounds.lastDot = dot;
  return bounds;
}

NameBounds FindNameInCp932(std::string_view path) {
  NameBounds bounds;
  for (size_t pos = 0; pos < path.size(); ++pos) {
    const char c = path[pos];
    if (platform::IsLeadByte(static_cast<unsigned char>(c))) {
      ++pos;  // its trail byte is neither a separator nor a dot
    } else if (IsSeparator(c)) {
      bounds.start = pos + 1;
      bounds.lastDot = std::string_view::npos;
    } else if (c == '.') {
      bounds.lastDot = pos;
    }
  }
  return bounds;
}

// The run-time library's path split, walking whole CP932 characters.
PathParts Split(std::string_view path) {
  PathParts parts;
  if (path.size() >= 2 && platform::CharLength(path, 0) == 1 && path[1] == ':') {
    parts.drive = path.substr(0, 2);
    path.remove_prefix(2);
  }
  const NameBounds bounds = IsAscii(path) ? FindNameInAscii(path) : FindNameInCp932(path);
  const size_t nameEnd = bounds.lastDot == std::string_view::npos ? path.size() : bounds.lastDot;
  parts.folder = path.substr(0, bounds.start);
  parts.name = path.substr(bounds.start, nameEnd - bounds.start);
  parts.extension = path.substr(nameEnd);
  return parts;
}

}  // namespace

CString CPathSplitter::GetExtension(const CString& path) { return Part(Split(path).extension); }

CString CPathSplitter::RemoveExtension(const CString& path) {
  const PathParts parts = Split(path);
  return CString(parts.drive) + Part(parts.folder) + Part(parts.name);
}

CString CPathSplitter::RemoveDoubleQuotes(CString text) {
  platform::ReplaceAll(text, "\"", "");
  return text;
}

CString CPathSplitter::GetFileName(const CString& path) {
  const PathParts parts = Split(path);
  // Name and extension stand together at the end of the path.
  if (parts.name.size() <= kPartLimit && parts.extension.size() <= kPartLimit)
    return CString(path.substr(path.size() - parts.name.size() - parts.extension.size()));
  return Part(parts.name) + Part(parts.extension);
}

CString CPathSplitter::GetDirectory(const CString& path) {
  const PathParts parts = Split(path);
  return CString(parts.drive) + Part(parts.folder);
}
