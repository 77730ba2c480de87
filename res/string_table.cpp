#include "res/string_table.h"

#include <map>

#include "platform/text/cp932_codec.h"
#include "res/dialog_ids.h"

namespace res {

namespace {

const std::map<int, const char*>& Table() {
  static const std::map<int, const char*> table = {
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

CString LoadCp932String(int id) {
  const char* text = FindString(id);
  return text == nullptr ? CString() : platform::EncodeCp932(QString::fromUtf8(text)).bytes;
}

}  // namespace res
