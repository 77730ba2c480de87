#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using platform::CharLength;
using platform::FindChar;
using platform::FindLastChar;
using platform::MbsCompare;

// "表" and "ソ" are double-byte characters whose trail byte is 0x5C.
const std::string kHyou = "\x95\x5C";
const std::string kSo = "\x83\x5C";

TEST(Cp932Test, LeadBytesAreTheTwoRanges) {
  for (int byte = 0; byte < 256; ++byte) {
    const bool expected = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    EXPECT_EQ(platform::IsLeadByte(static_cast<unsigned char>(byte)), expected) << byte;
  }
}

TEST(Cp932Test, CharLengthCountsALoneLeadByteAtTheEndAsOne) {
  EXPECT_EQ(CharLength("a", 0), 1u);
  EXPECT_EQ(CharLength(kHyou, 0), 2u);
  EXPECT_EQ(CharLength("\xB1", 0), 1u);  // half-width katakana
  EXPECT_EQ(CharLength("a\x95", 1), 1u);
}

TEST(Cp932Test, FindCharNeverTakesATrailByteForTheCharacter) {
  const std::string text = "C:" + kHyou + "\\" + kSo + "\\x";
  EXPECT_EQ(FindChar(kHyou + kSo, '\\'), std::string::npos);
  EXPECT_EQ(FindChar(text, '\\'), 4u);
  EXPECT_EQ(FindChar(text, '\\', 5), 7u);
  EXPECT_EQ(FindLastChar(text, '\\'), 7u);
  EXPECT_EQ(FindLastChar(kHyou, '\\'), std::string::npos);
  EXPECT_EQ(FindLastChar("", '\\'), std::string::npos);
}

TEST(Cp932Test, MbsCompareOrdersByCharacterValue) {
  struct Case {
    std::string a, b;
    int sign;
  };
  const std::vector<Case> cases = {
      {"abc", "abc", 0},
      {"abc", "abd", -1},
      {"ab", "abc", -1},
      {"", "a", -1},
      // A half-width katakana byte (0xB1) is less than any double-byte value
      // (0x8140...), though its raw byte is greater than the lead byte 0x81.
      {"\xB1", "\x81\x40", -1},
      {"x\xDF", "x\x88\x9F", -1},
      {"\x88\x9F", "\x88\xA0", -1},
      {"\x9F\xFC", "\xE0\x40", -1},
      {kHyou + "a", kHyou + "b", -1},
      // Texts that agree up to the trail byte of a character.
      {"\x88\x9F\x88\x9F", "\x88\x9F\x88\xA0", -1},
      {"\x88\x88\x40", "\x88\x88\xB1", -1},
      {"\x88\x88\xB1", "\x88\x88\x81\x40", -1},
      {"a\x88\x88\x88\x40", "a\x88\x88\x88\xB1", -1},
      // A lone lead byte at the end against the same byte leading a character.
      {"x\x88", "x\x88\x9F", -1},
      {"x\x88", "x\x88", 0},
  };
  for (const Case& c : cases) {
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    EXPECT_EQ(sign(MbsCompare(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
    EXPECT_EQ(sign(MbsCompare(c.b, c.a)), -c.sign) << c.b << " vs " << c.a;
  }
}

TEST(Cp932Test, MbsLessSortsNamesAsTheSystemDoes) {
  std::vector<std::string> names = {"\x81\x40.diary", "b.diary", "\xB1.diary", "A.diary", "20020916.diary"};
  std::sort(names.begin(), names.end(), platform::MbsLess());
  const std::vector<std::string> expected = {"20020916.diary", "A.diary", "b.diary", "\xB1.diary", "\x81\x40.diary"};
  EXPECT_EQ(names, expected);
}

TEST(Cp932Test, TrimsRemoveTheSixBlanksOnly) {
  const std::string blanks = " \t\r\n\v\f";
  EXPECT_EQ(platform::Trim(blanks + "a b" + blanks), "a b");
  EXPECT_EQ(platform::TrimLeft(blanks + "a "), "a ");
  EXPECT_EQ(platform::TrimRight(" a" + blanks), " a");
  EXPECT_EQ(platform::Trim(blanks), "");
  EXPECT_EQ(platform::Trim("\x81\x40"), "\x81\x40");  // the full-width space is no blank here
  EXPECT_FALSE(platform::IsBlank('\0'));
}

TEST(Cp932Test, ReplaceAllMatchesWholeCharactersOnly) {
  std::string text = kHyou + "\\" + kSo;
  EXPECT_EQ(platform::ReplaceAll(text, "\\", "/"), 1);
  EXPECT_EQ(text, kHyou + "/" + kSo);

  std::string lines = "a\r\nb\r\n";
  EXPECT_EQ(platform::ReplaceAll(lines, "\r\n", "\n"), 2);
  EXPECT_EQ(lines, "a\nb\n");

  std::string grows = "aa";
  EXPECT_EQ(platform::ReplaceAll(grows, "a", "aa"), 2);
  EXPECT_EQ(grows, "aaaa");

  std::string same = "abc";
  EXPECT_EQ(platform::ReplaceAll(same, "", "x"), 0);
  EXPECT_EQ(same, "abc");
}

TEST(Cp932Test, JoinLinesDropsEveryCrAndLf) {
  EXPECT_EQ(platform::JoinLines("a\r\nb\rc\n" + kHyou + "\n"), "abc" + kHyou);
  EXPECT_EQ(platform::JoinLines(""), "");
}

TEST(Cp932Test, CutToLengthKeepsWholeCharacters) {
  EXPECT_EQ(platform::CutToLength("abcdef", 4), "abcd");
  EXPECT_EQ(platform::CutToLength("ab", 4), "ab");
  EXPECT_EQ(platform::CutToLength("abc" + kHyou, 4), "abc");
  EXPECT_EQ(platform::CutToLength("ab" + kHyou + "x", 4), "ab" + kHyou);
  EXPECT_EQ(platform::CutToLength("abc\x95", 4), "abc\x95");  // a lone lead byte at the end is one character
}

TEST(Cp932Test, EqualsNoCaseFoldsAsciiLettersOnly) {
  EXPECT_TRUE(platform::EqualsNoCase("ConfPath", "CONFPATH"));
  EXPECT_FALSE(platform::EqualsNoCase("ConfPath", "ConfPat"));
  EXPECT_FALSE(platform::EqualsNoCase("[", "{"));  // 0x5B and 0x7B differ by 0x20 but are no letters
  EXPECT_FALSE(platform::EqualsNoCase("\x82\x60", "\x82\x81"));  // full-width A and a
}

}  // namespace
