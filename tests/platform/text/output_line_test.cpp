#include "platform/text/output_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DecodeOutputLine, Utf8UnlessCp932ReadsMoreWithOnlyTheUnreadableBytesEscaped) {
  const struct {
    std::string bytes;
    const char* shown;
    bool goesOn = false;
  } cases[] = {
      {"plain ascii", "plain ascii"},
      {"\xE6\x97\xA5\xE8\xA8\x98", "日記"},
      {"\x93\xFA\x8B\x4C", "日記"},
      {"\xB6\xC5", "ｶﾅ"},
      {"\xC3\xBD\xC4", "ﾃｽﾄ"},  // its first two bytes read as UTF-8 too, the third does not
      {"\x82", "\\x82"},          // a lead byte with nothing after it
      {"a\xFF"
       "b\x93\xFA",
       "a\\xFFb日"},  // neither UTF-8 nor CP932, beside CP932
      // One byte that UTF-8 cannot read leaves the rest of a UTF-8 line as it is.
      {"\xE6\x97\xA5\xE8\xA8\x98 \xFF ok", "日記 \\xFF ok"},
      {"\xE6\x97\xA5\xE8\xA8 \xE6\x97\xA5", "日\\xE8\\xA8 日"},  // a character cut short
      {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xED\xA0\x80", "日本語\\xED\\xA0\\x80"},  // a surrogate is no character
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"\xF3\xB0\x81\x81 \xFF", "\xF3\xB0\x81\x81 \\xFF"},  // a character of its own, whatever CP932's decoder uses it for
      // What a text view would take as a line break stays in its line.
      {"a\xE2\x80\xA9z", "a\\u2029z"},
      {"a\xE2\x80\xA8z", "a\\u2028z"},
      {"a\xEF\xB7\x90z", "a\\uFDD0z"},
      {"a\rz\n", "a\\x0Dz\\x0A"},
      {"", ""},
      // A line that goes on: the character cut at the end waits for the rest.
      {"\xE3\x81\x82\xE3\x81\x82\xE3\x81", "ああ", true},
      {"\xE3\x81\x82\xE3\x81\x82\xE3", "ああ", true},
      {"\x93\xFA\x8B\x4C\x93", "日記", true},
      {"ab\xFF", "ab\\xFF", true},  // not the start of a character
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::DecodeOutputLine(c.bytes, c.goesOn), QString::fromUtf8(c.shown)) << c.bytes;
  }
}

}  // namespace
