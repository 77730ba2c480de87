#include "app/entry_counts.h"

#include "app/zemta_view.h"
#include "platform/text/cp932_codec.h"
#include "platform/ui/status_bar.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(EntryCountsTest, CountsCharactersWithoutLineBreaksAndEveryLineWithText) {
  struct Case {
    QString text;
    qsizetype characters;
    qsizetype lines;
  };
  const Case cases[] = {
      {QString(), 0, 0},
      {QStringLiteral("\n"), 0, 1},
      {QStringLiteral("abc\n"), 3, 1},
      {QStringLiteral("abc"), 3, 1},
      {QStringLiteral("晴れ\n\nCat"), 5, 3},
      // A byte that is not CP932 is one character beyond the 16-bit range.
      {QStringLiteral("a\U000F0080b\n"), 3, 1},
  };
  for (const Case& c : cases) {
    const zemta::EntryCounts::Counts counts = zemta::EntryCounts::Count(c.text);
    EXPECT_EQ(counts.characters, c.characters) << c.text.toStdString();
    EXPECT_EQ(counts.lines, c.lines) << c.text.toStdString();
  }
}

class EntryCountsPaneTest : public testing::Test {
 protected:
  QString Pane() const { return m_program.StatusBar().IndicatorTexts().front(); }
  bool PaneShows(const char* text) const {
    return QTest::qWaitFor([&] { return Pane() == QString::fromUtf8(text); }, 5000);
  }

  testsupport::ZemtaProgram m_program;
};

TEST_F(EntryCountsPaneTest, FollowsTheOpenEntryAndTheTyping) {
  m_program.Workspace().WriteEntry("20241124.diary",
                                   platform::EncodeCp932(QStringLiteral("晴れた日。Cat\r\r\n明日")).bytes + "\x80");
  m_program.Workspace().WriteEntry("20241125.diary", "x\r\r\n\r\r\ny\r\r\n");
  ASSERT_TRUE(m_program.Start());
  EXPECT_EQ(Pane(), QStringLiteral("0 文字  0 行"));
  m_program.OpenDay("11月", "24日");
  EXPECT_TRUE(PaneShows("11 文字  2 行")) << Pane().toStdString();
  testsupport::TypeAtEnd(m_program.Editor(), QStringLiteral("雨\nab"));
  EXPECT_TRUE(PaneShows("14 文字  4 行")) << Pane().toStdString();
  m_program.Press(Qt::Key_Backspace);
  EXPECT_TRUE(PaneShows("13 文字  4 行")) << Pane().toStdString();

  m_program.Press(Qt::Key_S, Qt::ControlModifier);
  m_program.OpenDay("11月", "25日");
  EXPECT_TRUE(PaneShows("2 文字  3 行")) << Pane().toStdString();
}

// Past the size counted at every change, the count waits for the typing to pause.
TEST_F(EntryCountsPaneTest, ALargeEntryIsCountedOnceTheTypingPauses) {
  const std::string line = platform::EncodeCp932(QString(99, QChar(u'あ'))).bytes + "\r\r\n";
  std::string text;
  for (int i = 0; i < 3000; ++i) text += line;
  m_program.Workspace().WriteEntry("20241124.diary", text);
  ASSERT_TRUE(m_program.Start());
  m_program.OpenDay("11月", "24日");
  EXPECT_TRUE(PaneShows("297000 文字  3000 行")) << Pane().toStdString();
  testsupport::TypeAtEnd(m_program.Editor(), QStringLiteral("xy"));
  EXPECT_TRUE(PaneShows("297002 文字  3001 行")) << Pane().toStdString();
}

// A line folded for display is one line of all its characters.
TEST_F(EntryCountsPaneTest, ALongLineFoldedForDisplayCountsAsTheOneLineItIs) {
  m_program.Workspace().WriteEntry("20241124.diary", "abcde\r\r\n" + std::string(20400, 'x') + "\r\r\nfghij\r\r\n");
  ASSERT_TRUE(m_program.Start());
  m_program.OpenDay("11月", "24日");
  ASSERT_GT(m_program.Editor().blockCount(), 20);
  EXPECT_TRUE(PaneShows("20410 文字  3 行")) << Pane().toStdString();
}

}  // namespace
