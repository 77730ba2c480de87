#include "app/find_bar.h"

#include "app/long_line_folds.h"
#include "app/main_frame.h"
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "platform/text/cp932_codec.h"
#include "platform/ui/command_ids.h"
#include "res/command_ids.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::ScriptedPrompts;
namespace ui = platform::ui;

std::string Cp932(const char* utf8) { return platform::EncodeCp932(QString::fromUtf8(utf8)).bytes; }

// Two lines of Japanese and ASCII, and a byte that is not CP932 (kept as it is).
const QString kShownText = QStringLiteral("晴れた日。Cat and cat.\n明日も晴れ\U000F0080\n");
constexpr int kSecondLine = 18;  // where "明日も晴れ" begins

class FindBarTest : public testing::Test {
 protected:
  void SetUp() override {
    m_program.Workspace().WriteEntry("20241124.diary", Cp932("晴れた日。Cat and cat.\r\r\n明日も晴れ") + "\x80\r\r\n");
    ASSERT_TRUE(m_program.Start());
    m_program.OpenDay("11月", "24日");
    ASSERT_EQ(Editor().toPlainText(), kShownText);
    testsupport::FocusPane(&Editor());
  }

  CZemtaView& Editor() const { return m_program.Editor(); }
  zemta::FindBar& Bar() const { return *m_program.Frame().findChild<zemta::FindBar*>(); }
  QLineEdit* Field(const char* name) const { return Bar().findChild<QLineEdit*>(QString::fromLatin1(name)); }
  QString Result() const { return Bar().findChild<QLabel*>(QStringLiteral("findResult"))->text(); }
  QString Selected() const { return Editor().textCursor().selectedText(); }
  int SelectionStart() const { return Editor().textCursor().selectionStart(); }
  void Click(const char* button) const {
    for (QPushButton* candidate : Bar().findChildren<QPushButton*>()) {
      if (candidate->text() == QString::fromUtf8(button)) QTest::mouseClick(candidate, Qt::LeftButton);
    }
  }
  // Ctrl+H, then the two fields filled as the user types them.
  void AskToReplace(const QString& text, const QString& replacement) const {
    m_program.Press(Qt::Key_H, Qt::ControlModifier);
    testsupport::ReplaceText(Field("findField"), text);
    testsupport::ReplaceText(Field("replaceField"), replacement);
  }

  ScriptedPrompts m_prompts;
  testsupport::ZemtaProgram m_program;
};

TEST_F(FindBarTest, FindsAsTypedThenNextAndPreviousWrapAtBothEndsAndEscClosesTheBar) {
  EXPECT_FALSE(Bar().isVisible());
  m_program.Press(Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(Bar().isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Field("findField"));
  EXPECT_FALSE(Field("replaceField")->isVisible());
  testsupport::TypeInto(Field("findField"), QStringLiteral("晴れ"));
  EXPECT_EQ(Selected(), QStringLiteral("晴れ"));
  EXPECT_EQ(SelectionStart(), 0);

  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int start;
  };
  const Step steps[] = {
      {Qt::Key_F3, Qt::NoModifier, kSecondLine + 3},     {Qt::Key_F3, Qt::NoModifier, 0},
      {Qt::Key_F3, Qt::ShiftModifier, kSecondLine + 3},  {Qt::Key_F3, Qt::ShiftModifier, 0},
      {Qt::Key_Return, Qt::NoModifier, kSecondLine + 3}, {Qt::Key_Return, Qt::ShiftModifier, 0},
  };
  for (const Step& step : steps) {
    m_program.Press(step.key, step.modifiers);
    EXPECT_EQ(SelectionStart(), step.start) << step.key << " " << step.modifiers;
    EXPECT_EQ(Selected(), QStringLiteral("晴れ"));
  }

  // Letters match in either case.
  testsupport::ReplaceText(Field("findField"), QStringLiteral("CAT"));
  EXPECT_EQ(Selected(), QStringLiteral("Cat"));
  m_program.Press(Qt::Key_F3);
  EXPECT_EQ(Selected(), QStringLiteral("cat"));

  m_program.Press(Qt::Key_Escape);
  EXPECT_FALSE(Bar().isVisible());
  EXPECT_EQ(QApplication::focusWidget(), &Editor());
  // F3 goes on finding from the editor, and brings the bar back with it.
  m_program.Press(Qt::Key_F3);
  EXPECT_EQ(Selected(), QStringLiteral("Cat"));
  EXPECT_TRUE(Bar().isVisible());
  EXPECT_EQ(QApplication::focusWidget(), &Editor());
  // Esc from the editor closes it too; then Esc reaches the editor as ever.
  m_program.Press(Qt::Key_Escape);
  EXPECT_FALSE(Bar().isVisible());
  EXPECT_FALSE(m_program.Doc().Modified());
}

TEST_F(FindBarTest, NothingFoundIsSaidInTheBarAndTheSelectionStays) {
  // F3 with nothing to find asks for it.
  m_program.Press(Qt::Key_F3);
  ASSERT_TRUE(Bar().isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Field("findField"));
  testsupport::TypeInto(Field("findField"), QStringLiteral("and"));
  const int found = SelectionStart();
  testsupport::TypeInto(Field("findField"), QStringLiteral("雪"));
  EXPECT_EQ(Result(), QStringLiteral("見つかりません"));
  EXPECT_EQ(SelectionStart(), found);
  EXPECT_EQ(Selected(), QStringLiteral("and"));
  m_program.Press(Qt::Key_F3);
  EXPECT_EQ(Result(), QStringLiteral("見つかりません"));
  m_program.Press(Qt::Key_Backspace);
  EXPECT_EQ(Result(), QString());
  // Whatever the bar said goes when the entry's text changes.
  testsupport::TypeInto(Field("findField"), QStringLiteral("雪"));
  ASSERT_EQ(Result(), QStringLiteral("見つかりません"));
  testsupport::TypeAtEnd(Editor(), QStringLiteral("雪"));
  EXPECT_EQ(Result(), QString());
}

TEST_F(FindBarTest, ReplaceAllIsOneUndoStepAndIsSavedAsTypedTextIs) {
  AskToReplace(QStringLiteral("晴れ"), QStringLiteral("雨晴れ"));
  EXPECT_TRUE(Field("replaceField")->isVisible());
  Click("すべて置換");
  const QString replaced = QStringLiteral("雨晴れた日。Cat and cat.\n明日も雨晴れ\U000F0080\n");
  EXPECT_EQ(Editor().toPlainText(), replaced);
  EXPECT_EQ(Result(), QStringLiteral("2 件置換しました"));
  EXPECT_TRUE(m_program.Doc().Modified());

  testsupport::FocusPane(&Editor());
  m_program.Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Editor().toPlainText(), kShownText);
  m_program.Press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Editor().toPlainText(), replaced);
  m_program.Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(m_program.Doc().Modified());
  EXPECT_EQ(m_program.Workspace().ReadEntry("20241124.diary"),
            Cp932("雨晴れた日。Cat and cat.\r\r\n明日も雨晴れ") + "\x80\r\r\n");

  m_program.Press(Qt::Key_H, Qt::ControlModifier);
  testsupport::ReplaceText(Field("findField"), QStringLiteral("雪"));
  Click("すべて置換");
  EXPECT_EQ(Result(), QStringLiteral("見つかりません"));
  EXPECT_FALSE(m_program.Doc().Modified());
}

TEST_F(FindBarTest, ReplaceFindsFirstThenReplacesOneMatchAtATime) {
  AskToReplace(QStringLiteral("cat"), QStringLiteral("dog"));
  EXPECT_EQ(Selected(), QStringLiteral("Cat"));  // found as typed
  // With the cursor moved off the match, the first press only finds.
  testsupport::FocusPane(&Editor());
  m_program.Press(Qt::Key_End, Qt::ControlModifier);
  Click("置換");
  EXPECT_EQ(Selected(), QStringLiteral("Cat"));
  EXPECT_EQ(Editor().toPlainText(), kShownText);
  Click("置換");
  EXPECT_EQ(Editor().toPlainText().section(u'\n', 0, 0), QStringLiteral("晴れた日。dog and cat."));
  EXPECT_EQ(Selected(), QStringLiteral("cat"));
  // Enter in the replacement's field is the same button.
  QTest::keyClick(Field("replaceField"), Qt::Key_Return);
  EXPECT_EQ(Editor().toPlainText().section(u'\n', 0, 0), QStringLiteral("晴れた日。dog and dog."));
  EXPECT_EQ(Result(), QStringLiteral("見つかりません"));
}

TEST_F(FindBarTest, AReplacementThatCp932CannotHoldIsRefusedAtSaveAsTypedTextIs) {
  AskToReplace(QStringLiteral("cat"), QStringLiteral("caté"));
  Click("すべて置換");
  ASSERT_TRUE(m_program.Run(ui::kCommandFileSave));
  EXPECT_TRUE(m_program.Doc().Modified());
  const auto errors = m_prompts.QuestionsOf(ScriptedPrompts::Kind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].text.contains(QStringLiteral("1 行目"))) << errors[0].text.toStdString();
  EXPECT_TRUE(errors[0].text.contains(QStringLiteral("é"))) << errors[0].text.toStdString();
  EXPECT_EQ(m_program.Workspace().ReadEntry("20241124.diary"),
            Cp932("晴れた日。Cat and cat.\r\r\n明日も晴れ") + "\x80\r\r\n");
}

// A line long enough to be folded for display, with "00170," across the first
// two folds and once inside a piece.
class FindBarFoldTest : public FindBarTest {
 protected:
  static constexpr qsizetype kAcrossFirst = zemta::LongLineFolds::kFoldWidth - 3;
  static constexpr qsizetype kAcrossSecond = 2 * zemta::LongLineFolds::kFoldWidth - 2;
  static constexpr qsizetype kInside = 5000;
  void SetUp() override {
    std::string line(20400, '-');
    for (const qsizetype at : {kAcrossFirst, kAcrossSecond, kInside}) line.replace(at, 6, "00170,");
    m_program.Workspace().WriteEntry("20241125.diary", "head\r\r\n" + line + "\r\r\n");
    ASSERT_TRUE(m_program.Start());
    m_program.OpenDay("11月", "25日");
    ASSERT_GT(Editor().blockCount(), 20);
    testsupport::FocusPane(&Editor());
  }
  QString SelectedInEntry() const { return zemta::LongLineFolds::Text(Editor().textCursor()); }
  qsizetype SelectedAt() const { return zemta::LongLineFolds(*Editor().document()).TextPosition(SelectionStart()); }
};

TEST_F(FindBarFoldTest, FindsAndReplacesAcrossTheFoldsOfALongLine) {
  const qsizetype head = 5;  // "head" and its line break
  // A selection across a fold is one line's text to find.
  Editor().setTextCursor(zemta::LongLineFolds(*Editor().document()).Select(head + kAcrossFirst - 2, 8));
  m_program.Press(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(Field("findField")->text(), QStringLiteral("--00170,"));
  testsupport::ReplaceText(Field("findField"), QStringLiteral("00170,"));
  for (const qsizetype at : {kAcrossFirst, kAcrossSecond, kInside, kAcrossFirst}) {
    EXPECT_EQ(SelectedAt(), head + at);
    EXPECT_EQ(SelectedInEntry(), QStringLiteral("00170,"));
    m_program.Press(Qt::Key_F3);
  }
  m_program.Press(Qt::Key_F3, Qt::ShiftModifier);
  m_program.Press(Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(SelectedAt(), head + kInside);

  // One, then all that are left.
  AskToReplace(QStringLiteral("00170,"), QStringLiteral("[x]"));
  EXPECT_EQ(SelectedAt(), head + kInside);
  Click("置換");
  EXPECT_EQ(SelectedAt(), head + kAcrossFirst);
  Click("すべて置換");
  EXPECT_EQ(Result(), QStringLiteral("2 件置換しました"));
  testsupport::FocusPane(&Editor());
  m_program.Press(Qt::Key_S, Qt::ControlModifier);
  std::string line(20400, '-');
  line.replace(kInside, 6, "[x]").replace(kAcrossSecond, 6, "[x]").replace(kAcrossFirst, 6, "[x]");
  EXPECT_EQ(m_program.Workspace().ReadEntry("20241125.diary"), "head\r\r\n" + line + "\r\r\n");
}

}  // namespace
