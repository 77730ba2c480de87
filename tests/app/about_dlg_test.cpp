#include "app/about_dlg.h"

#include "tests/support/modal_answer.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(AboutDlgTest, ShowsNameVersionAndIconAndClosesWithOk) {
  CAboutDlg dlg;
  QString caption, version;
  bool hasIcon = false;
  testsupport::ModalAnswer answer([&](QWidget* dialog) {
    caption = dialog->windowTitle();
    for (auto* label : dialog->findChildren<QLabel*>()) {
      if (!label->pixmap().isNull()) hasIcon = true;
      if (!label->text().isEmpty()) version = label->text();
    }
    QTest::keyClick(dialog, Qt::Key_Return);
  });
  EXPECT_EQ(dlg.DoModal(), platform::ui::kIdOk);
  EXPECT_EQ(caption, QStringLiteral("About..."));
  EXPECT_EQ(version, QStringLiteral("Zemta v1.00"));
  EXPECT_TRUE(hasIcon);
}

}  // namespace
