#include "platform/text/cp932.h"

#include <algorithm>

namespace platform {

namespace {

// The character value _mbscmp compares: a byte, or (lead << 8 | trail).
unsigned CharValue(std::string_view text, size_t pos, size_t length) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (length == 1) return lead;
  return (static_cast<unsigned>(lead) << 8) | static_cast<unsigned char>(text[pos + 1]);
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

size_t FindChar(std::string_view text, char c, size_t from) {
  for (size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) {
    if (pos >= from && CharLength(text, pos) == 1 && text[pos] == c) return pos;
  }
  return std::string_view::npos;
}

size_t FindLastChar(std::string_view text, char c) {
  size_t found = std::string_view::npos;
  for (size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) {
    if (CharLength(text, pos) == 1 && text[pos] == c) found = pos;
  }
  return found;
}

namespace {

// Start of the character that holds byte pos. The byte before a run of
// lead-range bytes ends a character, and inside the run the bytes pair up, so
// the parity of the run decides.
size_t CharStartAt(std::string_view text, size_t pos) {
  size_t leads = 0;
  while (leads < pos && IsLeadByte(static_cast<unsigned char>(text[pos - 1 - leads]))) ++leads;
  return pos - leads % 2;
}

}  // namespace

int MbsCompare(std::string_view a, std::string_view b) {
  // Equal bytes are equal characters: compare from the first difference on.
  const size_t common = static_cast<size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
  size_t i = CharStartAt(a, common);
  size_t j = i;
  while (i < a.size() && j < b.size()) {
    const size_t lengthA = CharLength(a, i);
    const size_t lengthB = CharLength(b, j);
    const unsigned valueA = CharValue(a, i, lengthA);
    const unsigned valueB = CharValue(b, j, lengthB);
    if (valueA != valueB) return valueA < valueB ? -1 : 1;
    i += lengthA;
    j += lengthB;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Blanks are ASCII and a trail byte is at least 0x40, so trimming may go by bytes.
std::string TrimLeft(std::string_view text) {
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
  return std::string(first, text.end());
}

std::string TrimRight(std::string_view text) {
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank);
  return std::string(text.begin(), last.base());
}

std::string Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }

int ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return 0;
  std::string result;
  int count = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    if (text.compare(pos, from.size(), from) == 0) {
      result.append(to);
      pos += from.size();
      ++count;
    } else {
      const size_t length = CharLength(text, pos);
      result.append(text, pos, length);
      pos += length;
    }
  }
  text = std::move(result);
  return count;
}

// CR and LF are never trail bytes, so the bytes can be dropped one by one.
std::string JoinLines(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    if (c != '\r' && c != '\n') result.push_back(c);
  }
  return result;
}

std::string CutToLength(std::string_view text, size_t limit) {
  if (text.size() <= limit) return std::string(text);
  size_t end = 0;
  while (end < text.size() && end + CharLength(text, end) <= limit) end += CharLength(text, end);
  return std::string(text.substr(0, end));
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace platform
