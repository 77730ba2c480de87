#include "platform/text/display_width.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <iterator>

namespace platform {

namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// The blocks of wide and full-width characters, in ascending order. Half-width
// katakana (U+FF61 to U+FF9F) lie between two of them and take one column.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x2329, 0x232A},   {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},
    {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F},
    {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

bool IsWide(char32_t character) {
  const auto after = std::upper_bound(std::begin(kWide), std::end(kWide), character,
                                      [](char32_t c, const Range& range) { return c < range.first; });
  return after != std::begin(kWide) && character <= std::prev(after)->last;
}

}  // namespace

int DisplayWidth(const QString& text) {
  int width = 0;
  for (const uint character : QStringView(text).toUcs4()) width += IsWide(char32_t{character}) ? 2 : 1;
  return width;
}

}  // namespace platform
