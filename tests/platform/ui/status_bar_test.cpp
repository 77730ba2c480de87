#include "platform/ui/status_bar.h"

#include "platform/ui/elided_label.h"
#include "tests/support/status_frame.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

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
