#include "platform/ui/command_actions.h"

#include "platform/ui/command_router.h"
#include "platform/ui/command_target.h"
#include "res/app_icon.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

using platform::ui::CommandRouter;
using platform::ui::MenuItem;
using platform::ui::ToolBarResource;

QString Strings(int id) {
  switch (id) {
    case 1:
      return QStringLiteral("prompt\ntip");
    case 2:
      return QStringLiteral("prompt only");
    default:
      return QString();
  }
}

TEST(CommandActions, APromptSplitsAtItsLineBreakIntoStatusTextAndToolTip) {
  const struct {
    int command;
    const char* statusTip;
    const char* toolTip;
  } cases[] = {{1, "prompt", "tip"}, {2, "prompt only", "item"}, {3, "", "item"}};
  QObject parent;
  for (const auto& c : cases) {
    QAction* action = platform::ui::MakeCommandAction(QStringLiteral("item"), c.command, Strings, &parent);
    EXPECT_EQ(platform::ui::CommandOf(action), c.command);
    EXPECT_EQ(action->statusTip(), QString::fromUtf8(c.statusTip)) << c.command;
    EXPECT_EQ(action->toolTip(), QString::fromUtf8(c.toolTip)) << c.command;
  }
}

TEST(CommandActions, AMenuRunsItsCommandsAlongTheRouteAndAGreyedItemOnlyHoldsAPlace) {
  platform::ui::CommandTarget frame;
  int ran = 0;
  frame.AddHandler(1, [&ran] { ++ran; });
  frame.AddHandler(2, [&ran] { ran += 10; });
  CommandRouter router;
  router.SetFrameTarget(&frame);
  QMenu menu;
  platform::ui::FillMenu(menu,
                         {{MenuItem::Command, "one", 1, false, {}},
                          {MenuItem::Separator, "", 0, false, {}},
                          {MenuItem::Popup, "more", 0, false, {{MenuItem::Command, "two", 2, false, {}}}},
                          {MenuItem::Command, "place", 2, true, {}}},
                         Strings, &router);
  router.Refresh();
  ASSERT_EQ(menu.actions().size(), 4);
  menu.actions()[0]->trigger();
  platform::ui::FindCommandAction(menu, 2)->trigger();
  EXPECT_EQ(ran, 11);
  EXPECT_EQ(platform::ui::FindCommandAction(menu, 2)->text(), QStringLiteral("two"));
  EXPECT_FALSE(menu.actions()[3]->isEnabled());
  menu.actions()[3]->trigger();
  EXPECT_EQ(ran, 11);
}

TEST(CommandActions, AToolBarTakesOneImagePerButtonAndFailsWhenTheBitmapHasTooFew) {
  res::RegisterResources();
  CommandRouter router;
  QToolBar complete;
  EXPECT_TRUE(platform::ui::FillToolBar(complete, {QSize(16, 15), ":/images/tool_bar_128.xpm", {1, 0, 2}},
                                        Strings, router));
  ASSERT_EQ(complete.actions().size(), 3);
  EXPECT_TRUE(complete.actions()[1]->isSeparator());
  EXPECT_EQ(complete.actions()[0]->toolTip(), QStringLiteral("tip"));

  const ToolBarResource tooFew[] = {
      {QSize(16, 15), ":/images/no_such_bitmap.xpm", {1}},
      {QSize(16, 15), ":/images/tool_bar_128.xpm", std::vector<int>(10, 1)},
      {QSize(16, 16), ":/images/tool_bar_128.xpm", {1}},
  };
  for (const ToolBarResource& resource : tooFew) {
    QToolBar toolBar;
    EXPECT_FALSE(platform::ui::FillToolBar(toolBar, resource, Strings, router)) << resource.bitmap;
  }
}

}  // namespace
