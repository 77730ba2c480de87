#include "app/zemta_view.h"

#include "platform/ui/command_ids.h"
#include "res/command_ids.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

using testsupport::ScriptedPrompts;
namespace ui = platform::ui;

class EditorComfortTest : public testing::Test {
 protected:
  void SetUp() override {
    m_program.Workspace().WriteEntry("20021001.diary", "first\r\r\n");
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

}  // namespace
