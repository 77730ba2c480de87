// Every browse button of the settings dialog starts where the path in its
// field is, as typed; relative paths are taken from where they are used.
#include "settings_dialog_fixture.h"

namespace settingsdialogtest {
namespace {

using BrowseStart = SettingsDialogTest;

TEST_F(BrowseStart, EachButtonStartsAtTheFolderOfItsField) {
  struct Case {
    const char* label;  // the page's tree item
    int page;
    int field;
    int button;
    std::optional<QString> typed;  // nullopt: the value as opened
    QString start;
  };
  const QString here = QDir::currentPath();
  const QString conf = QString::fromStdString(m_folder.Path());
  // data.ini names the script /opt/velkin/velkin.rb: the generator runs there,
  // and velkin.conf's manuscript folder is './log'.
  const Case cases[] = {
      {"Zemtaの設定", res::kPathsPage, res::kConfPathEdit, res::kBrowseConfPathButton, std::nullopt, conf.chopped(1)},
      {"Zemtaの設定", res::kPathsPage, res::kRubyPathEdit, res::kBrowseRubyPathButton, "/usr/local/bin/ruby",
       "/usr/local/bin"},
      {"Zemtaの設定", res::kPathsPage, res::kScriptPathEdit, res::kBrowseScriptPathButton, "gen/velkin.rb",
       here + "/gen"},
      {"Zemtaの設定", res::kPathsPage, res::kScriptPathEdit, res::kBrowseScriptPathButton, "", QDir::homePath()},
      {"Velkin", res::kGeneralPage, res::kLogDirectoryEdit, res::kBrowseLogDirectoryButton, std::nullopt,
       "/opt/velkin/log"},
      {"Velkin", res::kGeneralPage, res::kOutputDirectoryEdit, res::kBrowseOutputDirectoryButton, "../html",
       "/opt/html"},
      {"Velkin", res::kGeneralPage, res::kOutputDirectoryEdit, res::kBrowseOutputDirectoryButton, "/srv/www/diary",
       "/srv/www/diary"},
      {"Velkin", res::kGeneralPage, res::kLogDirectoryEdit, res::kBrowseLogDirectoryButton, "", "/opt/velkin"},
      // The skeletons are named alone and lie in the manuscript folder.
      {"最新日記", res::kLatestPage, res::kSkeltonEdit, res::kBrowseSkeltonLastestButton, std::nullopt,
       "/opt/velkin/log"},
      {"過去日記", res::kPastDaysPage, res::kSkeltonEdit, res::kBrowseSkeltonPastdaysButton, "parts/past.html",
       "/opt/velkin/log/parts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.page << "/" << c.field << " " << c.typed.value_or("-").toStdString());
    const size_t before = m_prompts.Questions().size();
    Open([&] {
      SelectPage(c.label);
      if (c.typed) Type(c.page, c.field, *c.typed);
      Click(c.page, c.button);
    });
    ASSERT_EQ(m_prompts.Questions().size(), before + 1);
    // The same folder, whichever form it takes ("\\opt" and "Z:\\opt" on Windows).
    EXPECT_EQ(QFileInfo(m_prompts.Questions().back().file.startFolder).absoluteFilePath(),
              QFileInfo(c.start).absoluteFilePath());
  }
}

}  // namespace
}  // namespace settingsdialogtest
