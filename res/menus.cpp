#include "res/menus.h"

#include "platform/ui/command_ids.h"
#include "res/command_ids.h"

#include <map>

namespace res {

namespace {

using platform::ui::MenuItem;
namespace ui = platform::ui;

MenuItem Item(const char* text, int command) { return {MenuItem::Command, text, command, false, {}}; }
MenuItem Separator() { return {MenuItem::Separator, "", 0, false, {}}; }
MenuItem Popup(const char* text, std::vector<MenuItem> items) {
  return {MenuItem::Popup, text, 0, false, std::move(items)};
}

std::vector<MenuItem> MainMenu() {
  return {
      Popup("ﾌｧｲﾙ(&F)",
            {Item("今日のファイルを作成(&N)\tCtrl+N", ui::kCommandFileNew),
             Item("日付を指定してファイルを作成(&D)", ID_FILE_NEW_DATE),
             Item("上書き保存(&S)\tCtrl+S", ui::kCommandFileSave),
             Item("名前を付けて保存(&A)...", ui::kCommandFileSaveAs),
             Separator(),
             {MenuItem::Command, "最近使ったﾌｧｲﾙ", ui::kCommandRecentFirst, true, {}},
             Separator(),
             Item("ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", ui::kCommandExit)}),
      Popup("編集(&E)",
            {Item("元に戻す(&U)\tCtrl+Z", ui::kCommandUndo),
             Item("やり直し\tCtrl+Y", ui::kCommandRedo),
             Separator(),
             Item("切り取り(&T)\tCtrl+X", ui::kCommandCut),
             Item("ｺﾋﾟｰ(&C)\tCtrl+C", ui::kCommandCopy),
             Item("貼り付け(&P)\tCtrl+V", ui::kCommandPaste),
             Separator(),
             Item("検索(&F)...\tCtrl+F", ID_EDIT_FIND),
             Item("次を検索(&N)\tF3", ID_EDIT_FIND_NEXT),
             Item("前を検索(&V)\tShift+F3", ID_EDIT_FIND_PREVIOUS),
             Item("置換(&R)...\tCtrl+H", ID_EDIT_REPLACE),
             Separator(),
             Item("日記を検索(&E)...\tCtrl+Shift+F", ID_EDIT_SEARCH_ENTRIES),
             Separator(),
             Item("削除", ID_ENTRY_DELETE),
             Separator(),
             Item("設定(&S)", ID_EDIT_SETTINGS)}),
      Popup("ビルド(&B)",
            {Item("ビルド(&B)", ID_BUILD),
             Item("月を指定(&D)", ID_BUILD_MONTH),
             Item("すべてビルド(&A)", ID_BUILD_ALL),
             Item("開く(&O)", ID_BUILD_OPEN),
             Separator(),
             Item("ビルドして開く(&R)\tF5", ID_BUILD_AND_OPEN),
             Item("ビルドの中止(&C)", ID_BUILD_STOP)}),
      Popup("表示(&V)",
            {Item("ﾂｰﾙ ﾊﾞｰ(&T)", ui::kCommandToggleToolBar),
             Item("ｽﾃｰﾀｽ ﾊﾞｰ(&S)", ui::kCommandToggleStatusBar),
             Item("ビルド結果(&B)", ID_VIEW_BUILD_OUTPUT),
             Separator(),
             Item("拡大(&I)\tCtrl++", ID_VIEW_ZOOM_IN),
             Item("縮小(&O)\tCtrl+-", ID_VIEW_ZOOM_OUT),
             Item("標準の大きさ(&R)\tCtrl+0", ID_VIEW_ZOOM_RESET),
             Item("フォント...", ID_VIEW_FONT),
             Separator(),
             Item("次の日記(&N)\tCtrl+PgDown", ID_VIEW_NEXT_ENTRY),
             Item("前の日記(&P)\tCtrl+PgUp", ID_VIEW_PREVIOUS_ENTRY),
             Separator(),
             Item("年ごとに表示(&Y)", ID_VIEW_BY_YEAR)}),
      Popup("ﾍﾙﾌﾟ(&H)", {Item("zemta のﾊﾞｰｼﾞｮﾝ情報(&A)...", ui::kCommandAbout)}),
  };
}

std::vector<MenuItem> EntryTreeMenu() { return {Popup("pop", {Item("削除(&D)", ID_ENTRY_DELETE)})}; }

}  // namespace

const std::vector<MenuItem>& FindMenu(int id) {
  static const std::map<int, std::vector<MenuItem>> menus = {
      {kMainFrame, MainMenu()},
      {kEntryTreeMenu, EntryTreeMenu()},
  };
  return menus.at(id);
}

}  // namespace res
