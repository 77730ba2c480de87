#include "res/commands.h"

#include "platform/ui/command_ids.h"
#include "res/command_ids.h"

namespace res {

namespace {

namespace ui = platform::ui;
using ui::kNoImage;

constexpr bool kCheckMark = true;

std::vector<ui::CommandResource> MakeTable() {
  const auto ctrl = Qt::ControlModifier;
  const auto shift = Qt::ShiftModifier;
  const auto alt = Qt::AltModifier;
  // One command a row, its prompt on the row's second line.
  // clang-format off
  std::vector<ui::CommandResource> table = {
      // number, menu text, keys (the menu names the first),
      //     prompt "\n" tool tip, image on the tool bar's strip, check mark
      {ui::kCommandFileNew, "今日のファイルを作成(&N)", {ctrl | Qt::Key_N},
       "新規にﾌｧｲﾙを作成\n新規ﾌｧｲﾙ", 0},
      {ID_FILE_NEW_DATE, "日付を指定してファイルを作成(&D)"},
      {ui::kCommandFileOpen, "", {ctrl | Qt::Key_O},
       "既存のﾌｧｲﾙを開く\n開く", 1},
      {ui::kCommandFileSave, "上書き保存(&S)", {ctrl | Qt::Key_S},
       "作業中のﾌｧｲﾙを上書きして保存\n保存", 2},
      {ui::kCommandFileSaveAs, "名前を付けて保存(&A)...", {},
       "作業中のﾌｧｲﾙを新しい名前で保存\n名前をつけて保存"},
      {ui::kCommandPrint, "", {ctrl | Qt::Key_P},
       "作業中のﾌｧｲﾙを印刷\n印刷", 6},
      {ui::kCommandExit, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", {},
       "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示\n終了"},
      {ui::kCommandUndo, "元に戻す(&U)", {ctrl | Qt::Key_Z, alt | Qt::Key_Backspace},
       "直前に行った動作を元に戻す\n元に戻す"},
      {ui::kCommandRedo, "やり直し", {ctrl | Qt::Key_Y, ctrl | shift | Qt::Key_Z},
       "直前に元に戻した動作をやり直す\nやり直し"},
      {ui::kCommandCut, "切り取り(&T)", {ctrl | Qt::Key_X, shift | Qt::Key_Delete},
       "選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\n切り取り", 3},
      {ui::kCommandCopy, "ｺﾋﾟｰ(&C)", {ctrl | Qt::Key_C, ctrl | Qt::Key_Insert},
       "選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\nｺﾋﾟｰ", 4},
      {ui::kCommandPaste, "貼り付け(&P)", {ctrl | Qt::Key_V, shift | Qt::Key_Insert},
       "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け\n貼り付け", 5},
      {ID_EDIT_FIND, "検索(&F)...", {ctrl | Qt::Key_F},
       "エディタの文字列を検索\n検索"},
      {ID_EDIT_FIND_NEXT, "次を検索(&N)", {QKeyCombination(Qt::Key_F3)},
       "次の一致を検索\n次を検索"},
      {ID_EDIT_FIND_PREVIOUS, "前を検索(&V)", {shift | Qt::Key_F3},
       "前の一致を検索\n前を検索"},
      {ID_EDIT_REPLACE, "置換(&R)...", {ctrl | Qt::Key_H},
       "エディタの文字列を置換\n置換"},
      {ID_EDIT_SEARCH_ENTRIES, "日記を検索(&E)...", {ctrl | shift | Qt::Key_F},
       "すべての日記から文字列を検索\n日記を検索"},
      {ID_ENTRY_DELETE, "削除", {},
       "削除\n削除"},
      {ID_EDIT_ENTRY_TEMPLATE, "新しい日記の雛形(&M)...", {},
       "新しく作成する日記の雛形を編集\n新しい日記の雛形"},
      {ID_EDIT_SETTINGS, "設定(&S)", {},
       "Zemta&Velkinの設定\n設定"},
      {ID_BUILD, "ビルド(&B)"},
      {ID_BUILD_MONTH, "月を指定(&D)"},
      {ID_BUILD_ALL, "すべてビルド(&A)"},
      {ID_BUILD_OPEN, "開く(&O)", {},
       "関連づけられたソフトで開く\nブラウザで開く"},
      {ID_BUILD_AND_OPEN, "ビルドして開く(&R)", {QKeyCombination(Qt::Key_F5)},
       "ビルドし、成功したら関連づけられたソフトで開く\nビルドして開く", 7},
      {ID_BUILD_STOP, "ビルドの中止(&C)", {},
       "実行中のビルドを中止する\nビルドの中止"},
      {ID_PUBLISH, "公開(&P)", {},
       "出力フォルダの変わったファイルを公開先に送る\n公開", 9},
      {ID_BUILD_AND_PUBLISH, "ビルドして公開", {},
       "ビルドし、成功したら公開先に送る\nビルドして公開"},
      {ID_PUBLISH_STOP, "公開の中止", {},
       "実行中の公開を、送っているファイルの後で中止する\n公開の中止"},
      {ui::kCommandToggleToolBar, "ﾂｰﾙ ﾊﾞｰ(&T)", {},
       "ﾂｰﾙ ﾊﾞｰの 表示/非表示\nﾂｰﾙ ﾊﾞｰの表示切り替え", kNoImage, kCheckMark},
      {ui::kCommandToggleStatusBar, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", {},
       "ｽﾃｰﾀｽ ﾊﾞｰの 表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示切り替え", kNoImage, kCheckMark},
      {ID_VIEW_BUILD_OUTPUT, "ビルド結果(&B)", {},
       "ビルド結果の 表示/非表示\nビルド結果の表示切り替え", kNoImage, kCheckMark},
      // "+" is a shifted key on most keyboards, "=" beside it on some.
      {ID_VIEW_ZOOM_IN, "拡大(&I)", {ctrl | Qt::Key_Plus, ctrl | shift | Qt::Key_Plus, ctrl | Qt::Key_Equal},
       "エディタの文字を大きく表示\n拡大"},
      {ID_VIEW_ZOOM_OUT, "縮小(&O)", {ctrl | Qt::Key_Minus},
       "エディタの文字を小さく表示\n縮小"},
      {ID_VIEW_ZOOM_RESET, "標準の大きさ(&R)", {ctrl | Qt::Key_0},
       "エディタの文字を標準の大きさに戻す\n標準の大きさ"},
      {ID_VIEW_FONT, "フォント...", {},
       "エディタのフォントを選ぶ\nフォント"},
      {ID_VIEW_NEXT_ENTRY, "次の日記(&N)", {ctrl | Qt::Key_PageDown},
       "日付の次の日記を開く\n次の日記"},
      {ID_VIEW_PREVIOUS_ENTRY, "前の日記(&P)", {ctrl | Qt::Key_PageUp},
       "日付の前の日記を開く\n前の日記"},
      {ID_VIEW_BY_YEAR, "年ごとに表示(&Y)", {},
       "日記の一覧で月を年ごとにまとめる\n年ごとに表示", kNoImage, kCheckMark},
      {ID_VIEW_HISTORY, "履歴(&H)...", {},
       "開いている日記の保存した版と削除した日記を一覧し、違いを表示\n履歴"},
      {ID_VIEW_CALENDAR, "カレンダー(&C)", {},
       "日記の一覧の下にカレンダーとこの日の日記を表示\nカレンダー", kNoImage, kCheckMark},
      {ui::kCommandAbout, "zemta のﾊﾞｰｼﾞｮﾝ情報(&A)...", {},
       "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報", 8},
      {ui::kCommandNextPane, "", {QKeyCombination(Qt::Key_F6)},
       "次のｳｨﾝﾄﾞｳに切り替える\n次のﾍﾟｲﾝ"},
      {ui::kCommandPreviousPane, "", {shift | Qt::Key_F6},
       "前のｳｨﾝﾄﾞｳに切り替える\n前のﾍﾟｲﾝ"},
  };
  // clang-format on
  // The recent-file places: the menu shows the paths as their texts.
  for (int place = ui::kCommandRecentFirst; place <= ui::kCommandRecentLast; ++place)
    table.push_back({place, "", {}, "指定のﾌｧｲﾙを開く"});
  return table;
}

}  // namespace

const std::vector<ui::CommandResource>& Commands() {
  static const std::vector<ui::CommandResource> table = MakeTable();
  return table;
}

}  // namespace res
