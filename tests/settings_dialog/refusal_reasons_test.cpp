// OK refused by the system for a cause of the file itself: the message names that
// cause, not the disk or the permissions.
#include "settings_dialog_fixture.h"

#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace settingsdialogtest {
namespace {

class RefusalReasons : public SettingsDialogTest {
 protected:
  // The one error message of an OK with the dialog as it opened.
  QString OkMessage() {
    QString message;
    Open([&] {
      PressOk();
      const auto errors = m_prompts.QuestionsOf(Kind::Error);
      if (errors.size() == 1) message = errors[0].text;
    });
    return message;
  }
};

// "data.ini" turned into a pipe while the dialog was open: not waited on, not replaced.
TEST_F(RefusalReasons, AnUnreadableDataIniIsNamedAsUnreadable) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no named pipes in the file system";
#else
  QString message;
  Open([&] {
    std::filesystem::remove(m_folder.File("data.ini"));
    ASSERT_EQ(::mkfifo(m_folder.File("data.ini").c_str(), 0600), 0);
    PressOk();
    const auto errors = m_prompts.QuestionsOf(Kind::Error);
    if (errors.size() == 1) message = errors[0].text;
  });
  EXPECT_TRUE(message.contains(QString::fromStdString("「" + m_folder.File("data.ini") + "」に書き込めませんでした。"
                                                      "読み込めないファイルなので、上書きしていません。"
                                                      "通常のファイルではありません")))
      << message.toStdString();
  EXPECT_FALSE(message.contains(QStringLiteral("ディスク"))) << message.toStdString();
  EXPECT_TRUE(std::filesystem::is_fifo(m_folder.File("data.ini")));
#endif
}

// A name that cannot be read is never written either: the refusal says why.
TEST_F(RefusalReasons, AConfigurationNameTooLongIsNamedAsTooLong) {
  const std::string tooLong = "/" + std::string(256, 'a');
  m_folder.Write("data.ini", IniWith(tooLong, "/opt/velkin/velkin.rb", "/usr/bin/ruby"));
  const QString message = OkMessage();
  EXPECT_TRUE(message.contains(QString::fromStdString("「" + tooLong + "」を読み込めませんでした。ファイル名が長すぎます。")))
      << message.toStdString();
  EXPECT_FALSE(message.contains(QStringLiteral("ディスク"))) << message.toStdString();
}

}  // namespace
}  // namespace settingsdialogtest
