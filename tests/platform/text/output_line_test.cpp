#include "platform/text/output_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DecodeOutputLine, Utf8WhenValidElseCp932WithEveryOtherByteEscaped) {
  const struct {
    std::string bytes;
    const char* shown;
  } cases[] = {
      {"plain ascii", "plain ascii"},
      {"\xE6\x97\xA5\xE8\xA8\x98", "日記"},
      {"\x93\xFA\x8B\x4C", "日記"},
      {"\xB6\xC5", "ｶﾅ"},
      {"\x82", "\\x82"},  // a lead byte with nothing after it
      {"a\xFF"
       "b\x93\xFA",
       "a\\xFFb日"},  // neither UTF-8 nor CP932, beside CP932
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::DecodeOutputLine(c.bytes), QString::fromUtf8(c.shown)) << c.bytes;
  }
}

}  // namespace
