#include "app/zemta_app.h"

#include "app/about_dlg.h"
#include "app/main_frame.h"
#include "app/zemta_doc.h"
#include "app/left_view.h"
#include "app/zemta_view.h"
#include "platform/io/settings_file.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/qt_prompts.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/ui_texts.h"
#include "wording/window_layer_texts.h"
#include "tests/support/modal_answer.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using platform::SaveAnswer;
using testsupport::ScriptedPrompts;
using testsupport::TodaysEntryName;
using testsupport::ZemtaProgram;
namespace ui = platform::ui;

QString U(const char* text) { return QString::fromUtf8(text); }

// The texts of the menu's visible items, "-" for a separator.
QStringList VisibleItems(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions())
    if (action->isVisible()) texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
  return texts;
}

class ZemtaAppTest : public testing::Test {
 protected:
  ScriptedPrompts m_prompts;
  ZemtaProgram m_program;
};

TEST_F(ZemtaAppTest, AFileOnTheCommandLineOpensAndTheNewCommandThenOpensTodaysEntry) {
  m_program.Workspace().WriteEntry("20021001.diary", "first\r\r\n");
  ASSERT_TRUE(m_program.Start({QString::fromStdString(m_program.Workspace().Entry("20021001.diary"))}));
  EXPECT_EQ(m_program.Editor().toPlainText(), U("first\n"));
  EXPECT_EQ(m_program.Doc().Path(), m_program.Workspace().Entry("20021001.diary"));
  EXPECT_EQ(m_program.Frame().windowTitle(), U("Zemta v1.00 - zemta"));
  EXPECT_EQ(m_program.Tree().selectedItems().value(0)->text(0), U("01日"));

  EXPECT_TRUE(m_program.Run(ui::kCommandFileNew));
  EXPECT_TRUE(m_program.Workspace().EntryExists(TodaysEntryName()));
  EXPECT_EQ(m_program.Doc().Path(), m_program.Workspace().Entry(TodaysEntryName()));
  EXPECT_EQ(m_program.Editor().toPlainText(), QString());
}

TEST_F(ZemtaAppTest, AnUnreadableFileOnTheCommandLineStartsAsWithoutOneAndIsNamed) {
  const std::string missing = m_program.Workspace().Entry("20021001.diary");
  ASSERT_TRUE(m_program.Start({QString::fromStdString(missing)}));
  EXPECT_TRUE(m_program.StatusText().startsWith(QString::fromStdString(missing)))
      << m_program.StatusText().toStdString();
  EXPECT_EQ(m_program.Doc().Path(), "");
  // That start was the start-up step, so the next new-document command creates today's entry.
  EXPECT_TRUE(m_program.Run(ui::kCommandFileNew));
  EXPECT_TRUE(m_program.Workspace().EntryExists(TodaysEntryName()));
}

TEST_F(ZemtaAppTest, ClosingWithUnsavedTextAsksAndCancelKeepsTheProgramRunning) {
  m_program.Workspace().WriteEntry("20021001.diary", "first\r\r\n");
  const std::string conf = m_program.Workspace().Folder().Read("velkin.conf");
  ASSERT_TRUE(m_program.Start());
  m_program.OpenDay("10月", "01日");
  testsupport::TypeAtEnd(m_program.Editor(), U("more"));

  m_prompts.QueueSaveAnswer(SaveAnswer::Cancel);
  EXPECT_FALSE(m_program.Frame().close());
  EXPECT_TRUE(m_program.Frame().isVisible());
  EXPECT_EQ(m_program.Editor().toPlainText(), U("first\nmore"));
  EXPECT_TRUE(m_program.Doc().Modified());

  // The exit command takes the same road; this time the text is saved.
  m_prompts.QueueSaveAnswer(SaveAnswer::Yes);
  EXPECT_TRUE(m_program.Run(ui::kCommandExit));
  EXPECT_FALSE(m_program.Frame().isVisible());
  EXPECT_EQ(m_prompts.QuestionsOf(ScriptedPrompts::Kind::SaveChanges).size(), 2u);
  EXPECT_EQ(m_program.Workspace().ReadEntry("20021001.diary"), "first\r\r\nmore");
  // Only the settings dialog's OK writes the generator's configuration.
  EXPECT_EQ(m_program.Workspace().Folder().Read("velkin.conf"), conf);
}

TEST_F(ZemtaAppTest, RunReturnsOnceTheMainWindowHasClosed) {
  auto app = std::make_unique<CZemtaApp>();
  app->SetArguments(QStringList());
  QTimer::singleShot(0, [&app] {
    if (QWidget* frame = app->MainWindow()) frame->close();
  });
  EXPECT_EQ(app->Run(), 0);
  EXPECT_EQ(app->MainWindow(), nullptr);
}

TEST_F(ZemtaAppTest, TheAboutCommandShowsTheAboutDialog) {
  ASSERT_TRUE(m_program.Start());
  bool about = false;
  testsupport::ModalAnswer answer([&about](QWidget* dialog) {
    about = dynamic_cast<CAboutDlg*>(dialog) != nullptr;
    dialog->close();
  });
  EXPECT_TRUE(m_program.Run(ui::kCommandAbout));
  EXPECT_TRUE(answer.Answered());
  EXPECT_TRUE(about);
}

TEST_F(ZemtaAppTest, TheRecentFilePlaceGivesWayToTheOpenedEntries) {
  m_program.Workspace().WriteEntry("20021001.diary", "first\r\r\n");
  ASSERT_TRUE(m_program.Start());
  QMenu* fileMenu = m_program.MenuOf(ui::kCommandFileNew);
  ASSERT_NE(fileMenu, nullptr);
  QStringList items = {U("今日のファイルを作成(&N)\tCtrl+N"),
                       U("日付を指定してファイルを作成(&D)"),
                       U("上書き保存(&S)\tCtrl+S"),
                       U("名前を付けて保存(&A)..."),
                       "-",
                       U("最近使ったﾌｧｲﾙ"),
                       "-",
                       U("ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")};
  EXPECT_EQ(VisibleItems(*fileMenu), items);
  const QList<QAction*> actions = fileMenu->actions();
  const auto place = std::find_if(actions.begin(), actions.end(),
                                  [](QAction* action) { return action->text() == U("最近使ったﾌｧｲﾙ"); });
  ASSERT_NE(place, actions.end());
  EXPECT_FALSE((*place)->isEnabled());

  m_program.OpenDay("10月", "01日");
  items[5] = U("&1 ") + QString::fromStdString(m_program.Workspace().Entry("20021001.diary"));
  EXPECT_EQ(VisibleItems(*fileMenu), items);
  QAction* recent = m_program.OpenMenuOf(ui::kCommandRecentFirst);
  EXPECT_TRUE(recent->isEnabled());
  EXPECT_EQ(recent->statusTip(), U("指定のﾌｧｲﾙを開く"));
}

// An installed copy: the program's folder holds no data.ini and cannot be written.
TEST_F(ZemtaAppTest, WhereItsFolderCannotBeWrittenTheProgramReadsThePerUserDataIni) {
  m_program.Workspace().WriteEntry("20021001.diary", "first\r\r\n");
  QDir config(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
  ASSERT_TRUE(config.mkpath(QStringLiteral(".")));
  ASSERT_TRUE(QFile::rename(QString::fromStdString(m_program.File("data.ini")), config.filePath("data.ini")));
  platform::SetFolderWritableCheckForTesting([](const CString&) { return false; });

  ASSERT_TRUE(m_program.Start());
  m_program.OpenDay("10月", "01日");
  EXPECT_EQ(m_program.Editor().toPlainText(), U("first\n"));
  EXPECT_FALSE(m_program.Workspace().Folder().Exists("data.ini"));

  platform::SetFolderWritableCheckForTesting(nullptr);
  config.removeRecursively();
}

// Qt's own dialogs, as the running program shows them.
TEST_F(ZemtaAppTest, QtsOwnDialogsSpeakJapanese) {
  ASSERT_TRUE(m_program.Start());
  ui::QtPrompts qtPrompts;
  QStringList buttons;
  {
    testsupport::ModalAnswer answer([&buttons](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      ASSERT_NE(box, nullptr);
      for (const auto which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        buttons.append(box->button(which)->text());
      box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(qtPrompts.AskSaveChanges(QStringLiteral("20021001.diary")), SaveAnswer::Cancel);
  }
  EXPECT_EQ(buttons, QStringList({U("はい(&Y)"), U("いいえ(&N)"), U("キャンセル")}));

  QStringList labels;
  {
    testsupport::ModalAnswer answer([&labels](QWidget* dialog) {
      for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
        auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
        labels.append(label ? label->text() : QString());
      }
      if (auto* buttonBox = dialog->findChild<QDialogButtonBox*>())
        for (QAbstractButton* button : buttonBox->buttons()) labels.append(button->text());
      dialog->close();
    });
    QString chosen;
    EXPECT_FALSE(qtPrompts.AskFileName({}, chosen));
  }
  EXPECT_EQ(labels, QStringList({U("アドレス:"), U("ファイル名(&N):"), U("ファイルの種類:"), U("開く(&O)"), U("キャンセル")}));

  const std::unique_ptr<QMenu> editMenu(m_program.Editor().createStandardContextMenu());
  QStringList items;
  for (const QAction* action : editMenu->actions())
    if (!action->isSeparator()) items.append(action->text().section(QLatin1Char('\t'), 0, 0));
  EXPECT_EQ(items, QStringList({U("元に戻す(&U)"), U("やり直す(&R)"), U("切り取り(&T)"), U("コピー(&C)"), U("貼り付け(&P)"),
                                U("削除"), U("すべてを選択")}));
}

}  // namespace

namespace {

// The test programs install the same words at their start; the application
// must not rely on that.
TEST(ZemtaAppWords, TheApplicationInstallsTheWindowLayersWords) {
  platform::ui::SetUiTexts({});
  {
    CZemtaApp application;
    const platform::ui::UiTexts& texts = platform::ui::CurrentUiTexts();
    ASSERT_TRUE(texts.saveQuestion && texts.integerRequired && texts.fieldUnholdable && texts.fileError);
    EXPECT_EQ(texts.saveQuestion(QStringLiteral("e.diary")), QString::fromUtf8("e.diary への変更を保存しますか?"));
  }
  platform::ui::SetUiTexts(zemta::WindowLayerTexts());
}

}  // namespace
