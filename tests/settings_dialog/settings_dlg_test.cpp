#include "settings_dialog_fixture.h"

#include <filesystem>

namespace settingsdialogtest {
namespace {

using Dialog = SettingsDialogTest;

TEST_F(Dialog, TheFirstOpeningShowsThePathsPageWithVelkinExpandedAndThePublishPageLast) {
  int shown = 0;
  QStringList topLevel, children, paths;
  bool expanded = false;
  QString current, caption;
  Open([&] {
    caption = m_open->windowTitle();
    shown = VisiblePage();
    for (int i = 0; i < Tree()->topLevelItemCount(); ++i) topLevel << Tree()->topLevelItem(i)->text(0);
    QTreeWidgetItem* velkin = TreeItem("Velkin");
    expanded = velkin->isExpanded();
    for (int i = 0; i < velkin->childCount(); ++i) children << velkin->child(i)->text(0);
    current = Tree()->currentItem()->text(0);
    for (int id : {res::kConfPathEdit, res::kRubyPathEdit, res::kScriptPathEdit}) paths << Text(res::kPathsPage, id);
  });
  EXPECT_EQ(caption, QStringLiteral("設定"));
  EXPECT_EQ(shown, res::kPathsPage);
  EXPECT_EQ(topLevel, (QStringList{"Zemtaの設定", "Velkin", "公開先"}));
  EXPECT_TRUE(expanded);
  EXPECT_EQ(children, (QStringList{"最新日記", "過去日記", "トピックス", "フィルタ"}));
  EXPECT_EQ(current, QStringLiteral("Zemtaの設定"));
  EXPECT_EQ(paths, (QStringList{QString::fromStdString(ConfPath()), "/usr/bin/ruby", "/opt/velkin/velkin.rb"}));
}

TEST_F(Dialog, ATreeItemShowsItsPageAloneAndHidesTheOneBefore) {
  const std::pair<const char*, int> steps[] = {
      {"Velkin", res::kGeneralPage},    {"フィルタ", res::kFilterPage},  {"最新日記", res::kLatestPage},
      {"過去日記", res::kPastDaysPage}, {"トピックス", res::kTopicPage}, {"Zemtaの設定", res::kPathsPage},
      {"公開先", res::kPublishPage},
  };
  std::vector<int> shown;
  Open([&] {
    for (const auto& [label, page] : steps) {
      SelectPage(label);
      shown.push_back(VisiblePage());
    }
  });
  EXPECT_EQ(shown, (std::vector<int>{res::kGeneralPage, res::kFilterPage, res::kLatestPage, res::kPastDaysPage,
                                     res::kTopicPage, res::kPathsPage, res::kPublishPage}));
}

TEST_F(Dialog, OkWithoutEditsLeavesBothFilesAsTheyAre) {
  const std::string ini = Ini();
  EXPECT_EQ(Open([&] { PressOk(); }), platform::ui::kIdOk);
  EXPECT_EQ(Conf(), Saved());
  EXPECT_EQ(Ini(), ini);
}

TEST_F(Dialog, OkOnAFileWithFewKeysKeepsItAndWritesTheThreePaths) {
  WriteConf("LOG_DIRECTORY = './log'\r\n");
  m_folder.Write("data.ini", "[Main]\r\nConfPath=" + ConfPath() + "\r\n");
  EXPECT_EQ(Open([&] { PressOk(); }), platform::ui::kIdOk);
  EXPECT_EQ(Conf(), "LOG_DIRECTORY = './log'\r\n");
  EXPECT_EQ(Ini(), "[Main]\r\nConfPath=" + ConfPath() + "\r\nVelkinPath=\r\nRubyPath=\r\n");
}

// Every key in the writer's form but the two the dialog leaves without a
// value: "KEY = " with nothing after it would make Ruby take the next line.
TEST_F(Dialog, OkOnAMissingFileWritesEveryValueInTheWritersForm) {
  std::filesystem::remove(ConfPath());
  EXPECT_EQ(Open([&] { PressOk(); }), platform::ui::kIdOk);
  EXPECT_EQ(Conf(),
            "ANCHOR_EACH_TOPIC = false\r\n"
            "DATEFORMAT_LASTEST = ''\r\n"
            "DATEFORMAT_PASTDAYS = ''\r\n"
            "HEADER_LASTEST = ''\r\n"
            "HEADER_PASTDAYS = ''\r\n"
            "LASTEST_FILENAME = ''\r\n"
            "LF2BR = false\r\n"
            "LOG_DIRECTORY = ''\r\n"
            "MAX_DIARY = 0\r\n"
            "OUTPUT_DIRECTORY = ''\r\n"
            "PARAGRAPH_ANCHOR = false\r\n"
            "SHOW_VERSION = false\r\n"
            "SKELTON_LASTEST = ''\r\n"
            "SKELTON_PASTDAYS = ''\r\n"
            "SPLIT_LASTEST = ''\r\n"
            "SPLIT_PASTDAYS = ''\r\n"
            "TOPIC_CHAR = ''\r\n"
            "TOPIC_DATE_FORMAT = ''\r\n"
            "TOPIC_MONTH_FORMAT = ''\r\n");
}

TEST_F(Dialog, CancelAfterEditsOnSeveralPagesKeepsFilesAndModel) {
  const std::string conf = Conf();
  const std::string ini = Ini();
  EXPECT_EQ(Open([&] {
              Type(res::kPathsPage, res::kRubyPathEdit, QStringLiteral("/usr/local/bin/ruby"));
              SelectPage("Velkin");
              Type(res::kGeneralPage, res::kTopicCharEdit, QStringLiteral("◆"));
              Click(res::kGeneralPage, res::kLf2brCheck);
              SelectPage("最新日記");
              Type(res::kLatestPage, res::kMaxDiaryEdit, QStringLiteral("99"));
              SelectPage("フィルタ");
              ClickRow(res::kFilterPage, 0);
              Click(res::kFilterPage, res::kDeleteFilterButton);
              PressCancel();
            }),
            platform::ui::kIdCancel);
  EXPECT_EQ(Conf(), conf);
  EXPECT_EQ(Ini(), ini);
  QString ruby, mark, count;
  bool lf2br = false;
  int filters = 0;
  Open([&] {
    ruby = Text(res::kPathsPage, res::kRubyPathEdit);
    mark = Text(res::kGeneralPage, res::kTopicCharEdit);
    lf2br = IsChecked(res::kGeneralPage, res::kLf2brCheck);
    count = Text(res::kLatestPage, res::kMaxDiaryEdit);
    filters = List(res::kFilterPage)->RowCount();
  });
  EXPECT_EQ(ruby, QStringLiteral("/usr/bin/ruby"));
  EXPECT_EQ(mark, QStringLiteral("■"));
  EXPECT_TRUE(lf2br);
  EXPECT_EQ(count, QStringLiteral("15"));
  EXPECT_EQ(filters, 2);
}

TEST_F(Dialog, ASecondOpeningShowsWhatTheFirstOkStored) {
  Open([&] {
    Type(res::kPathsPage, res::kScriptPathEdit, QStringLiteral("/srv/velkin.rb"));
    SelectPage("最新日記");
    Type(res::kLatestPage, res::kMaxDiaryEdit, QStringLiteral("20"));
    PressOk();
  });
  EXPECT_EQ(Conf(), WithLine(Saved(), "MAX_DIARY = 15", "MAX_DIARY = 20"));
  EXPECT_EQ(Ini(), IniWith(ConfPath(), "/srv/velkin.rb", "/usr/bin/ruby"));
  QString count, script;
  Open([&] {
    count = Text(res::kLatestPage, res::kMaxDiaryEdit);
    script = Text(res::kPathsPage, res::kScriptPathEdit);
  });
  EXPECT_EQ(count, QStringLiteral("20"));
  EXPECT_EQ(script, QStringLiteral("/srv/velkin.rb"));
}

TEST_F(Dialog, ACountThatIsNoWholeNumberGetsThePromptAndKeepsTheDialogOpen) {
  const std::string conf = Conf();
  const std::string ini = Ini();
  bool open = false, focused = false;
  int shown = 0;
  size_t prompts = 0;
  EXPECT_EQ(Open([&] {
              SelectPage("最新日記");
              Type(res::kLatestPage, res::kMaxDiaryEdit, QStringLiteral("twenty"));
              SelectPage("Velkin");
              Type(res::kGeneralPage, res::kTopicCharEdit, QStringLiteral("◆"));
              PressOk();
              open = IsOpen();
              shown = VisiblePage();
              focused = HasFocus(res::kLatestPage, res::kMaxDiaryEdit);
              prompts = m_prompts.QuestionsOf(Kind::IntegerRequired).size();
              EXPECT_EQ(Conf(), conf);  // nothing half-read was stored
              EXPECT_EQ(Ini(), ini);
              Type(res::kLatestPage, res::kMaxDiaryEdit, QStringLiteral("-3"));
              PressOk();
            }),
            platform::ui::kIdOk);
  EXPECT_TRUE(open);
  EXPECT_EQ(shown, res::kLatestPage);
  EXPECT_TRUE(focused);
  EXPECT_EQ(prompts, 1u);
  EXPECT_EQ(Conf(), WithLine(WithLine(Saved(), "MAX_DIARY = 15", "MAX_DIARY = -3"), Cp932("TOPIC_CHAR = '■'"),
                             Cp932("TOPIC_CHAR = '◆'")));
}

TEST_F(Dialog, TextCp932CannotHoldIsRefusedAtOkNamingTheField) {
  const std::string conf = Conf();
  QString message;
  bool open = false, focused = false;
  int shown = 0;
  Open([&] {
    SelectPage("過去日記");
    Type(res::kPastDaysPage, res::kHeaderEdit, QStringLiteral("한"));
    SelectPage("Zemtaの設定");
    PressOk();
    open = IsOpen();
    shown = VisiblePage();
    focused = HasFocus(res::kPastDaysPage, res::kHeaderEdit);
    const auto errors = m_prompts.QuestionsOf(Kind::Error);
    if (!errors.empty()) message = errors.back().text;
  });
  EXPECT_TRUE(open);
  EXPECT_EQ(shown, res::kPastDaysPage);
  EXPECT_TRUE(focused);
  EXPECT_TRUE(message.contains(QStringLiteral("「行頭記号」"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("U+D55C"))) << message.toStdString();
  EXPECT_EQ(message, QStringLiteral("「行頭記号」の文字「한」(U+D55C)は CP932 で表せないため保存できません。"
                                    "この文字を取り除いてください。"))
      << message.toStdString();
  EXPECT_EQ(Conf(), conf);
}

TEST_F(Dialog, AConfigurationFileThatCannotBeWrittenKeepsTheDialogOpenWithTheEdits) {
  const std::string missing = m_folder.Path() + "gone/velkin.conf";
  m_folder.Write("data.ini", IniWith(missing, "/opt/velkin/velkin.rb", "/usr/bin/ruby"));
  QString message, typed;
  bool open = false;
  Open([&] {
    SelectPage("最新日記");
    Type(res::kLatestPage, res::kFileNameEdit, QStringLiteral("latest.html"));
    PressOk();
    open = IsOpen();
    typed = Text(res::kLatestPage, res::kFileNameEdit);
    const auto errors = m_prompts.QuestionsOf(Kind::Error);
    if (!errors.empty()) message = errors.back().text;
  });
  EXPECT_TRUE(open);
  EXPECT_EQ(typed, QStringLiteral("latest.html"));
  EXPECT_TRUE(message.contains(QString::fromStdString(missing))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("がありません"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("「%1」に書き込めませんでした。保存先のフォルダがありません。\n")
                                   .arg(QString::fromStdString(missing))))
      << message.toStdString();
  EXPECT_FALSE(m_folder.Exists("gone"));
}

TEST_F(Dialog, ADataIniThatCannotBeWrittenIsReportedAfterTheConfigurationIsSaved) {
  bool open = false;
  QString message;
  Open([&] {
    // A folder comes to stand where data.ini was while the dialog is open.
    QFile::remove(QString::fromStdString(m_folder.File("data.ini")));
    QDir(QString::fromStdString(m_folder.Path())).mkdir(QStringLiteral("data.ini"));
    PressOk();
    open = IsOpen();
    const auto errors = m_prompts.QuestionsOf(Kind::Error);
    if (!errors.empty()) message = errors.back().text;
  });
  EXPECT_TRUE(open);
  EXPECT_TRUE(message.contains(QString::fromStdString(m_folder.File("data.ini")))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("同じ名前のフォルダ"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("「%1」に書き込めませんでした。同じ名前のフォルダがあります。\n")
                                   .arg(QString::fromStdString(m_folder.File("data.ini")))))
      << message.toStdString();
  EXPECT_EQ(Conf(), Saved());
}

TEST_F(Dialog, AFullDiskKeepsTheOldConfigurationAndTheDialogOpen) {
  const std::string conf = Conf();
  bool open = false;
  Open([&] {
    platform::InjectIoFault(platform::IoFault::Write);
    PressOk();
    open = IsOpen();
  });
  EXPECT_TRUE(open);
  EXPECT_EQ(Conf(), conf);
  EXPECT_EQ(m_prompts.QuestionsOf(Kind::Error).size(), 1u);
}

TEST_F(Dialog, TheMultiLineTagIsStoredAsOneLine) {
  Open([&] {
    SelectPage("最新日記");
    auto* tag = ControlOf<QPlainTextEdit>(res::kLatestPage, res::kSplitEdit);
    QTest::keyClick(tag, Qt::Key_A, Qt::ControlModifier);
    testsupport::TypeInto(tag, QStringLiteral("<hr>"));
    QTest::keyClick(tag, Qt::Key_Return);
    testsupport::TypeInto(tag, QStringLiteral("<br>"));
    PressOk();
  });
  EXPECT_EQ(Conf(), WithLine(Saved(), "SPLIT_LASTEST = '<hr>'", "SPLIT_LASTEST = '<hr><br>'"));
}

TEST_F(Dialog, EnterInAPageEditIsTheDialogsOkAndEscapeItsCancel) {
  EXPECT_EQ(Open([&] { QTest::keyClick(ControlOf(res::kPathsPage, res::kRubyPathEdit), Qt::Key_Escape); }),
            platform::ui::kIdCancel);
  EXPECT_EQ(Open([&] {
              Type(res::kPathsPage, res::kRubyPathEdit, QStringLiteral("/bin/ruby"));
              QTest::keyClick(ControlOf(res::kPathsPage, res::kRubyPathEdit), Qt::Key_Return);
            }),
            platform::ui::kIdOk);
  EXPECT_EQ(Ini(), IniWith(ConfPath(), "/opt/velkin/velkin.rb", "/bin/ruby"));
  EXPECT_TRUE(m_prompts.QuestionsOf(Kind::FileName).empty());
}

}  // namespace
}  // namespace settingsdialogtest
