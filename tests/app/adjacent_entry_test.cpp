#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "app/left_view.h"
#include "res/command_ids.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

using platform::SaveAnswer;
using testsupport::ScriptedPrompts;

class AdjacentEntryTest : public testing::Test {
 protected:
  void SetUp() override {
    Workspace().WriteEntry("20020930.diary", "September\r\r\n");
    Workspace().WriteEntry("20021001.diary", "first\r\r\n");
    Workspace().WriteEntry("20021002.diary", "second\r\r\n");
    ASSERT_TRUE(m_program.Start());
  }

  const testsupport::TestWorkspace& Workspace() const { return m_program.Workspace(); }
  QString Editor() const { return m_program.Editor().toPlainText(); }
  QString Selected() const {
    const auto items = m_program.Tree().selectedItems();
    return items.isEmpty() ? QString() : items.first()->parent()->text(0) + items.first()->text(0);
  }
  void Next() const { m_program.Press(Qt::Key_PageDown, Qt::ControlModifier); }
  void Previous() const { m_program.Press(Qt::Key_PageUp, Qt::ControlModifier); }

  ScriptedPrompts m_prompts;
  testsupport::ZemtaProgram m_program;
};

TEST_F(AdjacentEntryTest, CtrlPageDownAndUpWalkTheEntriesInDateOrderAndStopAtBothEnds) {
  Next();  // no entry open yet: the first
  EXPECT_EQ(Editor(), QStringLiteral("September\n"));
  EXPECT_EQ(Selected(), QStringLiteral("09月30日"));
  Previous();
  EXPECT_EQ(Editor(), QStringLiteral("September\n"));
  // Into a month that was closed, from the editor as well as from the tree.
  testsupport::FocusPane(&m_program.Editor());
  Next();
  EXPECT_EQ(Editor(), QStringLiteral("first\n"));
  EXPECT_EQ(Selected(), QStringLiteral("10月01日"));
  Next();
  Next();
  EXPECT_EQ(Editor(), QStringLiteral("second\n"));
  EXPECT_EQ(Selected(), QStringLiteral("10月02日"));
  Previous();
  EXPECT_EQ(Editor(), QStringLiteral("first\n"));
  EXPECT_EQ(m_program.MenuItem(ID_VIEW_PREVIOUS_ENTRY)->text(), QStringLiteral("前の日記(&P)\tCtrl+PgUp"));
}

TEST_F(AdjacentEntryTest, UnsavedTextIsOfferedForSavingOnTheWay) {
  m_program.OpenDay("10月", "01日");
  testsupport::TypeAtEnd(m_program.Editor(), QStringLiteral("x"));
  m_prompts.QueueSaveAnswer(SaveAnswer::Yes);
  Next();
  EXPECT_EQ(m_prompts.QuestionsOf(ScriptedPrompts::Kind::SaveChanges).size(), 1u);
  EXPECT_EQ(Workspace().ReadEntry("20021001.diary"), "first\r\r\nx");
  EXPECT_EQ(Editor(), QStringLiteral("second\n"));
  EXPECT_EQ(Selected(), QStringLiteral("10月02日"));
}

}  // namespace
