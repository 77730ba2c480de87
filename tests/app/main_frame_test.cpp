#include "app/main_frame.h"

#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "app/left_view.h"
#include "platform/ui/command_actions.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/desktop_open.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/document.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/template_dialog.h"
#include "res/command_ids.h"
#include "res/dialog_ids.h"
#include "runner/generator_builder.h"
#include "tests/support/date_dialog_answer.h"
#include "tests/support/fake_lock_keys.h"
#include "tests/support/modal_answer.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::SaveAnswer;
using testsupport::ScriptedPrompts;
using testsupport::TodaysEntryName;
using testsupport::ZemtaProgram;
namespace ui = platform::ui;
using Words = std::vector<std::string>;

QString U(const char* text) { return QString::fromUtf8(text); }

// Clicks the button of a dialog built from its template.
void Press(QWidget* dialog, int button) {
  qobject_cast<platform::ui::TemplateDialog*>(dialog)->ControlAs<QPushButton>(button)->click();
}

// The Ruby path's edit on the paths page of the open settings dialog.
QLineEdit* RubyPathEdit(QWidget* settings) {
  for (auto* page : settings->findChildren<platform::ui::TemplateDialog*>())
    if (page->Template().id == res::kPathsPage) return page->ControlAs<QLineEdit>(res::kRubyPathEdit);
  return nullptr;
}

class MainFrameTest : public testing::Test {
 protected:
  ~MainFrameTest() override { ui::SetDesktopOpenerForTesting(nullptr); }

  void StartWithTwoEntries() {
    m_program.Workspace().WriteEntry("20021001.diary", "first\r\r\n");
    m_program.Workspace().WriteEntry("20021015.diary", "second\r\r\n");
    ASSERT_TRUE(m_program.Start());
  }
  // What a generator run gets: its working folder, the script and the configuration.
  Words BuildWords() const {
    std::string folder = m_program.File("generator");
    return {folder, m_program.File("generator/gen.rb"), m_program.File("velkin.conf")};
  }
  bool WaitForRuns(size_t count) const {
    return QTest::qWaitFor([&] { return m_program.Runs().size() >= count; }, 10000);
  }
  // Until the run going has ended and the build commands are there again.
  bool WaitUntilBuildsAllowed() const {
    return QTest::qWaitFor([&] { return m_program.OpenMenuOf(ID_BUILD)->isEnabled(); }, 10000);
  }
  ScriptedPrompts m_prompts;
  ZemtaProgram m_program;
};

TEST_F(MainFrameTest, StartsAsOneWindowWithTheTreeBesideTheEditorAndCreatesNoEntry) {
  StartWithTwoEntries();
  CMainFrame& frame = m_program.Frame();
  EXPECT_EQ(frame.windowTitle(), U("Zemta v1.00 - zemta"));
  EXPECT_FALSE(frame.windowIcon().isNull());

  auto* splitter = qobject_cast<QSplitter*>(frame.centralWidget());
  ASSERT_NE(splitter, nullptr);
  ASSERT_EQ(splitter->count(), 2);
  // The tree's side holds the tree; its search field, like the find bar under
  // the editor, is not made before it is asked for, nor are the hidden
  // calendar and the hidden build output pane's text.
  EXPECT_TRUE(splitter->widget(0)->isAncestorOf(&m_program.Tree()));
  EXPECT_TRUE(m_program.Tree().isVisible());
  EXPECT_EQ(frame.findChild<QWidget*>(QStringLiteral("entrySearchField")), nullptr);
  EXPECT_EQ(frame.findChild<QWidget*>(QStringLiteral("findField")), nullptr);
  EXPECT_EQ(frame.findChild<QCalendarWidget*>(), nullptr);
  EXPECT_EQ(frame.findChildren<QPlainTextEdit*>(), QList<QPlainTextEdit*>{&m_program.Editor()});
  EXPECT_TRUE(splitter->widget(1)->isAncestorOf(&m_program.Editor()));
  EXPECT_EQ(splitter->sizes().front(), 100);
  const std::vector<ui::View*>& views = m_program.Doc().Views();
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0], static_cast<ui::View*>(&m_program.Tree()));
  EXPECT_EQ(views[1], static_cast<ui::View*>(&m_program.Editor()));
  EXPECT_EQ(frame.Router().ActiveView(), views[0]);

  EXPECT_EQ(testsupport::TreeOutline(m_program.Tree()), U("原稿 +\n  10月 +\n    01日\n    15日\n"));
  EXPECT_FALSE(m_program.Workspace().EntryExists(TodaysEntryName()));
  EXPECT_EQ(m_program.StatusText(), U("ﾚﾃﾞｨ"));
  EXPECT_EQ(m_program.StatusBar().IndicatorTexts(), (QStringList{U("0 文字  0 行"), U("ｶﾅ"), "CAP", "NUM", "SCRL"}));
}

TEST_F(MainFrameTest, TheKeyPanesFollowTheLockKeys) {
  testsupport::FakeLockKeys keys;
  keys.Set(ui::LockKey::Caps, true);
  ASSERT_TRUE(m_program.Start());
  const ui::StatusBar& bar = m_program.StatusBar();
  const std::pair<int, ui::LockKey> panes[] = {{ID_INDICATOR_KANA, ui::LockKey::Kana},
                                               {ID_INDICATOR_CAPS, ui::LockKey::Caps},
                                               {ID_INDICATOR_NUM, ui::LockKey::Num},
                                               {ID_INDICATOR_SCRL, ui::LockKey::Scroll}};
  for (const auto& [id, key] : panes) EXPECT_EQ(bar.IsPaneLit(id), key == ui::LockKey::Caps) << id;
  keys.Set(ui::LockKey::Caps, false);
  for (const auto& [id, key] : panes) {
    keys.Set(key, true);
    for (const auto& [other, otherKey] : panes) EXPECT_EQ(bar.IsPaneLit(other), other == id) << id << " " << other;
    keys.Set(key, false);
  }
  EXPECT_TRUE(bar.IsPaneLit(ID_INDICATOR_COUNTS));
}

TEST_F(MainFrameTest, ToolBarHoldsTheTenButtonsInOrderWithTheirImagesAndTips) {
  ASSERT_TRUE(m_program.Start());
  auto* toolBar = m_program.Frame().findChild<QToolBar*>();
  ASSERT_NE(toolBar, nullptr);
  std::vector<int> order;
  QStringList tips;
  for (QAction* action : toolBar->actions()) {
    order.push_back(action->isSeparator() ? 0 : ui::CommandOf(action));
    if (action->isSeparator()) continue;
    tips.append(action->toolTip());
    EXPECT_FALSE(action->icon().isNull()) << action->toolTip().toStdString();
    EXPECT_EQ(action->icon().actualSize(QSize(64, 64)), QSize(16, 15));
  }
  EXPECT_EQ(order,
            (std::vector<int>{57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 0, ID_BUILD_AND_OPEN, ID_PUBLISH, 0, 57664}));
  EXPECT_EQ(tips, (QStringList{U("新規ﾌｧｲﾙ"), U("開く"), U("保存"), U("切り取り"), U("ｺﾋﾟｰ"), U("貼り付け"), U("印刷"),
                               U("ビルドして開く"), U("公開"), U("ﾊﾞｰｼﾞｮﾝ情報")}));
  EXPECT_EQ(toolBar->actions().front()->statusTip(), U("新規にﾌｧｲﾙを作成"));
  EXPECT_EQ(toolBar->allowedAreas(), Qt::AllToolBarAreas);
  EXPECT_EQ(m_program.Frame().toolBarArea(toolBar), Qt::TopToolBarArea);
  EXPECT_TRUE(toolBar->isMovable());
}

TEST_F(MainFrameTest, MenuItemsCarryTheirTextsAndPromptsAndTheBuildCommandsNone) {
  ASSERT_TRUE(m_program.Start());
  const struct {
    int command;
    const char* text;
    const char* prompt;
  } cases[] = {
      {57600, "今日のファイルを作成(&N)\tCtrl+N", "新規にﾌｧｲﾙを作成"},
      {ID_FILE_NEW_DATE, "日付を指定してファイルを作成(&D)", ""},
      {57604, "名前を付けて保存(&A)...", "作業中のﾌｧｲﾙを新しい名前で保存"},
      {57643, "元に戻す(&U)\tCtrl+Z", "直前に行った動作を元に戻す"},
      {ID_EDIT_SETTINGS, "設定(&S)", "Zemta&Velkinの設定"},
      {ID_BUILD, "ビルド(&B)", ""},
      {ID_BUILD_MONTH, "月を指定(&D)", ""},
      {ID_BUILD_ALL, "すべてビルド(&A)", ""},
      {ID_BUILD_OPEN, "開く(&O)", "関連づけられたソフトで開く"},
      {59392, "ﾂｰﾙ ﾊﾞｰ(&T)", "ﾂｰﾙ ﾊﾞｰの 表示/非表示"},
      {57664, "zemta のﾊﾞｰｼﾞｮﾝ情報(&A)...", "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示"},
  };
  for (const auto& c : cases) {
    QAction* item = m_program.MenuItem(c.command);
    ASSERT_NE(item, nullptr) << c.command;
    EXPECT_EQ(item->text(), U(c.text)) << c.command;
    EXPECT_EQ(item->statusTip(), U(c.prompt)) << c.command;
  }
  // A hovered item shows its prompt in the message pane; leaving it brings the resting text back.
  m_program.MenuItem(ID_BUILD_OPEN)->showStatusText(&m_program.Frame());
  EXPECT_EQ(m_program.StatusText(), U("関連づけられたソフトで開く"));
  QStatusTipEvent leave{QString()};
  QApplication::sendEvent(&m_program.Frame(), &leave);
  EXPECT_EQ(m_program.StatusText(), U("ﾚﾃﾞｨ"));
}

TEST_F(MainFrameTest, CtrlNCreatesTodaysEntryAfterStartAndLeavesAnExistingOneAlone) {
  ASSERT_TRUE(m_program.Start());
  EXPECT_FALSE(m_program.Workspace().EntryExists(TodaysEntryName()));
  m_program.Press(Qt::Key_N, Qt::ControlModifier);
  ASSERT_TRUE(m_program.Workspace().EntryExists(TodaysEntryName()));
  EXPECT_EQ(m_program.Workspace().ReadEntry(TodaysEntryName()), "");
  EXPECT_NE(testsupport::TreeOutline(m_program.Tree()).indexOf(U("原稿")), -1);

  m_program.Workspace().WriteEntry(TodaysEntryName(), "kept\r\r\n");
  m_program.Press(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(m_program.Workspace().ReadEntry(TodaysEntryName()), "kept\r\r\n");
  EXPECT_TRUE(m_prompts.Questions().empty());
}

TEST_F(MainFrameTest, ADayClickedEditedAndSavedWithCtrlSReachesTheDiskLineByLine) {
  StartWithTwoEntries();
  m_program.OpenDay("10月", "01日");
  EXPECT_EQ(m_program.Editor().toPlainText(), U("first\n"));
  const QList<QAction*> buttons = m_program.Frame().findChild<QToolBar*>()->actions();
  QAction* saveButton = *std::find_if(buttons.begin(), buttons.end(),
                                      [](const QAction* button) { return ui::CommandOf(button) == 57603; });
  EXPECT_FALSE(m_program.OpenMenuOf(57603)->isEnabled());
  EXPECT_FALSE(saveButton->isEnabled());

  testsupport::TypeAtEnd(m_program.Editor(), U("二行目\n"));
  QApplication::processEvents();
  EXPECT_TRUE(m_program.OpenMenuOf(57603)->isEnabled());
  EXPECT_TRUE(saveButton->isEnabled());
  m_program.Press(Qt::Key_S, Qt::ControlModifier);

  EXPECT_EQ(m_program.Workspace().ReadEntry("20021001.diary"), "first\r\r\n\x93\xf1\x8d\x73\x96\xda\r\r\n");
  EXPECT_FALSE(m_program.Doc().Modified());
  EXPECT_TRUE(m_prompts.Questions().empty());
}

// Each build asks about the unsaved text first, so that it builds what the user
// sees: Yes saves, No builds what is stored, Cancel starts nothing and keeps the text.
TEST(MainFrameBuild, EveryBuildAsksTheSaveQuestionFirstAndCancelStartsNothing) {
  const struct {
    int command;
    const char* lastWord;  // of the generator's command line; "" for none
  } commands[] = {{ID_BUILD, ""}, {ID_BUILD_MONTH, "200301"}, {ID_BUILD_ALL, "all"}};
  const struct {
    SaveAnswer answer;
    const char* onDisk;
  } answers[] = {
      {SaveAnswer::Yes, "first\r\r\nmore\r\r\n"},
      {SaveAnswer::No, "first\r\r\n"},
      {SaveAnswer::Cancel, "first\r\r\n"},
  };
  for (const auto& command : commands)
    for (const auto& c : answers) {
      SCOPED_TRACE(testing::Message() << command.command << " " << static_cast<int>(c.answer));
      ScriptedPrompts prompts;
      ZemtaProgram program;
      program.Workspace().WriteEntry("20021001.diary", "first\r\r\n");
      ASSERT_TRUE(program.Start());
      program.OpenDay("10月", "01日");
      testsupport::TypeAtEnd(program.Editor(), U("more\n"));
      prompts.QueueSaveAnswer(c.answer);
      testsupport::DateDialogAnswer month("2002", "13", "1");

      EXPECT_TRUE(program.Run(command.command));
      ASSERT_EQ(prompts.QuestionsOf(ScriptedPrompts::Kind::SaveChanges).size(), 1u);
      EXPECT_EQ(program.Workspace().ReadEntry("20021001.diary"), c.onDisk);
      EXPECT_EQ(month.Answered(), command.command == ID_BUILD_MONTH && c.answer != SaveAnswer::Cancel);
      if (c.answer == SaveAnswer::Cancel) {
        // A build that started would hold the build commands until it ends.
        EXPECT_TRUE(program.OpenMenuOf(ID_BUILD)->isEnabled());
        EXPECT_FALSE(program.OpenMenuOf(ID_BUILD_STOP)->isEnabled());
        EXPECT_EQ(program.Editor().toPlainText(), U("first\nmore\n"));
        EXPECT_TRUE(program.Doc().Modified());
        EXPECT_TRUE(program.Runs().empty());
        continue;
      }
      ASSERT_TRUE(QTest::qWaitFor([&] { return program.Runs().size() == 1; }, 10000));
      Words words{program.File("generator"), program.File("generator/gen.rb"), program.File("velkin.conf")};
      if (*command.lastWord) words.push_back(command.lastWord);
      EXPECT_EQ(program.Runs().front(), words);
    }
}

TEST_F(MainFrameTest, CancellingTheMonthDialogStartsNothing) {
  ASSERT_TRUE(m_program.Start());
  testsupport::DateDialogAnswer answer("2002", "10", "1", platform::ui::kIdCancel);
  EXPECT_TRUE(m_program.Run(ID_BUILD_MONTH));
  EXPECT_TRUE(answer.Answered());
  QTest::qWait(300);
  EXPECT_TRUE(m_program.Runs().empty());
  EXPECT_EQ(m_program.StatusText(), U("ﾚﾃﾞｨ"));
}

TEST_F(MainFrameTest, TheMessagePaneFollowsARunFromItsStartToItsExitStatus) {
  ASSERT_TRUE(m_program.Start());
  const testsupport::TempFolder& folder = m_program.Workspace().Folder();
  folder.Write("hold", "");
  EXPECT_TRUE(m_program.Run(ID_BUILD));
  const QString running = U("ビルド中… (終わるか中止するまで、次のビルドは始められません)");
  ASSERT_TRUE(m_program.WaitForStatus(running));
  // Zemta goes on while the generator runs; a second build waits for the first to end.
  EXPECT_FALSE(m_program.Run(ID_BUILD_ALL));
  QTest::qWait(200);
  EXPECT_TRUE(m_program.Runs().empty());
  EXPECT_EQ(m_program.StatusText(), running);

  QFile::remove(QString::fromStdString(folder.File("hold")));
  ASSERT_TRUE(WaitForRuns(1));
  EXPECT_TRUE(m_program.WaitForStatus(U("ビルドが終わりました (終了コード 0)")))
      << m_program.StatusText().toStdString();
  EXPECT_EQ(m_program.Runs().size(), 1u);

  folder.Write("exit_code", "3");
  EXPECT_TRUE(m_program.Run(ID_BUILD));
  EXPECT_TRUE(m_program.WaitForStatus(U("ビルドが失敗しました (終了コード 3)")));
}

// The message pane speaks of this window's runs only: one started elsewhere
// (here before the window was there) leaves it as it was when it ends.
TEST_F(MainFrameTest, ARunThisWindowNeverStartedLeavesTheMessagePaneAlone) {
  ASSERT_TRUE(m_program.Start());
  ASSERT_EQ(m_program.StatusText(), U("ﾚﾃﾞｨ"));
  // Another builder of the same program, started while the window is open.
  CGeneratorBuilder elsewhere;
  elsewhere.Init();
  ASSERT_EQ(elsewhere.Build(BuildAll, CString()), 0);
  ASSERT_TRUE(WaitForRuns(1));
  // Its start and end are told moments after its last line.
  EXPECT_FALSE(QTest::qWaitFor([&] { return m_program.StatusText() != U("ﾚﾃﾞｨ"); }, 300))
      << m_program.StatusText().toStdString();
}

TEST_F(MainFrameTest, AGeneratorThatCannotStartIsNamedInTheMessagePane) {
  const testsupport::TempFolder& folder = m_program.Workspace().Folder();
  folder.Write("data.ini", "[Main]\r\nConfPath=" + folder.File("velkin.conf") + "\r\nVelkinPath=" +
                               folder.File("generator/gen.rb") + "\r\nRubyPath=" + folder.File("no-ruby") + "\r\n");
  ASSERT_TRUE(m_program.Start());
  EXPECT_TRUE(m_program.Run(ID_BUILD));
  // Found missing before anything starts, and named with its path.
  EXPECT_TRUE(m_program.WaitForStatus(U("Ruby が見つからないため、ビルドできません: ") +
                                      QString::fromStdString(folder.File("no-ruby"))))
      << m_program.StatusText().toStdString();
}

// Each use makes a new date dialog: whatever was chosen before, it opens on today.
TEST_F(MainFrameTest, BothDateDialogsOpenOnTodayEveryTime) {
  ASSERT_TRUE(m_program.Start());
  for (const int command : {ID_FILE_NEW_DATE, ID_BUILD_MONTH}) {
    for (int use = 1; use <= 2; ++use) {
      testsupport::DateDialogAnswer answer("2002", "11", "3");
      EXPECT_TRUE(m_program.Run(command));
      ASSERT_TRUE(answer.Answered());
      EXPECT_EQ(answer.Shown(), testsupport::TodayAsTheDateDialogShowsIt()) << command << ", use " << use;
      ASSERT_TRUE(WaitUntilBuildsAllowed());
    }
  }
  EXPECT_TRUE(m_program.Workspace().EntryExists("20021103.diary"));
}

TEST_F(MainFrameTest, OpenNamesAMissingLatestPageAndHandsAnExistingOneToTheDesktop) {
  std::vector<QUrl> opened;
  ui::SetDesktopOpenerForTesting([&opened](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  ASSERT_TRUE(m_program.Start());
  // The relative output folder is the generator's: below the script's folder.
  const std::string page = m_program.File("generator/html/index.html");

  EXPECT_TRUE(m_program.Run(ID_BUILD_OPEN));
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(m_program.StatusText(), U("開くファイルがありません: ") + QString::fromStdString(page));

  QDir().mkpath(QString::fromStdString(m_program.File("generator/html")));
  m_program.Workspace().Folder().Write("generator/html/index.html", "<html></html>");
  EXPECT_TRUE(m_program.Run(ID_BUILD_OPEN));
  EXPECT_EQ(opened, (std::vector<QUrl>{QUrl::fromLocalFile(QString::fromStdString(page))}));
}

TEST(MainFrameOpen, AnAbsoluteOutputFolderIsTakenAsItStands) {
  testsupport::TempFolder output;
  output.Write("index.html", "<html></html>");
  ZemtaProgram program({.outputDirectory = output.Path()});
  std::vector<QUrl> opened;
  ui::SetDesktopOpenerForTesting([&opened](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  ASSERT_TRUE(program.Start());
  EXPECT_TRUE(program.Run(ID_BUILD_OPEN));
  ui::SetDesktopOpenerForTesting(nullptr);
  EXPECT_EQ(opened, (std::vector<QUrl>{QUrl::fromLocalFile(QString::fromStdString(output.File("index.html")))}));
}

TEST_F(MainFrameTest, TheSettingsDialogShownTwiceShowsWhatTheFirstOkStored) {
  ASSERT_TRUE(m_program.Start());
  const testsupport::TempFolder& folder = m_program.Workspace().Folder();
  const std::string conf = folder.Read("velkin.conf");
  const QString ruby = QString::fromStdString(folder.File("other-ruby"));
  QWidget* first = nullptr;
  QString shownSecond;
  {
    testsupport::ModalAnswer answer([&](QWidget* widget) {
      first = widget;
      RubyPathEdit(widget)->setText(ruby);
      Press(widget, platform::ui::kIdOk);
    });
    EXPECT_TRUE(m_program.Run(ID_EDIT_SETTINGS));
    ASSERT_TRUE(answer.Answered());
  }
  EXPECT_NE(folder.Read("data.ini").find("RubyPath=" + ruby.toStdString() + "\r\n"), std::string::npos);
  EXPECT_EQ(folder.Read("velkin.conf"), conf);  // nothing of it was edited
  const std::string written = folder.Read("velkin.conf");
  {
    testsupport::ModalAnswer answer([&](QWidget* widget) {
      EXPECT_EQ(widget, first);
      shownSecond = RubyPathEdit(widget)->text();
      Press(widget, platform::ui::kIdCancel);
    });
    EXPECT_TRUE(m_program.Run(ID_EDIT_SETTINGS));
    ASSERT_TRUE(answer.Answered());
  }
  EXPECT_EQ(shownSecond, ruby);
  EXPECT_EQ(folder.Read("velkin.conf"), written);
  // The first OK's Ruby path holds at once, and the Cancel after it kept it: no such program is there.
  EXPECT_TRUE(m_program.Run(ID_BUILD));
  EXPECT_TRUE(m_program.WaitForStatus(U("Ruby が見つからないため、ビルドできません: ") + ruby))
      << m_program.StatusText().toStdString();
  EXPECT_TRUE(m_program.Runs().empty());
}

TEST_F(MainFrameTest, ViewCommandsHideAndShowTheBarsWithTheirCheckMarks) {
  ASSERT_TRUE(m_program.Start());
  const std::pair<int, QWidget*> bars[] = {
      {ui::kCommandToggleToolBar, m_program.Frame().findChild<QToolBar*>()},
      {ui::kCommandToggleStatusBar, &m_program.StatusBar()},
  };
  for (const auto& [command, bar] : bars) {
    QAction* item = m_program.OpenMenuOf(command);
    ASSERT_TRUE(item->isCheckable());
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(bar->isVisible());

    item->trigger();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(m_program.OpenMenuOf(command)->isChecked());

    EXPECT_TRUE(m_program.Run(command));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(m_program.OpenMenuOf(command)->isChecked());
  }
}

TEST_F(MainFrameTest, EditingCommandsWorkInTheEditorAndDeleteInTheTreeAndF6MovesBetween) {
  StartWithTwoEntries();
  m_program.OpenDay("10月", "01日");
  testsupport::FocusPane(&m_program.Tree());
  const int editing[] = {57643, 57635, 57634, 57637};
  for (int command : editing) EXPECT_FALSE(m_program.OpenMenuOf(command)->isEnabled()) << command;
  EXPECT_TRUE(m_program.OpenMenuOf(ID_ENTRY_DELETE)->isEnabled());

  m_program.Press(Qt::Key_F6);
  EXPECT_EQ(QApplication::focusWidget(), &m_program.Editor());
  m_program.Press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_TRUE(m_program.OpenMenuOf(57634)->isEnabled());
  EXPECT_TRUE(m_program.OpenMenuOf(57635)->isEnabled());
  EXPECT_FALSE(m_program.OpenMenuOf(ID_ENTRY_DELETE)->isEnabled());
  for (int command : {ID_BUILD, ID_BUILD_MONTH, ID_BUILD_ALL, ID_BUILD_OPEN, ID_EDIT_SETTINGS})
    EXPECT_TRUE(m_program.OpenMenuOf(command)->isEnabled()) << command;

  m_program.Press(Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), &m_program.Tree());
  EXPECT_TRUE(m_program.OpenMenuOf(ID_ENTRY_DELETE)->isEnabled());
}

}  // namespace
