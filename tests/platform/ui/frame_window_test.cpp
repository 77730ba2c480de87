#include "platform/ui/frame_window.h"

#include "platform/ui/command_ids.h"
#include "platform/ui/command_target.h"
#include "platform/ui/document.h"
#include "platform/ui/plain_text_view.h"
#include "tests/support/status_frame.h"

#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

namespace {

using platform::ui::CommandState;
using testsupport::StatusFrame;

class NullDocument : public platform::ui::Document {
 public:
  bool OnOpenDocument(const CString&) override { return true; }
  bool OnSaveDocument(const CString&) override { return true; }
};

class MessageView : public platform::ui::PlainTextView {
 public:
  using View::ShowStatusMessage;
};

// Two windows side by side: each shows its own views' messages only.
TEST(FrameWindowTest, AViewsStatusMessageReachesTheFrameThatHoldsItAndNoOther) {
  StatusFrame first;
  StatusFrame second;
  auto* view = new MessageView;
  first.setCentralWidget(view);
  second.ShowStatusMessage(QStringLiteral("second's own"));
  view->ShowStatusMessage(QStringLiteral("from the view"));
  EXPECT_EQ(first.StatusText(), QStringLiteral("from the view"));
  EXPECT_EQ(second.StatusText(), QStringLiteral("second's own"));
  EXPECT_EQ(platform::ui::FrameWindow::Containing(view), &first);
  MessageView alone;  // in no frame: the message goes nowhere
  alone.ShowStatusMessage(QStringLiteral("lost"));
  EXPECT_EQ(platform::ui::FrameWindow::Containing(&alone), nullptr);
}

// The bound actions follow what changes without a focus move: the document's
// modified flag and the undo history of the active view.
TEST(FrameWindowTest, TheDocumentAndTheActiveViewRefreshTheFramesActions) {
  NullDocument document;
  StatusFrame frame;
  ASSERT_TRUE(frame.LoadFrame(platform::ui::FrameResources{}, document));
  auto* view = new MessageView;
  frame.setCentralWidget(view);
  frame.Router().SetActiveView(view);
  frame.AddHandler(900, [] {});
  frame.AddUpdateHandler(900, [&document](CommandState& state) { state.enabled = document.Modified(); });
  QAction modifiedOnly;
  QAction undo;
  frame.Router().Bind(&modifiedOnly, 900);
  frame.Router().Bind(&undo, platform::ui::kCommandUndo);
  QApplication::processEvents();  // the refresh that binding asked for
  ASSERT_FALSE(modifiedOnly.isEnabled());
  ASSERT_FALSE(undo.isEnabled());

  document.SetModified(true);
  QApplication::processEvents();
  EXPECT_TRUE(modifiedOnly.isEnabled());
  EXPECT_FALSE(undo.isEnabled());
  view->insertPlainText(QStringLiteral("typed"));
  QApplication::processEvents();
  EXPECT_TRUE(undo.isEnabled());
}

}  // namespace
