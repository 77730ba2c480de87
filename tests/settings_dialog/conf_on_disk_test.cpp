// velkin.conf as the disk holds it: a file that could not be read is never
// written, one changed outside is read again or overwritten only on the user's
// word, and Cancel leaves the model what the file holds.
#include "settings/generator_config.h"
#include "settings_dialog_fixture.h"
#include "tests/support/io_faults.h"
#include "tests/support/zemta_program.h"

#include <filesystem>
#include <functional>

namespace settingsdialogtest {
namespace {

using ConfOnDisk = SettingsDialogTest;

// Ways to make velkin.conf unreadable without relying on permissions (the
// tests may run as root), each with the reason the user is given.
struct Unreadable {
  const char* what;
  std::function<void(const testsupport::TempFolder&)> make;
  const char* reason;
};

std::vector<Unreadable> UnreadableConfs() {
  return {
      {"a folder in its place",
       [](const testsupport::TempFolder& folder) {
         std::filesystem::remove(folder.File("velkin.conf"));
         std::filesystem::create_directory(folder.File("velkin.conf"));
         folder.Write("velkin.conf/inside", "kept");
       },
       "フォルダ"},
      {"a file over 16 MB",
       [](const testsupport::TempFolder& folder) {
         std::filesystem::resize_file(folder.File("velkin.conf"), 16 * 1024 * 1024 + 1);
       },
       "大きすぎ"},
  };
}

TEST_F(ConfOnDisk, AnUnreadableFileIsNeverWrittenAndThePathsStillAre) {
  for (const Unreadable& u : UnreadableConfs()) {
    SCOPED_TRACE(u.what);
    std::filesystem::remove_all(ConfPath());
    WriteConf(Saved());
    u.make(m_folder);
    const auto size = std::filesystem::is_directory(ConfPath()) ? 0 : std::filesystem::file_size(ConfPath());
    m_dlg.reset();
    const size_t before = m_prompts.QuestionsOf(Kind::Error).size();
    std::vector<testsupport::ScriptedPrompts::Question> errors;
    bool generalEnabled = true, filterEnabled = true, pathsEnabled = false;
    EXPECT_EQ(Open([&] {
                errors = m_prompts.QuestionsOf(Kind::Error);
                generalEnabled = Page(res::kGeneralPage)->isEnabled();
                filterEnabled = Page(res::kFilterPage)->isEnabled();
                pathsEnabled = Page(res::kPathsPage)->isEnabled();
                Type(res::kPathsPage, res::kRubyPathEdit, QStringLiteral("/bin/ruby"));
                PressOk();
              }),
              platform::ui::kIdOk);
    ASSERT_EQ(errors.size(), before + 1);
    const QString told = errors.back().text;
    EXPECT_TRUE(told.contains(QString::fromStdString(ConfPath()))) << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromUtf8(u.reason))) << told.toStdString();
    EXPECT_FALSE(generalEnabled);
    EXPECT_FALSE(filterEnabled);
    EXPECT_TRUE(pathsEnabled);
    EXPECT_NE(Ini().find("RubyPath=/bin/ruby\r\n"), std::string::npos);
    if (std::filesystem::is_directory(ConfPath())) {
      EXPECT_EQ(m_folder.Read("velkin.conf/inside"), "kept");
    } else {
      EXPECT_EQ(std::filesystem::file_size(ConfPath()), size);
      EXPECT_EQ(Conf().substr(0, Saved().size()), Saved());
    }
    GeneratorConfigHandle config;
    EXPECT_EQ(config->Save(), -1);
  }
}

TEST_F(ConfOnDisk, TheStatusBarSaysAtStartThatTheFileCouldNotBeRead) {
  testsupport::ZemtaProgram program;
  const testsupport::TempFolder& folder = program.Workspace().Folder();
  std::filesystem::remove(folder.File("velkin.conf"));
  std::filesystem::create_directory(folder.File("velkin.conf"));
  ASSERT_TRUE(program.Start());
  const QString status = program.StatusText();
  EXPECT_TRUE(status.contains(QString::fromStdString(folder.File("velkin.conf")))) << status.toStdString();
  EXPECT_TRUE(status.contains(QStringLiteral("書き込みません"))) << status.toStdString();
}

TEST_F(ConfOnDisk, AFileChangedBeforeTheDialogOpensIsReadAgain) {
  m_dlg = std::make_unique<CSettingsDlg>();  // the model is read now
  const std::string outside = WithLine(Saved(), "MAX_DIARY = 15", "MAX_DIARY = 30");
  WriteConf(outside);
  QString count;
  EXPECT_EQ(Open([&] {
              count = Text(res::kLatestPage, res::kMaxDiaryEdit);
              PressOk();
            }),
            platform::ui::kIdOk);
  EXPECT_EQ(count, QStringLiteral("30"));
  EXPECT_TRUE(m_prompts.QuestionsOf(Kind::Choice).empty());
  EXPECT_EQ(Conf(), outside);
}

TEST_F(ConfOnDisk, AFileChangedWhileTheDialogIsOpenIsOverwrittenOnlyOnTheUsersWord) {
  const std::string outside = WithLine(Saved(), "SPLIT_LASTEST = '<hr>'", "SPLIT_LASTEST = '<br>'");
  bool openAfterNo = false;
  Open([&] {
    SelectPage("最新日記");
    Type(res::kLatestPage, res::kMaxDiaryEdit, QStringLiteral("20"));
    WriteConf(outside);
    m_prompts.QueueChoice(1);
    PressOk();
    openAfterNo = IsOpen();
    EXPECT_EQ(Conf(), outside);
    m_prompts.QueueChoice(0);
    PressOk();
  });
  EXPECT_TRUE(openAfterNo);
  const auto asked = m_prompts.QuestionsOf(Kind::Choice);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_TRUE(asked[0].text.contains(QString::fromStdString(ConfPath()))) << asked[0].text.toStdString();
  EXPECT_EQ(Conf(), WithLine(Saved(), "MAX_DIARY = 15", "MAX_DIARY = 20"));
  // What OK wrote is no outside change: the next OK asks nothing.
  Open([&] { PressOk(); });
  EXPECT_EQ(m_prompts.QuestionsOf(Kind::Choice).size(), 2u);
}

TEST_F(ConfOnDisk, KeepingTheOutsideChangesAndCancellingShowsThemNextTime) {
  const std::string outside = WithLine(Saved(), "MAX_DIARY = 15", "MAX_DIARY = 30");
  Open([&] {
    SelectPage("最新日記");
    Type(res::kLatestPage, res::kMaxDiaryEdit, QStringLiteral("20"));
    WriteConf(outside);
    PressOk();  // unscripted: the outside changes are kept
  });
  QString count;
  Open([&] { count = Text(res::kLatestPage, res::kMaxDiaryEdit); });
  EXPECT_EQ(count, QStringLiteral("30"));
  EXPECT_EQ(Conf(), outside);
}

TEST_F(ConfOnDisk, CancelAfterAFailedOkPutsTheModelBackToTheFile) {
  GeneratorConfigHandle config;
  const CString logDirectory = config->GetLogDirectory();
  Open([&] {
    SelectPage("Velkin");
    Type(res::kGeneralPage, res::kLogDirectoryEdit, QStringLiteral("/tmp/elsewhere"));
    platform::InjectIoFault(platform::IoFault::Open);
    PressOk();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(config->GetLogDirectory(), "\\tmp\\elsewhere");
    PressCancel();
  });
  platform::InjectIoFault(platform::IoFault::None);
  EXPECT_EQ(config->GetLogDirectory(), logDirectory);
  EXPECT_EQ(Conf(), Saved());
}

}  // namespace
}  // namespace settingsdialogtest
