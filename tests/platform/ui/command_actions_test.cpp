#include "platform/ui/command_actions.h"

#include "platform/ui/command_router.h"
#include "platform/ui/command_target.h"
#include "res/app_icon.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

using platform::ui::CommandActions;
using platform::ui::CommandResource;
using platform::ui::CommandRouter;
using platform::ui::MenuItem;
using platform::ui::ToolBarResource;

QString U(const char* text) { return QString::fromUtf8(text); }

TEST(CommandActions, AnActionNamesItsFirstKeyAfterItsTextAndSplitsItsPromptIntoStatusTextAndToolTip) {
  const struct {
    CommandResource command;
    const char* text;
    const char* statusTip;
    const char* toolTip;
  } cases[] = {
      {{1, "次(&N)", {Qt::ControlModifier | Qt::Key_PageDown, QKeyCombination(Qt::Key_F7)}, "prompt\ntip"},
       "次(&N)\tCtrl+PgDown",
       "prompt",
       "tip"},
      {{2, "拡大(&I)", {Qt::ControlModifier | Qt::Key_Plus}, "p\nt"}, "拡大(&I)\tCtrl++", "p", "t"},
      {{3, "縮小", {}, "prompt only"}, "縮小", "prompt only", "縮小"},
      {{4, "", {QKeyCombination(Qt::Key_F6)}, ""}, "", "", ""},
      {{5, "検索(&F)...", {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_F}, "p\nt"},
       "検索(&F)...\tCtrl+Shift+F",
       "p",
       "t"},
  };
  QObject parent;
  for (const auto& c : cases) {
    QAction* action = platform::ui::MakeCommandAction(c.command, &parent);
    EXPECT_EQ(platform::ui::CommandOf(action), c.command.id);
    EXPECT_EQ(action->text(), U(c.text)) << c.command.id;
    EXPECT_EQ(action->statusTip(), U(c.statusTip)) << c.command.id;
    EXPECT_EQ(action->toolTip(), U(c.toolTip)) << c.command.id;
  }
}

class SharedActions : public testing::Test {
 protected:
  void SetUp() override {
    res::RegisterResources();
    m_target.AddHandler(1, [this] { m_ran += 1; });
    m_target.AddHandler(2, [this] { m_ran += 10; });
    m_router.SetFrameTarget(&m_target);
    m_actions.Make(m_table, m_window, m_router);
  }

  const std::vector<CommandResource> m_table = {
      {1, "one", {Qt::ControlModifier | Qt::Key_1, Qt::AltModifier | Qt::Key_Backspace}, "first\none", 1},
      {2, "two", {}, "second\ntwo", 0},
      {3, "nobody's", {}, "", platform::ui::kNoImage, true},
  };
  QWidget m_window;
  platform::ui::CommandTarget m_target;
  CommandRouter m_router;
  CommandActions m_actions;
  int m_ran = 0;
};

// The menu item, each of the keys and the button are one action: one run each,
// one state for all.
TEST_F(SharedActions, TheMenuTheKeysAndTheToolBarShareOneActionPerCommand) {
  QMenu menu;
  platform::ui::FillMenu(
      menu, {{MenuItem::Command, 1}, {MenuItem::Separator}, {MenuItem::Popup, 0, "more", {{MenuItem::Command, 3}}}},
      &m_router, [this](QMenu& into, const MenuItem& item) { into.addAction(m_actions.Find(item.command)); });
  QToolBar toolBar(&m_window);
  ASSERT_TRUE(m_actions.FillToolBar(toolBar, {QSize(16, 15), ":/images/tool_bar_128.xpm", {2, 0, 1}}));
  m_router.Refresh();

  QAction* one = m_actions.Find(1);
  EXPECT_EQ(menu.actions().front(), one);
  EXPECT_EQ(toolBar.actions().back(), one);
  EXPECT_TRUE(m_window.actions().contains(one));
  EXPECT_EQ(one->iconText(), U("one"));
  EXPECT_FALSE(one->isIconVisibleInMenu());
  EXPECT_TRUE(m_actions.Find(3)->isCheckable());
  EXPECT_FALSE(platform::ui::FindCommandAction(menu, 3)->isEnabled());
  EXPECT_EQ(m_actions.Find(4), nullptr);

  m_window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
  QTest::keyClick(&m_window, Qt::Key_1, Qt::ControlModifier);
  QTest::keyClick(&m_window, Qt::Key_Backspace, Qt::AltModifier);
  one->trigger();
  toolBar.actions().front()->trigger();
  EXPECT_EQ(m_ran, 13);
}

TEST_F(SharedActions, AToolBarFailsForAButtonWithoutAnImageInTheStrip) {
  const ToolBarResource cannot[] = {
      {QSize(16, 15), ":/images/no_such_bitmap.xpm", {1}}, {QSize(16, 16), ":/images/tool_bar_128.xpm", {1}},
      {QSize(160, 15), ":/images/tool_bar_128.xpm", {1}},  // the strip holds no second image of that width
      {QSize(16, 15), ":/images/tool_bar_128.xpm", {3}},   // the command has no image
      {QSize(16, 15), ":/images/tool_bar_128.xpm", {4}},   // nor a row in the table
  };
  for (const ToolBarResource& resource : cannot) {
    QToolBar toolBar;
    EXPECT_FALSE(m_actions.FillToolBar(toolBar, resource)) << resource.bitmap << " " << resource.buttons.front();
  }
}

// A context menu runs along its view's own route: its actions are its own,
// with their own texts where the menu gives one.
TEST(CommandActions, AContextMenuMakesItsOwnActionsWithTheTablesPrompts) {
  const std::vector<CommandResource> table = {{1, "one", {}, "first\none"}, {2, "two", {}, "second\ntwo"}};
  QMenu menu;
  platform::ui::FillContextMenu(
      menu, {{MenuItem::Command, 1, "own(&O)"}, {MenuItem::Command, 2}, {MenuItem::Command, 9}}, table);
  ASSERT_EQ(menu.actions().size(), 2);
  EXPECT_EQ(menu.actions()[0]->text(), U("own(&O)"));
  EXPECT_EQ(menu.actions()[0]->statusTip(), U("first"));
  EXPECT_EQ(menu.actions()[1]->text(), U("two"));
  EXPECT_EQ(platform::ui::CommandOf(menu.actions()[1]), 2);
}

}  // namespace
