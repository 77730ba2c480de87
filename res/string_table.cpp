#include "res/string_table.h"

#include <map>

#include "platform/text/cp932_codec.h"
#include "platform/ui/application.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/status_bar.h"
#include "res/command_ids.h"
#include "res/dialog_ids.h"

namespace res {

namespace {

namespace ui = platform::ui;

std::map<int, const char*> MakeTable() {
  std::map<int, const char*> table = {
      // The document template: window title, document name, new-file name, filter,
      // filter extension, file type id, file type name.
      {kMainFrame, "zemta\n\nZemta\n\n\nZemta.Document\nZemta Document"},
      // Status-bar prompts, each followed by its tool tip after "\n".
      {ID_ENTRY_DELETE, "削除\n削除"},
      {ID_EDIT_SETTINGS, "Zemta&Velkinの設定\n設定"},
      {ID_BUILD_OPEN, "関連づけられたソフトで開く\nブラウザで開く"},
      {ID_BUILD_AND_OPEN, "ビルドし、成功したら関連づけられたソフトで開く\nビルドして開く"},
      {ID_BUILD_STOP, "実行中のビルドを中止する\nビルドの中止"},
      {ID_VIEW_ZOOM_IN, "エディタの文字を大きく表示\n拡大"},
      {ID_VIEW_ZOOM_OUT, "エディタの文字を小さく表示\n縮小"},
      {ID_VIEW_ZOOM_RESET, "エディタの文字を標準の大きさに戻す\n標準の大きさ"},
      {ID_VIEW_FONT, "エディタのフォントを選ぶ\nフォント"},
      {ID_VIEW_BUILD_OUTPUT, "ビルド結果の 表示/非表示\nビルド結果の表示切り替え"},
      {ID_VIEW_NEXT_ENTRY, "日付の次の日記を開く\n次の日記"},
      {ID_VIEW_PREVIOUS_ENTRY, "日付の前の日記を開く\n前の日記"},
      {ID_VIEW_BY_YEAR, "日記の一覧で月を年ごとにまとめる\n年ごとに表示"},
      {ID_EDIT_FIND, "エディタの文字列を検索\n検索"},
      {ID_EDIT_FIND_NEXT, "次の一致を検索\n次を検索"},
      {ID_EDIT_FIND_PREVIOUS, "前の一致を検索\n前を検索"},
      {ID_EDIT_REPLACE, "エディタの文字列を置換\n置換"},
      {ID_EDIT_SEARCH_ENTRIES, "すべての日記から文字列を検索\n日記を検索"},
      {ui::kStringApplicationTitle, "zemta"},
      {ui::kStringIdleMessage, "ﾚﾃﾞｨ"},
      {ui::kCommandFileNew, "新規にﾌｧｲﾙを作成\n新規ﾌｧｲﾙ"},
      {ui::kCommandFileOpen, "既存のﾌｧｲﾙを開く\n開く"},
      {ui::kCommandFileSave, "作業中のﾌｧｲﾙを上書きして保存\n保存"},
      {ui::kCommandFileSaveAs, "作業中のﾌｧｲﾙを新しい名前で保存\n名前をつけて保存"},
      {ui::kCommandPrint, "作業中のﾌｧｲﾙを印刷\n印刷"},
      {ui::kCommandCopy, "選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\nｺﾋﾟｰ"},
      {ui::kCommandCut, "選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\n切り取り"},
      {ui::kCommandPaste, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け\n貼り付け"},
      {ui::kCommandUndo, "直前に行った動作を元に戻す\n元に戻す"},
      {ui::kCommandRedo, "直前に元に戻した動作をやり直す\nやり直し"},
      {ui::kCommandAbout, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報"},
      {ui::kCommandExit, "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示\n終了"},
      {ui::kCommandNextPane, "次のｳｨﾝﾄﾞｳに切り替える\n次のﾍﾟｲﾝ"},
      {ui::kCommandPreviousPane, "前のｳｨﾝﾄﾞｳに切り替える\n前のﾍﾟｲﾝ"},
      {ID_INDICATOR_CAPS, "CAP"},
      {ID_INDICATOR_NUM, "NUM"},
      {ID_INDICATOR_SCRL, "SCRL"},
      {ID_INDICATOR_KANA, "ｶﾅ"},
      {ui::kCommandToggleToolBar, "ﾂｰﾙ ﾊﾞｰの 表示/非表示\nﾂｰﾙ ﾊﾞｰの表示切り替え"},
      {ui::kCommandToggleStatusBar, "ｽﾃｰﾀｽ ﾊﾞｰの 表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示切り替え"},
      // The labels of the settings pages.
      {kVelkinLabel, "Velkin"},    {kLatestLabel, "最新日記"},   {kPastDaysLabel, "過去日記"},
      {kTopicLabel, "トピックス"}, {kZemtaLabel, "Zemtaの設定"}, {kFilterLabel, "フィルタ"},
  };
  for (int place = ui::kCommandRecentFirst; place <= ui::kCommandRecentLast; ++place) {
    table.emplace(place, "指定のﾌｧｲﾙを開く");
  }
  return table;
}

const std::map<int, const char*>& Table() {
  static const std::map<int, const char*> table = MakeTable();
  return table;
}

}  // namespace

const char* FindString(int id) {
  const auto found = Table().find(id);
  return found == Table().end() ? nullptr : found->second;
}

QString FindUiString(int id) { return QString::fromUtf8(FindString(id)); }

CString LoadCp932String(int id) {
  const char* text = FindString(id);
  return text == nullptr ? CString() : platform::EncodeCp932(QString::fromUtf8(text)).bytes;
}

}  // namespace res
