#include "platform/ui/status_bar.h"

#include "platform/ui/elided_label.h"
#include "tests/support/fake_lock_keys.h"
#include "tests/support/status_frame.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using platform::ui::LockKey;
using platform::ui::StatusBar;

// A bar of the message pane, a pane of the program's own (9) and the four lock keys' panes.
constexpr int kOwnPane = 9;
const std::vector<std::pair<int, LockKey>> kLockPanes = {
    {1, LockKey::Kana}, {2, LockKey::Caps}, {3, LockKey::Num}, {4, LockKey::Scroll}};

void MakePanes(StatusBar& bar) {
  ASSERT_TRUE(bar.SetIndicators({0, kOwnPane, 1, 2, 3, 4}, [](int id) { return QString::number(id); }));
}

std::vector<int> LitPanes(const StatusBar& bar) {
  std::vector<int> lit;
  for (const int id : {kOwnPane, 1, 2, 3, 4})
    if (bar.IsPaneLit(id)) lit.push_back(id);
  return lit;
}

TEST(StatusBarTest, EachLockPaneIsLitWhileItsKeyIsOn) {
  testsupport::FakeLockKeys keys;
  keys.Set(LockKey::Num, true);
  StatusBar bar;
  MakePanes(bar);
  bar.ShowLockKeys(kLockPanes);
  EXPECT_EQ(LitPanes(bar), std::vector<int>{3});
  keys.Set(LockKey::Num, false);
  for (const auto& [id, key] : kLockPanes) {
    keys.Set(key, true);
    EXPECT_EQ(LitPanes(bar), std::vector<int>{id});
    keys.Set(key, false);
  }
  EXPECT_TRUE(LitPanes(bar).empty());
  EXPECT_EQ(bar.IndicatorTexts(), (QStringList{"9", "1", "2", "3", "4"}));
}

TEST(StatusBarTest, WhereTheWindowSystemTellsNothingTheLockPanesStayGreyed) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows tells the lock keys' states whatever Qt's platform";
#endif
  StatusBar bar;
  MakePanes(bar);
  bar.ShowLockKeys(kLockPanes);
  EXPECT_EQ(platform::ui::LockKeys::ForWindowSystem(), nullptr);
  EXPECT_TRUE(LitPanes(bar).empty());
}

TEST(StatusBarTest, ALongMessageLeavesTheWindowsWidthAndShowsWholeInTheToolTip) {
  testsupport::StatusFrame frame;
  frame.resize(600, 300);
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  const int width = frame.width();
  const QString message = QStringLiteral("/home/user/diary/") + QString(400, u'長') + QStringLiteral(" を読み込めませんでした。");
  auto* bar = frame.findChild<platform::ui::StatusBar*>();
  bar->SetMessageText(message);
  QApplication::processEvents();
  EXPECT_EQ(frame.width(), width);
  EXPECT_EQ(bar->MessageText(), message);
  const auto* pane = bar->findChild<platform::ui::ElidedLabel*>();
  ASSERT_NE(pane, nullptr);
  // Both ends stay readable: the file's folder and the reason.
  EXPECT_TRUE(pane->text().startsWith(QStringLiteral("/home/user"))) << pane->text().toStdString();
  EXPECT_TRUE(pane->text().endsWith(QStringLiteral("ませんでした。"))) << pane->text().toStdString();
  EXPECT_TRUE(pane->text().contains(QChar(0x2026)));
  EXPECT_LE(pane->fontMetrics().horizontalAdvance(pane->text()), pane->contentsRect().width());
  EXPECT_EQ(pane->toolTip(), message);

  // The window can still be made narrower while the message shows, and a short
  // message shows as it is, with no tool tip.
  frame.resize(300, 300);
  QApplication::processEvents();
  EXPECT_EQ(frame.width(), 300);
  bar->SetMessageText(QStringLiteral("ﾚﾃﾞｨ"));
  EXPECT_EQ(pane->text(), QStringLiteral("ﾚﾃﾞｨ"));
  EXPECT_TRUE(pane->toolTip().isEmpty());
}

}  // namespace
