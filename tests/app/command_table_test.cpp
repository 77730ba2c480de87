// The commands as the running program shows them: the menus, the keys and the
// tool bar against the table they are made from, and against the lists the
// user has always had.
#include "app/main_frame.h"
#include "platform/ui/command_actions.h"
#include "platform/ui/command_ids.h"
#include "res/command_ids.h"
#include "res/commands.h"
#include "res/tool_bars.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/zemta_program.h"

#include <QAction>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

namespace ui = platform::ui;
using testsupport::ZemtaProgram;

QString U(const char* text) { return QString::fromUtf8(text); }

class CommandTable : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_program.Start()); }

  // The frame's actions that stand for the command.
  std::vector<QAction*> ActionsOf(int command) const {
    std::vector<QAction*> found;
    for (QAction* action : m_program.Frame().findChildren<QAction*>())
      if (ui::CommandOf(action) == command) found.push_back(action);
    return found;
  }
  QToolBar& ToolBar() const { return *m_program.Frame().findChild<QToolBar*>(); }

  testsupport::ScriptedPrompts m_prompts;
  ZemtaProgram m_program;
};

QImage ImageOf(const QIcon& icon, QSize size) {
  return icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(CommandTable, EveryCommandIsOneActionThatItsMenuItemItsKeysAndItsButtonShare) {
  const ui::ToolBarResource& toolBar = res::FindToolBar(res::kMainFrame);
  const QImage strip = QPixmap(QString::fromUtf8(toolBar.bitmap)).toImage().convertToFormat(QImage::Format_ARGB32);
  const QList<QAction*> buttons = ToolBar().actions();
  for (const ui::CommandResource& command : res::Commands()) {
    SCOPED_TRACE(command.id);
    const std::vector<QAction*> actions = ActionsOf(command.id);
    ASSERT_EQ(actions.size(), 1u);
    QAction* action = actions.front();

    QList<QKeySequence> keys;
    for (const QKeyCombination& key : command.keys) keys.append(QKeySequence(key));
    EXPECT_EQ(action->shortcuts(), keys);

    // The recent-file places take their texts from the list.
    const bool recentPlace = command.id >= ui::kCommandRecentFirst && command.id <= ui::kCommandRecentLast;
    QAction* item = m_program.MenuItem(command.id);
    ASSERT_EQ(item, *command.text || recentPlace ? action : nullptr);
    if (*command.text) {
      // The key the item names is the first the action answers to.
      EXPECT_EQ(item->text().section(QLatin1Char('\t'), 0, 0).toStdString(), command.text);
      EXPECT_EQ(QKeySequence::fromString(item->text().section(QLatin1Char('\t'), 1), QKeySequence::PortableText),
                keys.value(0));
      EXPECT_EQ(item->isCheckable(), command.checkable);
    }

    const QString prompt = U(command.prompt);
    EXPECT_EQ(action->statusTip().toStdString(), prompt.section(QLatin1Char('\n'), 0, 0).toStdString());
    if (prompt.contains(QLatin1Char('\n'))) {
      EXPECT_EQ(action->toolTip().toStdString(), prompt.section(QLatin1Char('\n'), 1).toStdString());
    }

    EXPECT_EQ(buttons.contains(action), command.image != ui::kNoImage);
    if (command.image != ui::kNoImage) {
      const QSize size = toolBar.buttonSize;
      EXPECT_EQ(ImageOf(action->icon(), size),
                strip.copy(command.image * size.width(), 0, size.width(), size.height()));
      EXPECT_EQ(action->iconText(), action->toolTip());
    }
  }
  for (const QAction* button : buttons) {
    if (!button->isSeparator()) {
      EXPECT_NE(ui::FindCommand(res::Commands(), ui::CommandOf(button)), nullptr);
    }
  }
}

TEST_F(CommandTable, TheFrameAnswersToTheKeysOfItsAcceleratorsAndToNoOthers) {
  const std::map<std::string, int> expected = {
      {"Ctrl+N", ui::kCommandFileNew},
      {"Ctrl+O", ui::kCommandFileOpen},
      {"Ctrl+S", ui::kCommandFileSave},
      {"Ctrl+P", ui::kCommandPrint},
      {"Ctrl+Z", ui::kCommandUndo},
      {"Alt+Backspace", ui::kCommandUndo},
      {"Ctrl+Y", ui::kCommandRedo},
      {"Ctrl+Shift+Z", ui::kCommandRedo},
      {"Ctrl+X", ui::kCommandCut},
      {"Shift+Del", ui::kCommandCut},
      {"Ctrl+C", ui::kCommandCopy},
      {"Ctrl+Ins", ui::kCommandCopy},
      {"Ctrl+V", ui::kCommandPaste},
      {"Shift+Ins", ui::kCommandPaste},
      {"Ctrl+F", ID_EDIT_FIND},
      {"F3", ID_EDIT_FIND_NEXT},
      {"Shift+F3", ID_EDIT_FIND_PREVIOUS},
      {"Ctrl+H", ID_EDIT_REPLACE},
      {"Ctrl+Shift+F", ID_EDIT_SEARCH_ENTRIES},
      {"F5", ID_BUILD_AND_OPEN},
      {"Ctrl++", ID_VIEW_ZOOM_IN},
      {"Ctrl+Shift++", ID_VIEW_ZOOM_IN},
      {"Ctrl+=", ID_VIEW_ZOOM_IN},
      {"Ctrl+-", ID_VIEW_ZOOM_OUT},
      {"Ctrl+0", ID_VIEW_ZOOM_RESET},
      {"Ctrl+PgDown", ID_VIEW_NEXT_ENTRY},
      {"Ctrl+PgUp", ID_VIEW_PREVIOUS_ENTRY},
      {"F6", ui::kCommandNextPane},
      {"Shift+F6", ui::kCommandPreviousPane},
  };
  std::map<std::string, int> answered;
  for (const QAction* action : m_program.Frame().findChildren<QAction*>()) {
    for (const QKeySequence& keys : action->shortcuts()) {
      const std::string name = keys.toString(QKeySequence::PortableText).toStdString();
      EXPECT_TRUE(answered.emplace(name, ui::CommandOf(action)).second) << name << " twice";
    }
  }
  EXPECT_EQ(answered, expected);
}

// The texts of the menu's visible items, "-" for a separator.
std::vector<std::string> ItemTexts(const QMenu& menu) {
  std::vector<std::string> texts;
  for (const QAction* action : menu.actions()) {
    if (!action->isVisible()) continue;
    texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
  }
  return texts;
}

TEST_F(CommandTable, TheMenusShowTheirItemsWithTheirKeysInTheirOrder) {
  const std::vector<std::vector<std::string>> expected = {
      {"ﾌｧｲﾙ(&F)", "今日のファイルを作成(&N)\tCtrl+N", "日付を指定してファイルを作成(&D)", "上書き保存(&S)\tCtrl+S",
       "名前を付けて保存(&A)...", "-", "最近使ったﾌｧｲﾙ", "-", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"},
      {"編集(&E)", "元に戻す(&U)\tCtrl+Z", "やり直し\tCtrl+Y", "-", "切り取り(&T)\tCtrl+X", "ｺﾋﾟｰ(&C)\tCtrl+C",
       "貼り付け(&P)\tCtrl+V", "-", "検索(&F)...\tCtrl+F", "次を検索(&N)\tF3", "前を検索(&V)\tShift+F3",
       "置換(&R)...\tCtrl+H", "-", "日記を検索(&E)...\tCtrl+Shift+F", "-", "削除", "-", "新しい日記の雛形(&M)...", "設定(&S)"},
      {"ビルド(&B)", "ビルド(&B)", "月を指定(&D)", "すべてビルド(&A)", "開く(&O)", "-", "ビルドして開く(&R)\tF5",
       "ビルドの中止(&C)", "-", "公開(&P)", "ビルドして公開", "公開の中止"},
      {"表示(&V)", "ﾂｰﾙ ﾊﾞｰ(&T)", "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", "ビルド結果(&B)", "-", "拡大(&I)\tCtrl++", "縮小(&O)\tCtrl+-",
       "標準の大きさ(&R)\tCtrl+0", "フォント...", "-", "次の日記(&N)\tCtrl+PgDown", "前の日記(&P)\tCtrl+PgUp",
       "履歴(&H)...", "-", "年ごとに表示(&Y)", "カレンダー(&C)"},
      {"ﾍﾙﾌﾟ(&H)", "zemta のﾊﾞｰｼﾞｮﾝ情報(&A)..."},
  };
  // Each popup's title, then its items.
  std::vector<std::vector<std::string>> shown;
  for (const QAction* popup : m_program.Frame().menuBar()->actions()) {
    shown.push_back(ItemTexts(*popup->menu()));
    shown.back().insert(shown.back().begin(), popup->text().toStdString());
  }
  EXPECT_EQ(shown, expected);
}

}  // namespace
