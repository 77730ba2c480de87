#include "platform/text/cp932_codec.h"

#include "platform/text/cp932.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <iconv.h>
#endif

#include <string>
#include <vector>

namespace {

using platform::Cp932EncodeResult;
using platform::Cp932Forms;
using platform::DecodeCp932;
using platform::EncodeCp932;

QString FromCodePoints(const std::u32string& characters) {
  return QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
}

std::u32string CodePoints(const QString& text) {
  const QList<uint> units = text.toUcs4();
  return std::u32string(units.begin(), units.end());
}

TEST(Cp932CodecTest, FixtureDecodesToItsCharactersAndEscapes) {
  const std::string bytes = testsupport::ReadFixture("cp932_mixed.bin");
  const std::u32string expected = {
      'A', 'b', 0x1A, 0x1C, 0x7F,            // control bytes kept as they are
      0xFF71, 0xFF9F,                        // half-width katakana
      0x8868,                                // a trail byte 0x5C
      0xFFE2, 0x2220, 0x2170,                // codes that share their character with another code
      0xF0080, 0xF00A0, 0xF00FD, 0xF00FE, 0xF00FF,  // bytes that are no CP932
      0xF0081, ' ',                          // a lead byte before a byte that is no trail byte
      '\r', '\n', 0x65E5, 0x8A18,
      0xF0081,                               // a lone lead byte at the end
  };
  EXPECT_EQ(CodePoints(DecodeCp932(bytes)), expected);
}

TEST(Cp932CodecTest, UneditedTextEncodesBackToTheSameBytes) {
  const std::string bytes = testsupport::ReadFixture("cp932_mixed.bin");
  Cp932Forms forms;
  const Cp932EncodeResult result = EncodeCp932(DecodeCp932(bytes, &forms), &forms);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.bytes, bytes);
}

TEST(Cp932CodecTest, EveryByteAndEveryCodeSurvivesARoundTrip) {
  int changedWithoutForms = 0;
  std::vector<std::string> texts;
  for (int byte = 0; byte < 256; ++byte) texts.emplace_back(1, static_cast<char>(byte));
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    for (int trail = 0; trail < 256; ++trail) texts.push_back({static_cast<char>(lead), static_cast<char>(trail)});
  }
  // All of them in one text too: escapes (two units for one byte) among the rest.
  std::string all;
  for (const std::string& text : texts) all += text;
  Cp932Forms allForms;
  EXPECT_EQ(EncodeCp932(DecodeCp932(all, &allForms), &allForms).bytes, all);
  for (const std::string& text : texts) {
    Cp932Forms forms;
    const QString decoded = DecodeCp932(text, &forms);
    const Cp932EncodeResult result = EncodeCp932(decoded, &forms);
    ASSERT_TRUE(result.ok) << std::hex << static_cast<int>(static_cast<unsigned char>(text[0]));
    EXPECT_EQ(result.bytes, text);
    const Cp932EncodeResult plain = EncodeCp932(decoded);
    ASSERT_TRUE(plain.ok);
    if (plain.bytes != text) {
      ++changedWithoutForms;
      EXPECT_EQ(DecodeCp932(plain.bytes), decoded);  // the other code of the same character
    }
  }
  EXPECT_EQ(changedWithoutForms, 398);
}

#ifndef _WIN32
// The tables are filled a row at a time: each code must still decode as the
// system decodes it asked alone, and a code it refuses decodes as an escape.
TEST(Cp932CodecTest, EveryDoubleByteCodeDecodesAsTheSystemDecodesItAlone) {
  const iconv_t cd = iconv_open("UTF-32LE", "CP932");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  std::vector<std::string> differing;
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (!platform::IsLeadByte(static_cast<unsigned char>(lead))) continue;
    for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      std::string code = {static_cast<char>(lead), static_cast<char>(trail)};
      unsigned char out[8];
      char* input = code.data();
      char* output = reinterpret_cast<char*>(out);
      size_t inLeft = 2;
      size_t outLeft = sizeof out;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      const bool alone = iconv(cd, &input, &inLeft, &output, &outLeft) != static_cast<size_t>(-1) && inLeft == 0 &&
                         outLeft == sizeof out - 4;
      const char32_t expected = alone ? static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24)
                                      : 0xF0000 + lead;
      size_t length = 0;
      if (platform::DecodeCp932Char(code, 0, length) != expected || length != (alone ? 2u : 1u))
        differing.push_back(std::to_string(lead) + "/" + std::to_string(trail));
    }
  }
  iconv_close(cd);
  EXPECT_TRUE(differing.empty()) << differing.size() << " codes, the first " << differing.front();
}
#endif

TEST(Cp932CodecTest, AnEditedTextKeepsTheFormsItUsed) {
  Cp932Forms forms;
  // IBM "¬" (0xFA54) and NEC-selected "ⅰ" (0xEEEF); the usual codes are 0x81CA and 0xFA40.
  QString text = DecodeCp932("\xFA\x54\xEE\xEF", &forms);
  text.prepend(QChar(0x2170));
  text.append(QChar(0xFFE2));
  const Cp932EncodeResult result = EncodeCp932(text, &forms);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.bytes, "\xEE\xEF\xFA\x54\xEE\xEF\xFA\x54");
  EXPECT_EQ(EncodeCp932(text).bytes, "\xFA\x40\x81\xCA\xFA\x40\x81\xCA");
}

TEST(Cp932CodecTest, AMixOfTwoFormsComesBackAsItWas) {
  Cp932Forms forms;
  const QString text = DecodeCp932("\xFA\x54\x81\xCA", &forms);
  EXPECT_EQ(EncodeCp932(text, &forms).bytes, "\xFA\x54\x81\xCA");
  EXPECT_EQ(forms.Find(0xFFE2), "\xFA\x54");
  EXPECT_EQ(forms.Find(0xFFE2, 1), "\x81\xCA");
  EXPECT_EQ(forms.Find(0xFFE2, 2), "\xFA\x54");
  EXPECT_EQ(forms.Find('a'), "");
  // A new decode forgets the codes of the text before.
  DecodeCp932("\x81\xCA", &forms);
  EXPECT_EQ(forms.Find(0xFFE2), "\x81\xCA");
}

struct Refusal {
  std::u32string text;
  char32_t badCharacter;
  qsizetype badIndex;
  int badLine;
};

TEST(Cp932CodecTest, CharactersCp932CannotHoldAreRefusedWithTheirPlace) {
  const std::vector<Refusal> cases = {
      {U"ab\ncd\n\u00E9", 0xE9, 6, 3},
      // One-way encodings of the system converter: they would come back as
      // another character.
      {U"\u00A5", 0xA5, 0, 1},
      {U"x\u203E", 0x203E, 1, 1},
      {U"\n\U0001F600", 0x1F600, 1, 2},  // index counts UTF-16 units
      {U"ok\n\n\U0001F600\u00E9", 0x1F600, 4, 3},
      // An escape that no decode makes.
      {U"\U000F0041", 0xF0041, 0, 1},
  };
  for (const Refusal& c : cases) {
    const Cp932EncodeResult result = EncodeCp932(FromCodePoints(c.text));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.badCharacter, c.badCharacter);
    EXPECT_EQ(result.badIndex, c.badIndex);
    EXPECT_EQ(result.badLine, c.badLine);
    EXPECT_TRUE(result.bytes.empty());
  }
}

TEST(Cp932CodecTest, CharactersHeldUnderAnotherCodeAreWrittenWithThatCode) {
  struct Held {
    char32_t typed;
    const char* code;
    char32_t readBack;
  };
  const std::vector<Held> cases = {
      {0x301C, "\x81\x60", 0xFF5E}, {0x2016, "\x81\x61", 0x2225}, {0x2212, "\x81\x7C", 0xFF0D},
      {0x00A2, "\x81\x91", 0xFFE0}, {0x00A3, "\x81\x92", 0xFFE1}, {0x00AC, "\x81\xCA", 0xFFE2},
      {0x2014, "\x81\x5C", 0x2015},
  };
  for (const Held& c : cases) {
    // Alone, and after an escaped byte, which makes the encoder read its bytes back.
    for (const std::u32string& before : {std::u32string(), std::u32string(U"\U000F0080")}) {
      const Cp932EncodeResult result = EncodeCp932(FromCodePoints(before + c.typed));
      ASSERT_TRUE(result.ok) << std::hex << static_cast<unsigned>(c.typed);
      EXPECT_EQ(result.bytes, (before.empty() ? std::string() : std::string("\x80")) + c.code);
    }
    EXPECT_EQ(DecodeCp932(c.code), FromCodePoints(std::u32string(1, c.readBack)));
  }
}

TEST(Cp932CodecTest, ALoneSurrogateIsRefused) {
  QString text = "a";
  text.append(QChar(0xD800));
  const Cp932EncodeResult result = EncodeCp932(text);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.badIndex, 1);
}

TEST(Cp932CodecTest, AnEscapedLeadByteThatWouldPairWithTypedTextIsRefused) {
  // The file held 0x81 0x20; the user removed the blank and typed "A": the bytes
  // 0x81 0x41 would read back as another character.
  QString text = DecodeCp932("x\x81 ");
  ASSERT_EQ(text.size(), 4);
  text.replace(3, 1, "A");
  const Cp932EncodeResult result = EncodeCp932(text);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.badCharacter, U'A');
  EXPECT_EQ(result.badIndex, 3);
  EXPECT_EQ(result.leadByteBefore, 0x81);
  // A character CP932 cannot hold has no lead byte to blame.
  EXPECT_EQ(EncodeCp932(QStringLiteral("x\u00E9")).leadByteBefore, 0);

  // Two escaped lead bytes brought together would pair as well.
  QString joined = DecodeCp932("\x81 \x81 ");
  joined.remove(2, 1);
  EXPECT_FALSE(EncodeCp932(joined).ok);
  // A lone lead byte before a line break stays as it was.
  EXPECT_EQ(EncodeCp932(DecodeCp932("\x81\r\n")).bytes, "\x81\r\n");
}

TEST(Cp932CodecTest, CharacterHelpersAgreeWithTheTextConverter) {
  size_t length = 0;
  EXPECT_EQ(platform::DecodeCp932Char("\x95\x5C", 0, length), 0x8868u);
  EXPECT_EQ(length, 2u);
  EXPECT_EQ(platform::DecodeCp932Char("\x95", 0, length), 0xF0095u);
  EXPECT_EQ(length, 1u);
  std::string out;
  EXPECT_TRUE(platform::EncodeCp932Char(0x8868, out));
  EXPECT_FALSE(platform::EncodeCp932Char(0xF0080, out));
  EXPECT_FALSE(platform::EncodeCp932Char(0xA5, out));
  EXPECT_EQ(out, "\x95\x5C");
  EXPECT_EQ(platform::ToQt("\x93\xFA\x8B\x4C"), QString::fromUtf8("\xE6\x97\xA5\xE8\xA8\x98"));
}

}  // namespace
