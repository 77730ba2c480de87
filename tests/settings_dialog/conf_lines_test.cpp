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

// Files whose lines the reader takes few or none of, and lines Ruby reads its own way.
std::vector<std::string> CornerConfs() {
  return {"# one\r\n# two\r\n# three\r\n",
          "",
          "=begin\r\nMAX_DIARY = 5\r\nLOG_DIRECTORY = './log'\r\n=end\r\n",
          "\x1A" "MAX_DIARY = 5\r\n",
          "LOG_DIRECTORY = './log'\rMAX_DIARY = 5\rLF2BR = true\r\n",
          "=begin old\r\nMAX_DIARY = 5\r\n=end old\r\nMAX_DIARY = 7\r\n"};
}

TEST_F(ConfLines, OkWithoutEditsLeavesTheExampleAndAHandWrittenFileAsTheyAre) {
  std::vector<std::string> confs = CornerConfs();
  confs.push_back(ReadExampleConf());
  confs.push_back(HandWrittenConf());
  for (const std::string& conf : confs) {
    WriteConf(conf);
    m_dlg.reset();
    EXPECT_EQ(Open([&] { PressOk(); }), platform::ui::kIdOk);
    EXPECT_EQ(Conf(), conf);
  }
}

TEST_F(ConfLines, TheDialogEditsTheKeyRubyReadsAfterABlockOfRubysForm) {
  WriteConf("=begin old\r\nMAX_DIARY = 5\r\n=end old\r\nMAX_DIARY = 7\r\n");
  m_dlg.reset();
  QString shown;
  Open([&] {
    SelectPage("最新日記");
    shown = Text(res::kLatestPage, res::kMaxDiaryEdit);
    Type(res::kLatestPage, res::kMaxDiaryEdit, QStringLiteral("77"));
    PressOk();
  });
  EXPECT_EQ(shown, QStringLiteral("7"));
  EXPECT_EQ(Conf(), "=begin old\r\nMAX_DIARY = 5\r\n=end old\r\nMAX_DIARY = 77\r\n");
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
