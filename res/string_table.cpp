#include "res/string_table.h"

#include <map>

#include "platform/text/cp932_codec.h"
#include "res/command_ids.h"
#include "res/dialog_ids.h"

namespace res {

namespace {

const std::map<int, const char*>& Table() {
  static const std::map<int, const char*> table = {
      // The document template: window title, document name, new-file name, filter,
      // filter extension, file type id, file type name.
      {kMainFrame, "zemta\n\nZemta\n\n\nZemta.Document\nZemta Document"},
      // Status-bar prompts, each followed by its tool tip after "\n".
      {32771, "削除\n削除"},
      {32776, "Zemta&Velkinの設定\n設定"},
      {32780, "関連づけられたソフトで開く\nブラウザで開く"},
      {57344, "zemta"},
      {57345, "ﾚﾃﾞｨ"},
      {57600, "新規にﾌｧｲﾙを作成\n新規ﾌｧｲﾙ"},
      {57601, "既存のﾌｧｲﾙを開く\n開く"},
      {57603, "作業中のﾌｧｲﾙを上書きして保存\n保存"},
      {57604, "作業中のﾌｧｲﾙを新しい名前で保存\n名前をつけて保存"},
      {57607, "作業中のﾌｧｲﾙを印刷\n印刷"},
      {57616, "指定のﾌｧｲﾙを開く"},
      {57617, "指定のﾌｧｲﾙを開く"},
      {57618, "指定のﾌｧｲﾙを開く"},
      {57619, "指定のﾌｧｲﾙを開く"},
      {57634, "選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\nｺﾋﾟｰ"},
      {57635, "選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\n切り取り"},
      {57637, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け\n貼り付け"},
      {57643, "直前に行った動作を元に戻す\n元に戻す"},
      {57664, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報"},
      {57665, "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示\n終了"},
      {57680, "次のｳｨﾝﾄﾞｳに切り替える\n次のﾍﾟｲﾝ"},
      {57681, "前のｳｨﾝﾄﾞｳに切り替える\n前のﾍﾟｲﾝ"},
      {59137, "CAP"},
      {59138, "NUM"},
      {59139, "SCRL"},
      {59142, "ｶﾅ"},
      {59392, "ﾂｰﾙ ﾊﾞｰの 表示/非表示\nﾂｰﾙ ﾊﾞｰの表示切り替え"},
      {59393, "ｽﾃｰﾀｽ ﾊﾞｰの 表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示切り替え"},
      // The labels of the settings pages.
      {kVelkinLabel, "Velkin"},    {kLatestLabel, "最新日記"},   {kPastDaysLabel, "過去日記"},
      {kTopicLabel, "トピックス"}, {kZemtaLabel, "Zemtaの設定"}, {kFilterLabel, "フィルタ"},
  };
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
