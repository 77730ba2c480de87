#include "res/string_table.h"

#include <map>

#include "platform/text/cp932_codec.h"
#include "platform/ui/application.h"
#include "platform/ui/status_bar.h"
#include "res/command_ids.h"
#include "res/dialog_ids.h"

namespace res {

namespace {

namespace ui = platform::ui;

// The commands' prompts and tool tips are in res/commands.cpp.
std::map<int, const char*> MakeTable() {
  return {
      // The document template: window title, document name, new-file name, filter,
      // filter extension, file type id, file type name.
      {kMainFrame, "zemta\n\nZemta\n\n\nZemta.Document\nZemta Document"},
      {ui::kStringApplicationTitle, "zemta"},
      {ui::kStringIdleMessage, "ﾚﾃﾞｨ"},
      {ID_INDICATOR_CAPS, "CAP"},
      {ID_INDICATOR_NUM, "NUM"},
      {ID_INDICATOR_SCRL, "SCRL"},
      {ID_INDICATOR_KANA, "ｶﾅ"},
      // The labels of the settings pages.
      {kVelkinLabel, "Velkin"},    {kLatestLabel, "最新日記"},   {kPastDaysLabel, "過去日記"},
      {kTopicLabel, "トピックス"}, {kZemtaLabel, "Zemtaの設定"}, {kFilterLabel, "フィルタ"},
      {kPublishLabel, "公開先"},
  };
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
