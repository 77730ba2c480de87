#include "settings_dialog_fixture.h"

#include <functional>

namespace settingsdialogtest {
namespace {

// OK writes only the lines of what the user changed; everything else in
// velkin.conf stays byte for byte.
using ConfLines = SettingsDialogTest;

std::string ReadExampleConf() {
  QFile file(QStringLiteral(ZEMTA_SOURCE_DIR "/examples/workspace/velkin.conf"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll().toStdString();
}

// The forms a user writes by hand that the writer would put otherwise, with a
// comment, a block and lines of either ending among them.
std::string HandWrittenConf() {
  return "# written by hand\r\n"
         "TOPIC_CHAR = \"*\"\r\n"
         "LASTEST_FILENAME = 'a' + 'b.html'\n"
         "SHOW_VERSION = TRUE\r\n"
         "LF2BR = true # yes\r\n"
         "MAX_DIARY = '5'\r\n"
         "HEADER_LASTEST = 'it\\'s'\r\n"
         "SPLIT_LASTEST = '" + std::string(40000, 'x') + "'\r\n"
         "SPLIT_PASTDAYS = 'x\x82'\r\n"
         "=begin\r\nFILTER = 'parked'\r\n=end\r\n"
         "\r\n"
         "FILTER = \"*\"\r\n"
         "TOPIC = a.html\tA\r\n";
}

TEST_F(ConfLines, OkWithoutEditsLeavesTheExampleAndAHandWrittenFileAsTheyAre) {
  for (const std::string& conf : {ReadExampleConf(), HandWrittenConf()}) {
    WriteConf(conf);
    m_dlg.reset();
    EXPECT_EQ(Open([&] { PressOk(); }), platform::ui::kIdOk);
    EXPECT_EQ(Conf(), conf);
  }
}

// One edit on one page and the one line it changes.
struct PageEdit {
  const char* page;
  std::function<void()> edit;
  std::string from;
  std::string to;
};

TEST_F(ConfLines, OneEditOnEachPageChangesTheLinesOfItsKeyAlone) {
  const std::string example = ReadExampleConf();
  const std::vector<PageEdit> edits = {
      {"Velkin", [this] { Click(res::kGeneralPage, res::kLf2brCheck); }, "LF2BR = true\r\n",
       "LF2BR = false\r\n"},
      {"最新日記", [this] { Type(res::kLatestPage, res::kMaxDiaryEdit, QStringLiteral("8")); },
       "MAX_DIARY = 5\r\n", "MAX_DIARY = 8\r\n"},
      {"過去日記", [this] { Type(res::kPastDaysPage, res::kSplitEdit, QStringLiteral("<p>")); },
       "SPLIT_PASTDAYS = '<hr>'\r\n", "SPLIT_PASTDAYS = '<p>'\r\n"},
      {"トピックス",
       [this] {
         ClickRow(res::kTopicPage, 0);
         Click(res::kTopicPage, res::kDeleteTopicButton);
       },
       "TOPIC = book.html\t" + Cp932("読書|図書館") + "\r\n", ""},
      {"フィルタ",
       [this] {
         Type(res::kFilterPage, res::kFilterNameEdit, QStringLiteral("emoji"));
         Click(res::kFilterPage, res::kAddButton);
       },
       "FILTER = 'autolink'\r\n", "FILTER = 'autolink'\r\nFILTER = 'emoji'\r\n"},
      {"Zemtaの設定", [this] { Type(res::kPathsPage, res::kRubyPathEdit, QStringLiteral("/bin/ruby")); },
       "", ""},
  };
  for (const PageEdit& e : edits) {
    SCOPED_TRACE(e.page);
    WriteConf(example);
    m_dlg.reset();
    EXPECT_EQ(Open([&] {
                SelectPage(e.page);
                e.edit();
                PressOk();
              }),
              platform::ui::kIdOk);
    EXPECT_EQ(Conf(), e.from.empty() ? example : WithLine(example, e.from, e.to));
  }
}

}  // namespace
}  // namespace settingsdialogtest
