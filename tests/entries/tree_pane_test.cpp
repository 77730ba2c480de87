#include "entries/left_view.h"

#include "tests/support/scripted_prompts.h"
#include "tests/support/zemta_program.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The tree pane at its width in the main window: labels that fit show no
// horizontal scroll bar, however many months are open.
TEST(TreePaneTest, LabelsThatFitShowNoHorizontalScrollBar) {
  testsupport::ScriptedPrompts prompts;
  testsupport::ZemtaProgram program;
  for (const char* name : {"20020916.diary", "20021001.diary", "20021124.diary"})
    program.Workspace().WriteEntry(name, "x\r\r\n");
  ASSERT_TRUE(program.Start());
  CLeftView& tree = program.Tree();
  tree.expandAll();
  QApplication::processEvents();
  ASSERT_TRUE(tree.isVisible());
  for (int i = 0; i < tree.topLevelItem(0)->childCount(); ++i) {
    const QRect label = tree.visualItemRect(tree.topLevelItem(0)->child(i));
    ASSERT_LE(label.left() + tree.fontMetrics().horizontalAdvance(QStringLiteral("10月")), tree.viewport()->width());
  }
  EXPECT_FALSE(tree.horizontalScrollBar()->isVisible());
}

}  // namespace
