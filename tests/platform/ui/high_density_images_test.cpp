// Screens of twice the density get images drawn at twice the size, not the
// small ones blown up.
#include "platform/ui/command_actions.h"
#include "platform/ui/command_router.h"
#include "res/app_icon.h"
#include "res/command_ids.h"
#include "res/commands.h"
#include "res/tool_bars.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Whether large is small with every pixel doubled.
bool IsDoubled(const QImage& small, const QImage& large) {
  if (large.size() != 2 * small.size()) return false;
  for (int y = 0; y < large.height(); ++y) {
    for (int x = 0; x < large.width(); ++x) {
      if (large.pixel(x, y) != small.pixel(x / 2, y / 2)) return false;
    }
  }
  return true;
}

TEST(HighDensityImages, EveryToolBarButtonHasItsOwnImageAtTwiceTheSize) {
  const platform::ui::ToolBarResource& resource = res::FindToolBar(res::kMainFrame);
  platform::ui::CommandRouter router;
  QWidget window;
  platform::ui::CommandActions actions;
  actions.Make(res::Commands(), window, router);
  QToolBar toolBar;
  ASSERT_TRUE(actions.FillToolBar(toolBar, resource));
  int buttons = 0;
  for (const QAction* action : toolBar.actions()) {
    if (action->isSeparator()) continue;
    ++buttons;
    const QIcon icon = action->icon();
    const QImage small = icon.pixmap(resource.buttonSize, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    const QPixmap large = icon.pixmap(resource.buttonSize, 2.0);
    EXPECT_EQ(large.devicePixelRatio(), 2.0) << "button " << buttons;
    EXPECT_TRUE(IsDoubled(small, large.toImage().convertToFormat(QImage::Format_ARGB32))) << "button " << buttons;
  }
  EXPECT_EQ(buttons, 10);
}

TEST(HighDensityImages, TheApplicationIconHoldsEverySizeAtTwiceTheDensity) {
  const QIcon icon = res::ApplicationIcon();
  for (int size : {16, 32, 48, 64}) {
    const QPixmap pixmap = icon.pixmap(QSize(size, size), 2.0);
    EXPECT_EQ(pixmap.size(), QSize(2 * size, 2 * size)) << size;
    EXPECT_EQ(pixmap.devicePixelRatio(), 2.0) << size;
  }
  // The About dialog's icon is loaded by name; Qt finds the large form beside it by its "@2x" name.
  const QString about = QString::fromUtf8(res::kAppIconResource);
  EXPECT_EQ(QImage(about.chopped(4) + QStringLiteral("@2x.png")).size(), QSize(64, 64));
}

}  // namespace
