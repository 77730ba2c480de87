#include "platform/ui/frame_window.h"

#include "platform/ui/command_ids.h"
#include "platform/ui/document.h"
#include "platform/ui/plain_text_view.h"

#include <QApplication>
#include <QSplitter>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

namespace ui = platform::ui;

class PaneDocument : public ui::Document {
 public:
  bool OnOpenDocument(const CString&) override { return true; }
  bool OnSaveDocument(const CString&) override { return true; }
};

// Three editors side by side, attached in their order: with only two panes a
// step forward and a step back land on the same one.
class ThreePaneFrame : public ui::FrameWindow {
 public:
  std::vector<ui::PlainTextView*> panes;

 protected:
  bool OnCreateClient(ui::Document& document) override {
    auto* splitter = new QSplitter(this);
    for (int i = 0; i < 3; ++i) {
      panes.push_back(new ui::PlainTextView(splitter));
      document.AttachView(panes.back());
    }
    setCentralWidget(splitter);
    return true;
  }
};

class PaneCycleTest : public testing::Test {
 protected:
  void SetUp() override {
    ui::FrameResources resources;
    resources.commands = {{ui::kCommandNextPane, "", {QKeyCombination(Qt::Key_F6)}},
                          {ui::kCommandPreviousPane, "", {QKeyCombination(Qt::ShiftModifier, Qt::Key_F6)}}};
    resources.title = QStringLiteral("panes");
    ASSERT_TRUE(m_frame.LoadFrame(resources, m_document));
    m_frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_frame));
  }

  // The panes that have the focus after each of count presses of F6 with the
  // modifiers, by their place; -1 where neither the focus nor the active view
  // is on a pane, -2 where the two disagree.
  std::vector<int> PanesAfter(int count, Qt::KeyboardModifiers modifiers) {
    std::vector<int> visited;
    for (int i = 0; i < count; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, modifiers);
      visited.push_back(PlaceOfFocus());
    }
    return visited;
  }

  int PlaceOfFocus() {
    const std::vector<ui::PlainTextView*>& panes = m_frame.panes;
    for (int place = 0; place < static_cast<int>(panes.size()); ++place) {
      const bool focused = QApplication::focusWidget() == panes[place];
      const bool active = m_frame.Router().ActiveView() == panes[place];
      if (focused || active) return focused && active ? place : -2;
    }
    return -1;
  }

  PaneDocument m_document;
  ThreePaneFrame m_frame;
};

TEST_F(PaneCycleTest, F6CyclesThePanesForwardAndShiftF6Backward) {
  ASSERT_EQ(PlaceOfFocus(), 0);  // the first view starts active
  EXPECT_EQ(PanesAfter(4, Qt::NoModifier), (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(PanesAfter(4, Qt::ShiftModifier), (std::vector<int>{0, 2, 1, 0}));
}

TEST_F(PaneCycleTest, AHiddenPaneIsPassedOver) {
  m_frame.panes[1]->hide();
  EXPECT_EQ(PanesAfter(2, Qt::NoModifier), (std::vector<int>{2, 0}));
  EXPECT_EQ(PanesAfter(2, Qt::ShiftModifier), (std::vector<int>{2, 0}));
}

}  // namespace
