#include "platform/text/display_width.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayWidthTest, WideAndFullWidthCharactersTakeTwoColumns) {
  struct Case {
    const char* text;
    int width;
  };
  const Case cases[] = {
      {"", 0},
      {"--version", 9},
      {"ファイル", 8},
      {"日記ファイル。", 14},
      {"ｶﾅ", 2},           // half-width katakana
      {"ＡＢ", 4},         // full-width letters
      {"한글", 4},         // Hangul syllables
      {"\xF0\xA0\x80\x8B", 2},  // an ideograph beyond the first plane (U+2000B)
      {"é-", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(platform::DisplayWidth(QString::fromUtf8(c.text)), c.width);
  }
}

}  // namespace
