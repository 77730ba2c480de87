// The page "公開先" from the window: the destination goes into the per-user
// settings, the password into the password source and nowhere else.
#include "app/main_frame.h"
#include "app/user_settings.h"
#include "platform/ui/template_dialog.h"
#include "platform/ui/tree_control.h"
#include "publish/keychain_password_source.h"
#include "res/command_ids.h"
#include "res/dialog_ids.h"
#include "tests/support/environment.h"
#include "tests/support/modal_answer.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/window_input.h"
#include "tests/support/zemta_program.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include <functional>
#include <optional>

namespace {

namespace ui = platform::ui;
using testsupport::ZemtaProgram;

QString U(const char* text) { return QString::fromUtf8(text); }

class PublishSettings : public testing::Test {
 protected:
  // Opens the settings on the page 公開先, lets act fill it in and presses button.
  void OnThePage(const std::function<void(ui::TemplateDialog&)>& act, int button) {
    testsupport::ModalAnswer answer([&](QWidget* dialog) {
      auto* tree = dialog->findChild<ui::TreeControl*>();
      testsupport::ClickTreeItem(*tree, tree->findItems(U("公開先"), Qt::MatchExactly).value(0));
      for (auto* page : dialog->findChildren<ui::TemplateDialog*>())
        if (page->Template().id == res::kPublishPage) act(*page);
      QTest::mouseClick(qobject_cast<ui::TemplateDialog*>(dialog)->ControlAs<QAbstractButton>(button), Qt::LeftButton);
    });
    EXPECT_TRUE(m_program.Run(ID_EDIT_SETTINGS));
    ASSERT_TRUE(answer.Answered());
  }

  static void Type(ui::TemplateDialog& page, int id, const QString& text) {
    page.ControlAs<QLineEdit>(id)->setText(text);
  }

  std::optional<QString> KeptPassword(const zemta::PublishDestination& destination) {
    std::optional<std::optional<QString>> answer;
    m_program.Frame().findChild<zemta::KeychainPasswordSource*>()->Find(
        destination, [&](std::optional<QString> password) { answer = password; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
    return answer.value_or(std::nullopt);
  }

  // The file of the per-user settings. Their store on Windows is the registry:
  // its keys and values are exported into a file of the test's for the check.
  QString UserSettingsFile() const {
    const QSettings stored(zemta::UserSettings::Organisation(), zemta::UserSettings::Application());
#ifdef _WIN32
    const QString file = QString::fromStdString(m_program.File("user-settings.ini"));
    QSettings exported(file, QSettings::IniFormat);
    for (const QString& key : stored.allKeys()) exported.setValue(key, stored.value(key));
    exported.sync();
    return file;
#else
    return stored.fileName();
#endif
  }

  testsupport::ScriptedPrompts m_prompts;
  ZemtaProgram m_program;
};

TEST_F(PublishSettings, OkKeepsTheDestinationInTheUserSettingsAndThePasswordOnlyInThePasswordSource) {
  // No secret store: the password lasts until Zemta ends, and the page says so.
  // Windows' own store needs no desktop service and is always there.
  testsupport::SetEnvironment("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zemta-test-bus");
#ifdef _WIN32
  const QString kNotice = U("パスワードはデスクトップのパスワード保管庫に保存し、設定ファイルには書きません。");
#else
  const QString kNotice = U("パスワード保管庫が動いていないため、パスワードは Zemta を終了するまでだけ覚えておきます。");
#endif
  ASSERT_TRUE(m_program.Start());
  OnThePage(
      [](ui::TemplateDialog& page) {
        QTest::mouseClick(page.ControlAs<QAbstractButton>(res::kPublishFtpsRadio), Qt::LeftButton);
        Type(page, res::kPublishHostEdit, "example.test");
        Type(page, res::kPublishPortEdit, "2121");
        Type(page, res::kPublishUserEdit, U("はなこ"));
        Type(page, res::kPublishFolderEdit, U("/srv/日記"));
        Type(page, res::kPublishCaFileEdit, "/etc/zemta/ca.pem");
        Type(page, res::kPublishPasswordEdit, "kuro neko");
      },
      ui::kIdOk);

  const zemta::PublishDestination stored = zemta::UserSettings().Destination();
  EXPECT_EQ(stored.kind, zemta::PublishDestination::Kind::FtpOverTls);
  EXPECT_EQ(stored.host, "example.test");
  EXPECT_EQ(stored.port, 2121);
  EXPECT_EQ(stored.user, U("はなこ"));
  EXPECT_EQ(stored.remoteFolder, U("/srv/日記"));
  EXPECT_EQ(stored.caFile, "/etc/zemta/ca.pem");
  EXPECT_EQ(KeptPassword(stored), QString("kuro neko"));
  for (const QString& file : {UserSettingsFile(), QString::fromStdString(m_program.File("velkin.conf")),
                              QString::fromStdString(m_program.File("data.ini"))}) {
    QFile settings(file);
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly)) << file.toStdString();
    EXPECT_FALSE(settings.readAll().contains("kuro")) << file.toStdString();
  }

  // Shown again as stored; the password field starts empty.
  OnThePage(
      [&](ui::TemplateDialog& page) {
        EXPECT_EQ(page.ControlAs<QLineEdit>(res::kPublishHostEdit)->text(), "example.test");
        EXPECT_EQ(page.ControlAs<QLineEdit>(res::kPublishPortEdit)->text(), "2121");
        EXPECT_EQ(page.ControlAs<QLineEdit>(res::kPublishFolderEdit)->text(), U("/srv/日記"));
        EXPECT_EQ(page.ControlAs<QLineEdit>(res::kPublishPasswordEdit)->text(), "");
        EXPECT_EQ(page.ControlAs<QLineEdit>(res::kPublishPasswordEdit)->echoMode(), QLineEdit::Password);
        EXPECT_EQ(page.ControlAs<QLabel>(res::kPublishNotice)->text(), kNotice);
        Type(page, res::kPublishHostEdit, "other.test");
      },
      ui::kIdCancel);
  EXPECT_EQ(zemta::UserSettings().Destination().host, "example.test");
}

}  // namespace
