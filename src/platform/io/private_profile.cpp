#include "platform/io/private_profile.h"

#include "platform/io/file_io.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <string_view>

namespace platform {

namespace {

// Where a key stands in the text of a profile file.
struct ProfileLocation {
  bool sectionFound = false;
  size_t sectionEnd = 0;  // just past the section's last non-blank line
  bool keyFound = false;
  size_t keyLineBegin = 0;
  size_t keyLineNext = 0;  // start of the line after the key's line
  std::string value;  // trimmed
};

// ASCII letters match regardless of case; a double-byte character matches only
// itself, so a trail byte in the A-Z range is never folded.
bool NamesMatch(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t pos = 0; pos < a.size();) {
    const size_t length = CharLength(a, pos);
    if (CharLength(b, pos) != length) return false;
    const std::string_view left = a.substr(pos, length);
    const std::string_view right = b.substr(pos, length);
    if (length == 1 ? !EqualsNoCase(left, right) : left != right) return false;
    pos += length;
  }
  return true;
}

// A header that never closes names no section, so its lines belong to none.
bool HeaderNames(std::string_view header, std::string_view section) {
  const size_t close = FindChar(header, ']');
  return close != std::string_view::npos && NamesMatch(Trim(header.substr(1, close - 1)), Trim(section));
}

// The first section of that name and the first line of that key in it.
ProfileLocation Locate(std::string_view text, std::string_view section, std::string_view key) {
  ProfileLocation location;
  bool inSection = false;
  for (size_t pos = 0; pos < text.size();) {
    const size_t lineEnd = std::min(text.find('\n', pos), text.size());
    const size_t next = std::min(lineEnd + 1, text.size());
    const std::string line = Trim(text.substr(pos, lineEnd - pos));
    if (!line.empty() && line[0] == '[') {
      if (inSection) break;
      inSection = HeaderNames(line, section);
      if (inSection) {
        location.sectionFound = true;
        location.sectionEnd = next;
      }
    } else if (inSection && !line.empty()) {
      location.sectionEnd = next;
      const size_t equals = FindChar(line, '=');
      if (equals != std::string_view::npos && NamesMatch(Trim(line.substr(0, equals)), Trim(key))) {
        location.keyFound = true;
        location.keyLineBegin = pos;
        location.keyLineNext = next;
        location.value = Trim(line.substr(equals + 1));
        return location;
      }
    }
    pos = next;
  }
  return location;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// A lone lead byte at the end would pair with the "=" or "]" written after it.
bool EndsInLeadByte(std::string_view text) {
  size_t last = 0;
  for (size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) last = pos;
  return !text.empty() && IsLeadByte(static_cast<unsigned char>(text[last])) && last + 1 == text.size();
}

// Names and values that could not be read back from one line are refused.
bool FitsOneLine(std::string_view section, std::string_view key, std::string_view value) {
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
  if (EndsInLeadByte(section) || EndsInLeadByte(key)) return false;
  const std::string name = Trim(key);
  return !name.empty() && name[0] != '[' && FindChar(name, '=') == std::string_view::npos &&
         FindChar(section, ']') == std::string_view::npos;
}

// A last line without its line break gets one before the new lines.
void InsertLines(std::string& text, size_t at, const std::string& lines) {
  if (at > 0 && text[at - 1] != '\n') {
    text.insert(at, "\r\n");
    at += 2;
  }
  text.insert(at, lines);
}

}  // namespace

CString ReadProfileString(const CString& path, const CString& section, const CString& key) {
  std::string text;
  if (!ReadWholeFile(path, text).ok()) return CString();
  const ProfileLocation location = Locate(text, section, key);
  return location.keyFound ? CutToLength(location.value, kProfileValueLimit) : CString();
}

bool WriteProfileString(const CString& path, const CString& section, const CString& key, const CString& value) {
  if (!FitsOneLine(section, key, value)) return false;
  std::string text;
  // Never replace a file that is there but could not be read, nor a pipe or device.
  if (const FileResult read = ReadWholeFile(path, text); !read.ok()) {
    if (read.error != FileErrorKind::NotFound) return false;
    text.clear();
  }
  const ProfileLocation location = Locate(text, section, key);
  const std::string line = key + "=" + value + "\r\n";
  if (location.keyFound) {
    text.replace(location.keyLineBegin, location.keyLineNext - location.keyLineBegin, line);
  } else if (location.sectionFound) {
    InsertLines(text, location.sectionEnd, line);
  } else {
    InsertLines(text, text.size(), "[" + section + "]\r\n" + line);
  }
  return WriteFileAtomic(path, text).ok();
}

}  // namespace platform
