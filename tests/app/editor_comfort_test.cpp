#include "app/zemta_view.h"

#include "app/long_line_folds.h"
#include "app/zemta_doc.h"
#include "platform/ui/command_ids.h"
#include "res/command_ids.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testsupport::ScriptedPrompts;
namespace ui = platform::ui;

class EditorComfortTest : public testing::Test {
 protected:
  void SetUp() override {
    m_program.Workspace().WriteEntry("20021001.diary", "first\r\r\n");
    m_program.Workspace().WriteEntry("20021002.diary", "second\r\r\n");
    ASSERT_TRUE(m_program.Start());
    m_program.OpenDay("10月", "01日");
    testsupport::FocusPane(&Editor());
  }

  CZemtaView& Editor() const { return m_program.Editor(); }
  qreal ShownPointSize() const { return Editor().font().pointSizeF(); }
  void Wheel(int notches, Qt::KeyboardModifiers modifiers) const {
    QWidget* viewport = Editor().viewport();
    const QPointF at(10, 10);
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
  }

  ScriptedPrompts m_prompts;
  testsupport::ZemtaProgram m_program;
};

TEST_F(EditorComfortTest, RedoBringsBackWhatUndoTookWithBothKeys) {
  EXPECT_FALSE(m_program.OpenMenuOf(ui::kCommandRedo)->isEnabled());
  EXPECT_EQ(m_program.OpenMenuOf(ui::kCommandRedo)->text(), QStringLiteral("やり直し\tCtrl+Y"));
  testsupport::TypeAtEnd(Editor(), QStringLiteral("x"));
  for (const QKeyCombination redo : {QKeyCombination(Qt::ControlModifier, Qt::Key_Y),
                                     QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)}) {
    m_program.Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Editor().toPlainText(), QStringLiteral("first\n"));
    EXPECT_TRUE(m_program.OpenMenuOf(ui::kCommandRedo)->isEnabled());
    m_program.Press(redo.key(), redo.keyboardModifiers());
    EXPECT_EQ(Editor().toPlainText(), QStringLiteral("first\nx"));
  }
}

TEST_F(EditorComfortTest, ZoomAndFontAreKeptAcrossARestart) {
  const qreal base = ShownPointSize();
  m_program.Press(Qt::Key_Plus, Qt::ControlModifier);
  m_program.Press(Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_EQ(ShownPointSize(), base + 2);
  m_program.Press(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(ShownPointSize(), base + 1);
  m_program.Press(Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(ShownPointSize(), base);
  // The wheel scrolls as ever; with Ctrl it zooms.
  Wheel(3, Qt::ControlModifier);
  EXPECT_EQ(ShownPointSize(), base + 3);
  Wheel(1, Qt::NoModifier);
  EXPECT_EQ(ShownPointSize(), base + 3);

  QFont chosen = Editor().font();
  chosen.setPointSize(20);
  chosen.setItalic(true);
  m_prompts.QueueFont(chosen.toString());
  EXPECT_TRUE(m_program.Run(ID_VIEW_FONT));
  ASSERT_EQ(m_prompts.QuestionsOf(ScriptedPrompts::Kind::Font).size(), 1u);
  EXPECT_EQ(ShownPointSize(), 23);
  EXPECT_TRUE(Editor().font().italic());
  // Printing lays out the editor's document, in the font shown.
  EXPECT_EQ(Editor().document()->defaultFont(), Editor().font());

  ASSERT_TRUE(m_program.Restart());
  EXPECT_EQ(ShownPointSize(), 23);
  EXPECT_TRUE(Editor().font().italic());
  m_program.Press(Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(ShownPointSize(), 20);
}

TEST_F(EditorComfortTest, ACancelledFontChooserChangesNothing) {
  const QFont before = Editor().font();
  m_prompts.QueueFont(std::nullopt);
  EXPECT_TRUE(m_program.Run(ID_VIEW_FONT));
  EXPECT_EQ(Editor().font(), before);
}

// Save and the save question follow whether the text is the one last loaded
// or saved, as the undo history tells it.
TEST_F(EditorComfortTest, UndoBackToTheSavedTextClearsTheModifiedMark) {
  const auto saveEnabled = [this] { return m_program.OpenMenuOf(ui::kCommandFileSave)->isEnabled(); };
  const auto press = [this](Qt::Key key) { m_program.Press(key, Qt::ControlModifier); };
  testsupport::TypeAtEnd(Editor(), QStringLiteral("x"));
  EXPECT_TRUE(saveEnabled());
  press(Qt::Key_Z);
  EXPECT_FALSE(saveEnabled());
  EXPECT_FALSE(m_program.Doc().Modified());
  press(Qt::Key_Y);
  EXPECT_TRUE(saveEnabled());
  press(Qt::Key_S);
  EXPECT_EQ(m_program.Workspace().ReadEntry("20021001.diary"), "first\r\r\nx");
  EXPECT_FALSE(saveEnabled());
  // Undone past the save, the text is not the file's any more; redone, it is again.
  press(Qt::Key_Z);
  EXPECT_TRUE(saveEnabled());
  press(Qt::Key_Y);
  EXPECT_FALSE(saveEnabled());
  m_program.OpenDay("10月", "02日");
  EXPECT_TRUE(m_prompts.QuestionsOf(ScriptedPrompts::Kind::SaveChanges).empty());

  // Text loaded by the program is nothing to undo into the last entry's.
  testsupport::FocusPane(&Editor());
  press(Qt::Key_Z);
  EXPECT_EQ(Editor().toPlainText(), QStringLiteral("second\n"));
  EXPECT_FALSE(m_program.Doc().Modified());

  // With its file gone, the editor holds the only copy of the text: no undo makes it unmodified.
  testsupport::TypeAtEnd(Editor(), QStringLiteral("y"));
  std::filesystem::remove(m_program.Workspace().Entry("20021002.diary"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return m_program.StatusText().contains(QStringLiteral("20021002")); }, 10000));
  press(Qt::Key_Z);
  EXPECT_EQ(Editor().toPlainText(), QStringLiteral("second\n"));
  EXPECT_TRUE(m_program.Doc().Modified());
}

// "00000,00001,…": a line of 20,400 characters, folded for display.
std::string NumberedLine() {
  std::string line;
  for (int number = 0; line.size() < 20400; ++number)
    line += QString::number(number).rightJustified(5, u'0').toStdString() + ",";
  return line;
}

// What the user does at the folds of a long line reaches the file as done to
// the one line it is; the folds themselves never do.
class FoldedLineTest : public testing::Test {
 protected:
  static constexpr int kWidth = static_cast<int>(zemta::LongLineFolds::kFoldWidth);
  // Shown places: the line starts after "head" and its line break.
  static constexpr int kLineStart = 5;
  static constexpr int kFirstPieceEnd = kLineStart + kWidth;
  static constexpr int kSecondPiece = kFirstPieceEnd + 1;

  void SetUp() override {
    m_program.Workspace().WriteEntry("20021001.diary", File(m_line));
    m_program.Workspace().WriteEntry("20021002.diary", "other\r\r\n");
    ASSERT_TRUE(m_program.Start());
    m_program.OpenDay("10月", "01日");
    ASSERT_GT(Editor().blockCount(), 20);
    testsupport::FocusPane(&Editor());
  }

  static std::string File(const std::string& line) { return "head\r\r\n" + line + "\r\r\n"; }
  CZemtaView& Editor() const { return m_program.Editor(); }
  // The cursor to the shown place, then Shift+Right that many times.
  void Select(int at, int shown) const {
    QTextCursor cursor = Editor().textCursor();
    cursor.setPosition(at);
    Editor().setTextCursor(cursor);
    for (int step = 0; step < shown; ++step) m_program.Press(Qt::Key_Right, Qt::ShiftModifier);
  }
  void Paste(const QString& text) const {
    QApplication::clipboard()->setText(text);
    m_program.Press(Qt::Key_V, Qt::ControlModifier);
  }
  std::string Saved() const {
    m_program.Press(Qt::Key_S, Qt::ControlModifier);
    return m_program.Workspace().ReadEntry("20021001.diary");
  }
  void Reopen() const {
    m_program.OpenDay("10月", "02日");
    m_program.Workspace().WriteEntry("20021001.diary", File(m_line));
    m_program.OpenDay("10月", "01日");
    testsupport::FocusPane(&Editor());
  }

  const std::string m_line = NumberedLine();
  ScriptedPrompts m_prompts;
  testsupport::ZemtaProgram m_program;
};

TEST_F(FoldedLineTest, EveryLineBreakTypedOrPastedAtAFoldIsSaved) {
  struct Case {
    const char* name;
    int at;
    int shown;  // places selected from there
    std::vector<Qt::Key> keys;
    const char* paste;
    std::string line;
  };
  const std::string line = m_line;
  const Case cases[] = {
      {"a line break pasted over a fold and the character after it", kFirstPieceEnd, 2, {}, "\nY",
       std::string(line).replace(kWidth, 1, "\r\r\nY")},
      {"a line break pasted over the character before a fold and the fold", kFirstPieceEnd - 1, 2, {}, "\nY",
       std::string(line).replace(kWidth - 1, 1, "\r\r\nY")},
      {"a line break pasted over two characters across a fold", kFirstPieceEnd - 1, 3, {}, "\nY",
       std::string(line).replace(kWidth - 1, 2, "\r\r\nY")},
      {"Enter before a fold", kFirstPieceEnd, 0, {Qt::Key_Return}, nullptr,
       std::string(line).insert(kWidth, "\r\r\n")},
      {"Enter after a fold", kSecondPiece, 0, {Qt::Key_Return}, nullptr,
       std::string(line).insert(kWidth, "\r\r\n")},
      {"Enter in a piece emptied of its characters", kSecondPiece, kWidth, {Qt::Key_Delete, Qt::Key_Return}, nullptr,
       std::string(line).replace(kWidth, kWidth, "\r\r\n")},
      {"a paste into a piece emptied of its characters", kSecondPiece, kWidth, {Qt::Key_Delete}, "a\nb",
       std::string(line).replace(kWidth, kWidth, "a\r\r\nb")},
      {"a character typed over a fold", kFirstPieceEnd - 1, 3, {Qt::Key_Z}, nullptr,
       std::string(line).replace(kWidth - 1, 2, "z")},
  };
  for (const Case& c : cases) {
    Reopen();
    Select(c.at, c.shown);
    for (const Qt::Key key : c.keys) m_program.Press(key);
    if (c.paste) Paste(QString::fromLatin1(c.paste));
    EXPECT_EQ(Saved(), File(c.line)) << c.name;
  }
}

TEST_F(FoldedLineTest, UndoAndRedoAcrossAFoldKeepItAFold) {
  EXPECT_FALSE(m_program.OpenMenuOf(ui::kCommandUndo)->isEnabled());
  EXPECT_FALSE(m_program.Doc().Modified());
  Select(kFirstPieceEnd - 1, 3);
  m_program.Press(Qt::Key_Backspace);
  m_program.Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(m_program.Doc().Modified());
  m_program.Press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Saved(), File(std::string(m_line).erase(kWidth - 1, 2)));
  m_program.Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Saved(), File(m_line));
}

TEST_F(FoldedLineTest, CopyAndCutAcrossAFoldTakeTheOneLine) {
  Select(kFirstPieceEnd - 4, 11);  // ten characters and the fold among them
  const QString taken = QString::fromStdString(m_line.substr(kWidth - 4, 10));
  m_program.Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), taken);
  m_program.Press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), taken);
  EXPECT_EQ(Saved(), File(std::string(m_line).erase(kWidth - 4, 10)));
  m_program.Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Saved(), File(m_line));
}

}  // namespace
