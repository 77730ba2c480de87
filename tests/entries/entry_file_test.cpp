#include "entries/entry_file.h"

#include "platform/io/file_stamp.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using testsupport::ReadFixture;

class EntryFileTest : public testing::Test {
 protected:
  // Reads the bytes as an entry file and writes its text, unedited, under another name.
  std::string RoundTrip(const std::string& bytes, QString* text = nullptr) {
    m_folder.Write("in.diary", bytes);
    QString read;
    EXPECT_TRUE(m_file.Read(m_folder.File("in.diary"), read).ok());
    if (text) *text = read;
    EXPECT_TRUE(m_file.Write(m_folder.File("out.diary"), read).ok());
    return m_folder.Read("out.diary");
  }

  testsupport::TempFolder m_folder;
  zemta::EntryFile m_file;
};

TEST_F(EntryFileTest, LineBreaksFollowTheEntryRule) {
  struct Case {
    const char* name;
    std::string file;
    QString text;  // one line break per CR LF of the entry's text
    std::string saved;
  };
  const Case cases[] = {
      {"no final line break", "a\r\nb", QStringLiteral("a\nb\n"), "a\r\r\nb\r\r\n"},
      {"the saved form", "x\r\r\n", QStringLiteral("x\n"), "x\r\r\n"},
      {"a lone CR inside a line", "a\rb\r\n", QStringLiteral("ab\n"), "ab\r\r\n"},
      {"0x1A ends the shown text; the bytes from it on come back after it",
       std::string("ab\r\ncd\x1A" "ef\r\n"), QStringLiteral("ab\ncd\n"), std::string("ab\r\r\ncd\r\r\n\x1A" "ef\r\n")},
      {"LF alone", "a\n\nb\n", QStringLiteral("a\n\nb\n"), "a\r\r\n\r\r\nb\r\r\n"},
      {"empty", "", QString(), ""},
  };
  for (const Case& c : cases) {
    QString text;
    const std::string saved = RoundTrip(c.file, &text);
    EXPECT_EQ(text, c.text) << c.name;
    EXPECT_EQ(saved, c.saved) << c.name;
    QString searched;
    ASSERT_TRUE(zemta::EntryFile::ReadText(m_folder.File("in.diary"), searched).ok());
    EXPECT_EQ(searched, c.text) << c.name << ": the search reads what the editor shows";
    EXPECT_EQ(RoundTrip(saved), saved) << c.name << ": stable over further rounds";
  }
}

// The codes a file chose for characters CP932 writes two ways, and its invalid bytes, survive.
TEST_F(EntryFileTest, AnUneditedEntryComesBackByteForByte) {
  const std::string bytes = ReadFixture("entry_cp932_forms.diary");
  QString text;
  EXPECT_EQ(RoundTrip(bytes, &text), bytes);
  EXPECT_TRUE(text.startsWith(QStringLiteral("日記 表示\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("ｶﾀｶﾅ")));
}

// What the read kept (tail, stamp) stays when a later read fails, and the
// stamp follows each write.
TEST_F(EntryFileTest, AFailedReadKeepsWhatTheLastOneKeptAndAWriteStampsItsBytes) {
  m_folder.Write("e.diary", std::string("text\r\r\n\x1A" "tail"));
  QString text;
  ASSERT_TRUE(m_file.Read(m_folder.File("e.diary"), text).ok());
  const std::string readHash = m_file.Stamp().Hash();
  EXPECT_EQ(readHash, platform::FileStamp::HashOf(std::string("text\r\r\n\x1A" "tail")));
  EXPECT_FALSE(m_file.Read(m_folder.File("missing.diary"), text).ok());
  EXPECT_EQ(text, QStringLiteral("text\n"));
  EXPECT_TRUE(m_file.HasDataAfterEndMark());
  ASSERT_TRUE(m_file.Write(m_folder.File("e.diary"), QStringLiteral("new\n")).ok());
  EXPECT_EQ(m_folder.Read("e.diary"), std::string("new\r\r\n\x1A" "tail"));
  EXPECT_EQ(m_file.Stamp().Hash(), platform::FileStamp::HashOf(m_folder.Read("e.diary")));
  EXPECT_EQ(m_file.Stamp().Against(m_folder.File("e.diary")), platform::FileStamp::Difference::None);

  m_file.Forget();
  ASSERT_TRUE(m_file.Write(m_folder.File("e.diary"), QStringLiteral("new\n")).ok());
  EXPECT_EQ(m_folder.Read("e.diary"), "new\r\r\n");
}

// Another program replaces the file the moment Zemta's write took its place
// (as a sync tool does): the stamp is of the file Zemta wrote, so the other
// one is a change, and Zemta's own bytes back again are none.
TEST_F(EntryFileTest, TheStampIsOfTheFileWrittenNotOfWhatThePathNamesAfter) {
  const CString path = m_folder.File("e.diary");
  platform::SetAfterReplaceForTesting([this] { m_folder.Write("e.diary", "another program's longer text"); });
  ASSERT_TRUE(m_file.Write(path, QStringLiteral("mine\n")).ok());
  platform::SetAfterReplaceForTesting(nullptr);
  EXPECT_EQ(m_file.Stamp().Against(path), platform::FileStamp::Difference::Changed);
  m_folder.Write("e.diary", "mine\r\r\n");
  EXPECT_EQ(m_file.Stamp().Against(path), platform::FileStamp::Difference::None);
}

// The same size and the same time, other bytes (cp -p, a coarse clock): a change.
TEST_F(EntryFileTest, OtherBytesOfTheSameSizeAndTimeAreAChange) {
  const CString path = m_folder.File("e.diary");
  ASSERT_TRUE(m_file.Write(path, QStringLiteral("mine\n")).ok());
  const auto time = std::filesystem::last_write_time(path);
  m_folder.Write("e.diary", "ours\r\r\n");
  std::filesystem::last_write_time(path, time);
  EXPECT_EQ(m_file.Stamp().Against(path), platform::FileStamp::Difference::Changed);
}

TEST_F(EntryFileTest, ACharacterCp932CannotHoldWritesNothing) {
  m_folder.Write("e.diary", "old\r\r\n");
  const zemta::EntryFile::Written written = m_file.Write(m_folder.File("e.diary"), QStringLiteral("a\n\u00E9\n"));
  EXPECT_FALSE(written.ok());
  EXPECT_FALSE(written.encoded.ok);
  EXPECT_EQ(written.encoded.badLine, 2);
  EXPECT_EQ(m_folder.Read("e.diary"), "old\r\r\n");
}

TEST_F(EntryFileTest, BytesThatAreValidUtf8BeyondAsciiLookLikeUtf8) {
  const struct {
    std::string bytes;
    bool utf8;
  } cases[] = {
      {"\xE6\x97\xA5\xE8\xA8\x98\r\r\n", true},             // 日記
      {"\xEF\xBB\xBF" "abc\r\r\n", true},                    // a byte order mark alone
      {"\xF0\x9F\x98\x80\r\r\n", true},                      // beyond the BMP
      {"\x93\xFA\x8B\x4C\r\r\n", false},                     // 日記 in CP932
      {"\x82\xA0\r\r\n", false},                             // あ in CP932
      {"plain ASCII\r\r\n", false},
      {"\xC0\xAF\r\r\n", false},                             // an overlong form
      {"\xED\xA0\x80\r\r\n", false},                         // a surrogate
      {"\xE6\x97\r\r\n", false},                             // cut short
      {std::string("ok\r\r\n\x1A\x93\xFA"), false},          // after 0x1A: not shown, not judged
      {std::string("\xE6\x97\xA5\x1A\x93\xFA"), true},
  };
  for (const auto& c : cases) {
    QString text;
    m_folder.Write("e.diary", c.bytes);
    ASSERT_TRUE(m_file.Read(m_folder.File("e.diary"), text).ok());
    EXPECT_EQ(m_file.LooksLikeUtf8(), c.utf8) << testing::PrintToString(c.bytes);
  }
}

}  // namespace
