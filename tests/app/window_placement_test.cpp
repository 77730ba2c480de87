#include "app/main_frame.h"

#include "app/build_output_pane.h"
#include "res/command_ids.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QSplitter>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

// The main window's geometry as it is first shown.
class FirstShow : public QObject {
 public:
  std::optional<QRect> geometry;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !geometry && qobject_cast<CMainFrame*>(watched))
      geometry = static_cast<QWidget*>(watched)->geometry();
    return QObject::eventFilter(watched, event);
  }
};

QSplitter& MainSplitter(const testsupport::ZemtaProgram& program) {
  return *qobject_cast<QSplitter*>(program.Frame().centralWidget());
}

QSplitter& EditorSplitter(const testsupport::ZemtaProgram& program) {
  return *qobject_cast<QSplitter*>(program.Frame().findChild<zemta::BuildOutputPane*>()->parentWidget());
}

TEST(WindowPlacement, TheWindowsSizeAndPlaceAndBothSplittersAreKeptAcrossStarts) {
  testsupport::ZemtaProgram program;
  ASSERT_TRUE(program.Start());
  CMainFrame& frame = program.Frame();
  frame.setGeometry(40, 30, 900, 600);
  program.OpenMenuOf(ID_VIEW_BUILD_OUTPUT)->trigger();
  QApplication::processEvents();
  testsupport::DragSplitterHandle(MainSplitter(program), QPoint(60, 0));
  testsupport::DragSplitterHandle(EditorSplitter(program), QPoint(0, -40));
  const int treeWidth = MainSplitter(program).sizes().front();
  const int paneHeight = EditorSplitter(program).sizes().last();
  EXPECT_EQ(treeWidth, 160);
  ASSERT_TRUE(frame.close());

  FirstShow shown;
  qApp->installEventFilter(&shown);
  ASSERT_TRUE(program.Restart());
  qApp->removeEventFilter(&shown);
  // Where it stood from its first show on: it does not jump there.
  ASSERT_TRUE(shown.geometry);
  EXPECT_EQ(*shown.geometry, QRect(40, 30, 900, 600));
  EXPECT_EQ(program.Frame().geometry(), QRect(40, 30, 900, 600));
  QApplication::processEvents();
  EXPECT_EQ(MainSplitter(program).sizes().front(), treeWidth);
  EXPECT_EQ(EditorSplitter(program).sizes().last(), paneHeight);
}

}  // namespace
