#include "platform/ui/command_router.h"

#include "platform/io/file_io.h"
#include "platform/ui/command_target.h"
#include "platform/ui/document.h"
#include "tests/support/scripted_prompts.h"
#include "platform/ui/view.h"
#include "res/messages.h"
#include "wording/wording.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::ScriptedPrompts;
using platform::ui::CommandRouter;
using platform::ui::CommandState;
using platform::ui::CommandTarget;

class NullDocument : public platform::ui::Document {
 public:
  bool OnOpenDocument(const CString&) override { return true; }
  bool OnSaveDocument(const CString&) override { return true; }
};

class LineView : public QLineEdit, public platform::ui::View {
 public:
  explicit LineView(QWidget* parent) : QLineEdit(parent), View(this) {}
};

// A window with two views of one document, a frame target and an application target.
class CommandRouterTest : public testing::Test {
 protected:
  CommandRouterTest() {
    auto* layout = new QHBoxLayout(&m_window);
    m_left = new LineView(&m_window);
    m_right = new LineView(&m_window);
    layout->addWidget(m_left);
    layout->addWidget(m_right);
    m_document.AttachView(m_left);
    m_document.AttachView(m_right);
    m_router.SetFrameTarget(&m_frame);
    m_router.SetApplicationTarget(&m_application);
  }

  // Every target of the route handles 100 and writes its name into m_ran.
  void AllHandle100() {
    m_left->AddHandler(100, [this] { m_ran += "left "; });
    m_document.AddHandler(100, [this] { m_ran += "document "; });
    m_frame.AddHandler(100, [this] { m_ran += "frame "; });
    m_application.AddHandler(100, [this] { m_ran += "application "; });
  }

  void ShowAndFocus(QWidget* widget) {
    m_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    widget->setFocus();
    QApplication::processEvents();
  }

  QWidget m_window;
  NullDocument m_document;
  LineView* m_left;
  LineView* m_right;
  CommandTarget m_frame;
  CommandTarget m_application;
  CommandRouter m_router;
  std::string m_ran;
};

TEST_F(CommandRouterTest, TheFirstHandlerOnTheRouteRunsTheCommand) {
  AllHandle100();
  m_router.SetActiveView(m_left);
  EXPECT_TRUE(m_router.Run(100));
  EXPECT_EQ(m_ran, "left ");

  m_router.SetActiveView(m_right);  // the document comes before the frame
  m_ran.clear();
  EXPECT_TRUE(m_router.Run(100));
  EXPECT_EQ(m_ran, "document ");

  m_router.SetActiveView(nullptr);  // no view: frame, then application
  m_ran.clear();
  EXPECT_TRUE(m_router.Run(100));
  EXPECT_EQ(m_ran, "frame ");
}

TEST_F(CommandRouterTest, ACommandNobodyHandlesIsDisabledAndDoesNotRun) {
  m_right->AddHandler(200, [this] { m_ran += "right "; });
  m_router.SetActiveView(m_left);
  EXPECT_FALSE(m_router.State(200).enabled);
  EXPECT_FALSE(m_router.Run(200));
  m_router.SetActiveView(m_right);
  EXPECT_TRUE(m_router.State(200).enabled);
  EXPECT_TRUE(m_router.Run(200));
  EXPECT_EQ(m_ran, "right ");
}

TEST_F(CommandRouterTest, TheFirstUpdateHandlerOnTheRouteDecidesTheState) {
  AllHandle100();
  bool documentEnables = false;
  m_document.AddUpdateHandler(100, [&](CommandState& state) { state.enabled = documentEnables; });
  m_application.AddUpdateHandler(100, [](CommandState& state) { state.checked = true; });
  m_router.SetActiveView(m_left);
  EXPECT_FALSE(m_router.State(100).enabled);
  EXPECT_FALSE(m_router.State(100).checked);
  EXPECT_FALSE(m_router.Run(100));  // a disabled command does not run
  documentEnables = true;
  EXPECT_TRUE(m_router.Run(100));
  EXPECT_EQ(m_ran, "left ");

  m_router.SetActiveView(nullptr);  // the application's update handler now comes first
  EXPECT_TRUE(m_router.State(100).checked);
}

TEST_F(CommandRouterTest, BoundActionsFollowTheFocusAndRunTheirCommand) {
  m_left->AddHandler(300, [this] { m_ran += "left "; });
  QAction action;
  m_router.Bind(&action, 300);
  ShowAndFocus(m_left);
  EXPECT_EQ(m_router.ActiveView(), m_left);
  EXPECT_TRUE(action.isEnabled());
  action.trigger();
  EXPECT_EQ(m_ran, "left ");

  QTest::keyClick(m_left, Qt::Key_Tab);  // the focus moves on to the other view
  EXPECT_EQ(m_router.ActiveView(), m_right);
  EXPECT_FALSE(action.isEnabled());
  action.trigger();
  EXPECT_EQ(m_ran, "left ");
}

TEST_F(CommandRouterTest, AWatchedMenuRefreshesBeforeItOpensAndCheckMarksFollow) {
  bool shown = false;
  m_frame.AddHandler(400, [] {});
  m_frame.AddUpdateHandler(400, [&](CommandState& state) { state.checked = shown; });
  QMenu menu;
  QAction* action = menu.addAction(QStringLiteral("tool bar"));
  action->setCheckable(true);
  m_router.Bind(action, 400);
  m_router.WatchMenu(&menu);
  m_router.Refresh();
  EXPECT_FALSE(action->isChecked());
  shown = true;
  emit menu.aboutToShow();
  EXPECT_TRUE(action->isChecked());
}

TEST_F(CommandRouterTest, RefreshSoonUpdatesActionsOnceTheLoopRuns) {
  bool enabled = true;
  m_frame.AddHandler(500, [] {});
  m_frame.AddUpdateHandler(500, [&](CommandState& state) { state.enabled = enabled; });
  QAction action;
  m_router.Bind(&action, 500);
  m_router.Refresh();
  enabled = false;
  m_router.RefreshSoon();
  EXPECT_TRUE(action.isEnabled());
  QApplication::processEvents();
  EXPECT_FALSE(action.isEnabled());
}

TEST_F(CommandRouterTest, AFileErrorOfAHandlerIsShownToTheUser) {
  ScriptedPrompts prompts;
  m_frame.AddHandler(600, [] {
    throw platform::FileError("/no/such/20020930.diary", platform::FileErrorKind::RemoveFailed);
  });
  EXPECT_TRUE(m_router.Run(600));
  ASSERT_EQ(prompts.QuestionsOf(ScriptedPrompts::Kind::Error).size(), 1u);
  const QString message = prompts.Questions()[0].text;
  EXPECT_TRUE(message.contains(QStringLiteral("20020930.diary"))) << message.toStdString();
  EXPECT_TRUE(message.contains(zemta::FileErrorReason(platform::FileErrorKind::RemoveFailed))) << message.toStdString();
}

TEST_F(CommandRouterTest, ADestroyedViewLeavesTheRoute) {
  AllHandle100();
  m_router.SetActiveView(m_left);
  delete m_left;
  EXPECT_EQ(m_router.ActiveView(), nullptr);
  EXPECT_EQ(m_document.Views().size(), 1u);
  EXPECT_TRUE(m_router.Run(100));
  EXPECT_EQ(m_ran, "frame ");
}

TEST_F(CommandRouterTest, AViewsOwnRouteIsTheViewThenItsDocument) {
  AllHandle100();
  m_right->AddHandler(700, [this] { m_ran += "right "; });
  EXPECT_TRUE(m_right->RunOwnCommand(100));
  EXPECT_EQ(m_ran, "document ");
  EXPECT_TRUE(m_right->RunOwnCommand(700));
  EXPECT_FALSE(m_left->RunOwnCommand(700));
  EXPECT_EQ(m_ran, "document right ");
  EXPECT_EQ(platform::ui::View::Containing(m_right), m_right);
  EXPECT_EQ(platform::ui::View::Containing(&m_window), nullptr);
}

}  // namespace
