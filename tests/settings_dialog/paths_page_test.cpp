#include "settings_dialog_fixture.h"

namespace settingsdialogtest {
namespace {

using PathsPage = SettingsDialogTest;
constexpr int kPage = res::kPathsPage;

TEST_F(PathsPage, EachButtonPutsTheFullPathIntoItsEditAndKeepsWhatWasTyped) {
  m_prompts.QueueFileName(QStringLiteral("/etc/velkin/other.conf"));
  m_prompts.QueueFileName(QStringLiteral("/opt/velkin/make.rb"));
  m_prompts.QueueFileName(std::nullopt);
  QStringList afterConf, afterScript, afterCancel;
  const auto all = [&] {
    return QStringList{Text(kPage, res::kConfPathEdit), Text(kPage, res::kRubyPathEdit),
                       Text(kPage, res::kScriptPathEdit)};
  };
  Open([&] {
    Type(kPage, res::kRubyPathEdit, QStringLiteral("/usr/local/bin/ruby"));
    Click(kPage, res::kBrowseConfPathButton);
    afterConf = all();
    Click(kPage, res::kBrowseScriptPathButton);
    afterScript = all();
    Click(kPage, res::kBrowseRubyPathButton);
    afterCancel = all();
    PressOk();
  });
  EXPECT_EQ(afterConf, (QStringList{Native("/etc/velkin/other.conf"), "/usr/local/bin/ruby", "/opt/velkin/velkin.rb"}));
  EXPECT_EQ(afterScript, (QStringList{Native("/etc/velkin/other.conf"), "/usr/local/bin/ruby", Native("/opt/velkin/make.rb")}));
  EXPECT_EQ(afterCancel, afterScript);
  QStringList filters;
  for (const auto& asked : m_prompts.QuestionsOf(Kind::FileName)) filters << asked.file.filter;
  EXPECT_EQ(filters, (QStringList{"velkin.conf|*.conf|すべてのファイル(*.*)|*.*||", "すべてのファイル(*.*)|*.*||",
                                  "ruby.exe|*.exe|すべてのファイル(*.*)|*.*||"}));
  EXPECT_EQ(Ini(), IniWith(Native("/etc/velkin/other.conf").toStdString(), Native("/opt/velkin/make.rb").toStdString(),
                           "/usr/local/bin/ruby"));
}

TEST_F(PathsPage, ANewConfigurationPathTakesEffectAtTheNextStartOnly) {
  Open([&] {
    Type(kPage, res::kConfPathEdit, QString::fromStdString(m_folder.File("other.conf")));
    PressOk();
  });
  EXPECT_EQ(Conf(), Saved());  // this run writes the file it loaded
  EXPECT_FALSE(m_folder.Exists("other.conf"));
  EXPECT_EQ(Ini(), IniWith(m_folder.File("other.conf"), "/opt/velkin/velkin.rb", "/usr/bin/ruby"));
}

TEST_F(PathsPage, CancelWritesNoKey) {
  const std::string ini = Ini();
  Open([&] {
    Type(kPage, res::kRubyPathEdit, QStringLiteral("/bin/ruby"));
    PressCancel();
  });
  EXPECT_EQ(Ini(), ini);
}

}  // namespace
}  // namespace settingsdialogtest
