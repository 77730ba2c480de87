#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Byte-level helpers for code page 932 text. A character is one byte, or a lead
// byte (0x81-0x9F, 0xE0-0xFC) and the byte after it; a trail byte 0x5C is never
// a backslash.
namespace platform {

// Inline: every walk over a name asks this for each byte.
inline bool IsLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// Length in bytes (1 or 2) of the character starting at pos; a lead byte at the
// very end counts as one byte.
inline size_t CharLength(std::string_view text, size_t pos) {
  return (pos + 1 < text.size() && IsLeadByte(static_cast<unsigned char>(text[pos]))) ? 2 : 1;
}

// Position of the first character equal to the single-byte character c at or
// after from, walking whole characters; npos when there is none.
size_t FindChar(std::string_view text, char c, size_t from = 0);

// Position of the last such character; npos when there is none.
size_t FindLastChar(std::string_view text, char c);

// Order of _mbscmp: character values compared, a double-byte character as
// (lead << 8 | trail); negative, 0 or positive.
int MbsCompare(std::string_view a, std::string_view b);

struct MbsLess {
  bool operator()(const std::string& a, const std::string& b) const { return MbsCompare(a, b) < 0; }
};

// Space, TAB, CR, LF, VT, FF.
bool IsBlank(char c);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
std::string Trim(std::string_view text);

// Replaces every occurrence of from (not empty), left to right; returns the count.
int ReplaceAll(std::string& text, std::string_view from, std::string_view to);

// Removes every CR and LF, joining the lines into one.
std::string JoinLines(std::string_view text);

// The longest start of text that fits in limit bytes without splitting a
// double-byte character.
std::string CutToLength(std::string_view text, size_t limit);

// Compares two ASCII texts ignoring the case of A-Z.
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace platform
