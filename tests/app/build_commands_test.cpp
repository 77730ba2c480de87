#include "app/main_frame.h"

#include "app/build_output_pane.h"

#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "app/left_view.h"
#include "platform/ui/command_actions.h"
#include "platform/ui/desktop_open.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/template_dialog.h"
#include "res/command_ids.h"
#include "res/dialog_ids.h"
#include "runner/generator_builder.h"
#include "tests/support/modal_answer.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/stand_in_generator.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using platform::SaveAnswer;
using testsupport::ScriptedPrompts;
using testsupport::ZemtaProgram;
namespace ui = platform::ui;

QString U(const char* text) { return QString::fromUtf8(text); }

const QString kRunning = U("ビルド中… (終わるか中止するまで、次のビルドは始められません)");
const QString kSucceeded = U("ビルドが終わりました (終了コード 0)");
const QString kStopped = U("ビルドを中止しました");

// The stand-in Ruby holds while the file "hold" is there: these tests build
// with the generator asleep, and wake it by removing the file.
class BuildCommands : public testing::Test {
 protected:
  ~BuildCommands() override { ui::SetDesktopOpenerForTesting(nullptr); }

  void Hold() const { Folder().Write("hold", ""); }
  void Release() const { QFile::remove(QString::fromStdString(Folder().File("hold"))); }
  const testsupport::TempFolder& Folder() const { return m_program.Workspace().Folder(); }

  // Which of the commands the Build menu offers as it opens.
  std::vector<int> EnabledOf(const std::vector<int>& commands) const {
    std::vector<int> enabled;
    for (const int command : commands)
      if (m_program.OpenMenuOf(command)->isEnabled()) enabled.push_back(command);
    return enabled;
  }

  QAction* ToolBarButton(int command) const {
    for (QAction* action : m_program.Frame().findChild<QToolBar*>()->actions())
      if (ui::CommandOf(action) == command) return action;
    return nullptr;
  }

  // The latest page is there to be opened; every open is noted.
  void ExpectOpens() {
    QDir().mkpath(QString::fromStdString(m_program.File("generator/html")));
    Folder().Write("generator/html/index.html", "<html></html>");
    ui::SetDesktopOpenerForTesting([this](const QUrl& url) {
      m_opened.push_back(url);
      return true;
    });
  }

  // Shows the settings dialog, lets edit change it and presses button.
  void AnswerSettings(const std::function<void(QWidget*)>& edit, int button) {
    testsupport::ModalAnswer answer([&](QWidget* dialog) {
      edit(dialog);
      qobject_cast<ui::TemplateDialog*>(dialog)->ControlAs<QPushButton>(button)->click();
    });
    EXPECT_TRUE(m_program.Run(ID_EDIT_SETTINGS));
    ASSERT_TRUE(answer.Answered());
  }

  static void Type(QWidget* settings, int page, int control, const std::string& text) {
    for (auto* shown : settings->findChildren<ui::TemplateDialog*>())
      if (shown->Template().id == page) shown->ControlAs<QLineEdit>(control)->setText(QString::fromStdString(text));
  }

  const std::vector<int> kBuilds = {ID_BUILD, ID_BUILD_MONTH, ID_BUILD_ALL, ID_BUILD_AND_OPEN};
  ScriptedPrompts m_prompts;
  ZemtaProgram m_program;
  std::vector<QUrl> m_opened;
};

TEST_F(BuildCommands, StopEndsASleepingRunAndTheMessagePaneSaysSo) {
  ASSERT_TRUE(m_program.Start());
  EXPECT_FALSE(m_program.OpenMenuOf(ID_BUILD_STOP)->isEnabled());
  EXPECT_EQ(m_program.OpenMenuOf(ID_BUILD_STOP)->text(), U("ビルドの中止(&C)"));
  Hold();
  EXPECT_TRUE(m_program.Run(ID_BUILD));
  ASSERT_TRUE(m_program.WaitForStatus(kRunning));

  QAction* stop = m_program.OpenMenuOf(ID_BUILD_STOP);
  ASSERT_TRUE(stop->isEnabled());
  stop->trigger();
  EXPECT_EQ(m_program.StatusText(), U("ビルドを中止しています…"));
  EXPECT_TRUE(m_program.WaitForStatus(kStopped)) << m_program.StatusText().toStdString();
  EXPECT_FALSE(m_program.OpenMenuOf(ID_BUILD_STOP)->isEnabled());
  EXPECT_EQ(EnabledOf(kBuilds), kBuilds);
  // The output pane opens on the run's end and ends the run with the word for it.
  const auto* pane = m_program.Frame().findChild<zemta::BuildOutputPane*>();
  ASSERT_TRUE(pane);
  EXPECT_FALSE(pane->isHidden());
  const QStringList lines = pane->Text().toPlainText().split(QLatin1Char('\n'));
  EXPECT_TRUE(lines.last().startsWith(U("ビルド終了: 中止しました ("))) << lines.last().toStdString();

  // Ended, not merely forgotten: woken now, it would still write its line.
  Release();
  QTest::qWait(300);
  EXPECT_TRUE(m_program.Runs().empty());
}

TEST_F(BuildCommands, WhileARunGoesOnTheBuildCommandsAreDisabledAndTheirKeyStartsNothing) {
  m_program.Workspace().WriteEntry("20021001.diary", "first\r\r\n");
  ASSERT_TRUE(m_program.Start());
  EXPECT_EQ(EnabledOf(kBuilds), kBuilds);
  Hold();
  EXPECT_TRUE(m_program.Run(ID_BUILD_ALL));
  ASSERT_TRUE(m_program.WaitForStatus(kRunning));
  EXPECT_EQ(EnabledOf(kBuilds), std::vector<int>{});
  EXPECT_FALSE(ToolBarButton(ID_BUILD_AND_OPEN)->isEnabled());

  // F5 with unsaved text would ask the save question first: nothing asks.
  m_program.OpenDay("10月", "01日");
  testsupport::TypeAtEnd(m_program.Editor(), U("more\n"));
  m_program.Press(Qt::Key_F5);
  EXPECT_TRUE(m_prompts.Questions().empty());
  EXPECT_EQ(m_program.StatusText(), kRunning);

  Release();
  ASSERT_TRUE(m_program.WaitForStatus(kSucceeded));
  QTest::qWait(300);
  EXPECT_EQ(m_program.Runs().size(), 1u);
  EXPECT_EQ(EnabledOf(kBuilds), kBuilds);
  EXPECT_TRUE(ToolBarButton(ID_BUILD_AND_OPEN)->isEnabled());
}

TEST_F(BuildCommands, ARunStartedElsewhereDisablesNothing) {
  ASSERT_TRUE(m_program.Start());
  Hold();
  CGeneratorBuilder elsewhere;
  elsewhere.Init();
  ASSERT_EQ(elsewhere.Build(BuildAll, CString()), 0);
  QTest::qWait(200);
  EXPECT_EQ(EnabledOf(kBuilds), kBuilds);
  EXPECT_FALSE(m_program.OpenMenuOf(ID_BUILD_STOP)->isEnabled());
  Release();
  EXPECT_TRUE(QTest::qWaitFor([&] { return m_program.Runs().size() == 1; }, 10000));
}

TEST_F(BuildCommands, F5AsksTheSaveQuestionBuildsAndOpensThePageOnlyAfterARunThatEndedWithZero) {
  m_program.Workspace().WriteEntry("20021001.diary", "first\r\r\n");
  ASSERT_TRUE(m_program.Start());
  ExpectOpens();
  EXPECT_EQ(m_program.OpenMenuOf(ID_BUILD_AND_OPEN)->text(), U("ビルドして開く(&R)\tF5"));
  m_program.OpenDay("10月", "01日");
  testsupport::TypeAtEnd(m_program.Editor(), U("more\n"));
  m_prompts.QueueSaveAnswer(SaveAnswer::Yes);
  Hold();
  m_program.Press(Qt::Key_F5);
  EXPECT_EQ(m_prompts.QuestionsOf(ScriptedPrompts::Kind::SaveChanges).size(), 1u);
  EXPECT_EQ(m_program.Workspace().ReadEntry("20021001.diary"), "first\r\r\nmore\r\r\n");
  ASSERT_TRUE(m_program.WaitForStatus(kRunning));
  QTest::qWait(200);
  EXPECT_TRUE(m_opened.empty());  // not before the run's end

  Release();
  ASSERT_TRUE(m_program.WaitForStatus(kSucceeded));
  const QUrl page = QUrl::fromLocalFile(QString::fromStdString(m_program.File("generator/html/index.html")));
  EXPECT_EQ(m_opened, std::vector<QUrl>{page});
}

TEST_F(BuildCommands, AFailedOrStoppedRunOrAPlainBuildOpensNothing) {
  ASSERT_TRUE(m_program.Start());
  ExpectOpens();
  const struct {
    int command;
    const char* exitCode;
    bool stop;
    const char* status;
  } cases[] = {
      {ID_BUILD_AND_OPEN, "2", false, "ビルドが失敗しました (終了コード 2)"},
      {ID_BUILD_AND_OPEN, "0", true, "ビルドを中止しました"},
      {ID_BUILD, "0", false, "ビルドが終わりました (終了コード 0)"},
  };
  for (const auto& c : cases) {
    Folder().Write("exit_code", c.exitCode);
    if (c.stop) Hold();
    EXPECT_TRUE(m_program.Run(c.command)) << c.status;
    if (c.stop) {
      ASSERT_TRUE(m_program.WaitForStatus(kRunning));
      EXPECT_TRUE(m_program.Run(ID_BUILD_STOP));
      Release();
    }
    EXPECT_TRUE(m_program.WaitForStatus(U(c.status))) << m_program.StatusText().toStdString();
    QTest::qWait(100);
    EXPECT_TRUE(m_opened.empty()) << c.status;
  }
}

TEST_F(BuildCommands, ARubyPathChosenInTheSettingsIsUsedRightAfterOkAndCancelKeepsIt) {
  ASSERT_TRUE(m_program.Start());
  QDir().mkpath(QString::fromStdString(m_program.File("other")));
  // A copy of the stand-in notes its runs beside itself.
  const std::string otherRuby = m_program.File(std::string("other/") + testsupport::kStandInRuby);
  testsupport::WriteStandIn(otherRuby, Folder().Read("ruby.script"));
  AnswerSettings([&](QWidget* dialog) { Type(dialog, res::kPathsPage, res::kRubyPathEdit, otherRuby); },
                 ui::kIdOk);
  AnswerSettings([&](QWidget* dialog) { Type(dialog, res::kPathsPage, res::kRubyPathEdit, m_program.File("no-ruby")); },
                 ui::kIdCancel);

  EXPECT_TRUE(m_program.Run(ID_BUILD));
  ASSERT_TRUE(m_program.WaitForStatus(kSucceeded)) << m_program.StatusText().toStdString();
  EXPECT_TRUE(Folder().Exists("other/runs.log"));
  EXPECT_TRUE(m_program.Runs().empty());
}

TEST_F(BuildCommands, TheTreeShowsANewManuscriptFolderRightAfterOkAndIsNotRebuiltOtherwise) {
  m_program.Workspace().WriteEntry("20021001.diary", "first\r\r\n");
  QDir().mkpath(QString::fromStdString(m_program.File("log2")));
  Folder().Write("log2/20030505.diary", "other\r\r\n");
  ASSERT_TRUE(m_program.Start());
  m_program.OpenDay("10月", "01日");
  const QTreeWidgetItem* selected = m_program.Tree().currentItem();
  ASSERT_NE(selected, nullptr);

  // Neither an OK that changes no folder nor a Cancel after an edit rebuilds the tree.
  AnswerSettings([](QWidget*) {}, ui::kIdOk);
  AnswerSettings([&](QWidget* dialog) { Type(dialog, res::kGeneralPage, res::kLogDirectoryEdit, m_program.File("log2")); },
                 ui::kIdCancel);
  EXPECT_EQ(m_program.Tree().currentItem(), selected);
  EXPECT_EQ(m_program.TreeOutline(), U("原稿 +\n  10月 +\n    01日\n"));

  AnswerSettings([&](QWidget* dialog) { Type(dialog, res::kGeneralPage, res::kLogDirectoryEdit, m_program.File("log2")); },
                 ui::kIdOk);
  EXPECT_EQ(m_program.TreeOutline(), U("原稿 +\n  05月 +\n    05日\n"));

  // A folder without entries leaves nothing of the last one in the tree.
  QDir().mkpath(QString::fromStdString(m_program.File("empty")));
  AnswerSettings([&](QWidget* dialog) { Type(dialog, res::kGeneralPage, res::kLogDirectoryEdit, m_program.File("empty")); },
                 ui::kIdOk);
  EXPECT_EQ(m_program.TreeOutline(), QString());
}

TEST_F(BuildCommands, AnotherVelkinConfChosenInTheSettingsHoldsForTheTreeAndTheBuildRightAfterOk) {
  m_program.Workspace().WriteEntry("20021001.diary", "first\r\r\n");
  QDir().mkpath(QString::fromStdString(m_program.File("log2")));
  Folder().Write("log2/20030505.diary", "other\r\r\n");
  Folder().Write("other.conf", "LOG_DIRECTORY = '" + m_program.File("log2") + "'\r\n");
  ASSERT_TRUE(m_program.Start());
  AnswerSettings([&](QWidget* dialog) { Type(dialog, res::kPathsPage, res::kConfPathEdit, m_program.File("other.conf")); },
                 ui::kIdOk);
  EXPECT_EQ(m_program.TreeOutline(), U("原稿 +\n  05月 +\n    05日\n"));

  EXPECT_TRUE(m_program.Run(ID_BUILD));
  ASSERT_TRUE(m_program.WaitForStatus(kSucceeded)) << m_program.StatusText().toStdString();
  ASSERT_EQ(m_program.Runs().size(), 1u);
  EXPECT_EQ(m_program.Runs()[0].back(), m_program.File("other.conf"));
}

}  // namespace
