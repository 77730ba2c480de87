#include "settings_dialog_fixture.h"

namespace settingsdialogtest {
namespace {

using BadDataIni = SettingsDialogTest;

// A header that never closes hides its keys; a CP932 path shows as its
// characters, and OK writes its bytes back unchanged beside the broken lines.
TEST_F(BadDataIni, ThePathsPageShowsWhatTheRulesReadAndOkKeepsTheRest) {
  const std::string ruby = Cp932("C:\\ルビー\\表\\ruby.exe");
  const std::string broken = "[Main\r\nVelkinPath=/hidden/velkin.rb\r\n";
  const std::string main = "[Main]\r\nConfPath=" + ConfPath() + "\r\nRubyPath=" + ruby + "\r\n";
  m_folder.Write("data.ini", broken + main);
  QStringList shown;
  const int result = Open([&] {
    shown << Text(res::kPathsPage, res::kScriptPathEdit) << Text(res::kPathsPage, res::kRubyPathEdit);
    PressOk();
  });
  EXPECT_EQ(result, platform::ui::kIdOk);
  EXPECT_TRUE(m_prompts.Questions().empty());
  EXPECT_EQ(shown, (QStringList{QString(), QStringLiteral("C:\\ルビー\\表\\ruby.exe")}));
  EXPECT_EQ(Ini(), broken + main + "VelkinPath=\r\n");
}

}  // namespace
}  // namespace settingsdialogtest
