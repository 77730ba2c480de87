#include "platform/io/text_mode.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::SplitLines;
using platform::TextModeDecode;
using platform::TextModeEncode;

TEST(TextModeTest, DecodeJoinsCrLfKeepsLoneCrAndStopsAt1A) {
  struct Case {
    std::string raw, text;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"a\r\nb", "a\nb"},
      {"x\r\r\n", "x\r\n"},
      {"a\rb\n", "a\rb\n"},
      {"a\r", "a\r"},
      {"\n\r\n", "\n\n"},
      {"ab\x1A" "cd\r\n", "ab"},
      {"ab\r\x1A\n", "ab\r"},
      {"\x95\x5C\r\n", "\x95\x5C\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextModeDecode(c.raw), c.text) << c.raw;
}

TEST(TextModeTest, EncodeTurnsEveryLfIntoCrLf) {
  EXPECT_EQ(TextModeEncode(""), "");
  EXPECT_EQ(TextModeEncode("a\nb"), "a\r\nb");
  // The editor's CR LF reaches the file as CR CR LF.
  EXPECT_EQ(TextModeEncode("a\r\nb\r\n"), "a\r\r\nb\r\r\n");
  EXPECT_EQ(TextModeEncode("\r"), "\r");
}

TEST(TextModeTest, SplitLinesEndsLinesAtLf) {
  EXPECT_EQ(SplitLines(""), std::vector<std::string>{});
  EXPECT_EQ(SplitLines("a"), std::vector<std::string>{"a"});
  EXPECT_EQ(SplitLines("a\n"), std::vector<std::string>{"a"});
  EXPECT_EQ(SplitLines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(SplitLines("\n"), std::vector<std::string>{""});
  EXPECT_EQ(SplitLines("a\rb\n"), std::vector<std::string>{"a\rb"});
}

TEST(TextModeTest, FixtureWithCrCrLfAnd1ADecodesToItsLines) {
  const std::string raw = testsupport::ReadFixture("text_mode_crcrlf_1a.txt");
  EXPECT_EQ(SplitLines(TextModeDecode(raw)), (std::vector<std::string>{"one\r", "two", "th\rree\r", "\x93\xFA\x8B\x4C"}));
}

}  // namespace
