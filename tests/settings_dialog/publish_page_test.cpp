// The page "公開先": its fields by kind, its check, and what it refuses.
#include "settings_dialog_fixture.h"

#include "publish/memory_password_source.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace settingsdialogtest {
namespace {

class PublishPageTest : public SettingsDialogTest {
 protected:
  void SetUp() override {
    SettingsDialogTest::SetUp();
    m_dlg = std::make_unique<CSettingsDlg>();
    m_dlg->SetPasswords(m_passwords);
  }

  void Show(const zemta::PublishDestination& destination) { m_dlg->PublishPage().SetDestination(destination); }
  QString Field(int id) const { return Text(res::kPublishPage, id); }
  // Near the left edge, where a radio button's mark is.
  void Click(int id) const {
    QAbstractButton* button = ControlOf<QAbstractButton>(res::kPublishPage, id);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }
  QString Label(int id) const { return ControlOf<QLabel>(res::kPublishPage, id)->text(); }
  bool Enabled(int id) const { return ControlOf(res::kPublishPage, id)->isEnabled(); }

  static zemta::PublishDestination Folder(const QString& path) {
    zemta::PublishDestination destination;
    destination.kind = zemta::PublishDestination::Kind::LocalFolder;
    destination.remoteFolder = path;
    return destination;
  }

  zemta::MemoryPasswordSource m_passwords;
};

TEST_F(PublishPageTest, EachKindOffersItsFieldsAndItsPortAndPlainFtpSaysThePasswordTravelsUnencrypted) {
  const struct {
    int radio;
    const char* port;
    bool host, key, ca;
    const char* notice;
  } cases[] = {
      {res::kPublishFtpsRadio, "21", true, false, true,
       "パスワード保管庫が動いていないため、パスワードは Zemta を終了するまでだけ覚えておきます。"},
      {res::kPublishPlainFtpRadio, "21", true, false, false,
       "暗号化しない FTP では、パスワードもファイルもそのままネットワークを流れます。"},
      {res::kPublishFolderRadio, "", false, false, false, ""},
      {res::kPublishSftpRadio, "22", true, true, false,
       "パスワード保管庫が動いていないため、パスワードは Zemta を終了するまでだけ覚えておきます。"},
  };
  Open([&] {
    SelectPage("公開先");
    EXPECT_EQ(VisiblePage(), res::kPublishPage);
    EXPECT_TRUE(ControlOf<QRadioButton>(res::kPublishPage, res::kPublishSftpRadio)->isChecked());
    EXPECT_EQ(Field(res::kPublishPortEdit), "22");
    EXPECT_EQ(ControlOf<QRadioButton>(res::kPublishPage, res::kPublishPlainFtpRadio)->text(),
              QString::fromUtf8("FTP (暗号化なし: パスワードが平文で流れます)"));
    for (const auto& c : cases) {
      Click(c.radio);
      EXPECT_EQ(Field(res::kPublishPortEdit), c.port) << c.radio;
      EXPECT_EQ(Enabled(res::kPublishHostEdit), c.host) << c.radio;
      EXPECT_EQ(Enabled(res::kPublishPasswordEdit), c.host) << c.radio;
      EXPECT_EQ(Enabled(res::kPublishKeyFileEdit), c.key) << c.radio;
      EXPECT_EQ(Enabled(res::kPublishCaFileEdit), c.ca) << c.radio;
      EXPECT_EQ(Enabled(res::kBrowsePublishFolderButton), !c.host) << c.radio;
      EXPECT_EQ(Label(res::kPublishNotice), QString::fromUtf8(c.notice)) << c.radio;
    }
    // A port of the user's own stays when the kind changes.
    ControlOf<QLineEdit>(res::kPublishPage, res::kPublishPortEdit)->setText("2222");
    Click(res::kPublishFtpsRadio);
    EXPECT_EQ(Field(res::kPublishPortEdit), "2222");
  });
}

TEST_F(PublishPageTest, TheCheckSaysInOneSentenceWhatItFoundWhileTheDialogGoesOn) {
  QDir().mkpath(QString::fromStdString(m_folder.File("site/2024")));
  m_folder.Write("site/index.html", "<p>1</p>");
  m_folder.Write("site/2024/a.html", "<p>2</p>");
  const QString site = QString::fromStdString(m_folder.File("site"));
  const QString missing = QString::fromStdString(m_folder.File("missing"));
  const std::pair<QString, QString> cases[] = {
      {site, "接続でき、公開先のフォルダ「" + site + "」には 2 個のファイルとフォルダがあります。"},
      {missing, "公開先のフォルダ「" + missing + "」がサーバにありません。"},
  };
  Show(Folder(site));
  Open([&] {
    SelectPage("公開先");
    for (const auto& [folder, said] : cases) {
      ControlOf<QLineEdit>(res::kPublishPage, res::kPublishFolderEdit)->setText(folder);
      Click(res::kPublishCheckButton);
      EXPECT_TRUE(QTest::qWaitFor([&] { return Label(res::kPublishCheckResult) == said; }, 10000))
          << Label(res::kPublishCheckResult).toStdString();
      EXPECT_TRUE(Enabled(res::kPublishCheckButton));
    }
  });
  EXPECT_TRUE(m_prompts.Questions().empty());
}

TEST_F(PublishPageTest, APortThatIsNoNumberIsRefusedAndTheDialogStaysOpenOnThePage) {
  Show(Folder("/srv/site"));
  bool open = false;
  Open([&] {
    SelectPage("公開先");
    Click(res::kPublishSftpRadio);
    ControlOf<QLineEdit>(res::kPublishPage, res::kPublishPortEdit)->setText("70000");
    PressOk();
    open = IsOpen();
    EXPECT_EQ(VisiblePage(), res::kPublishPage);
    EXPECT_TRUE(HasFocus(res::kPublishPage, res::kPublishPortEdit));
  });
  EXPECT_TRUE(open);
  EXPECT_EQ(m_prompts.QuestionsOf(Kind::IntegerRequired).size(), 1u);
  EXPECT_EQ(m_dlg->PublishPage().Destination().kind, zemta::PublishDestination::Kind::LocalFolder);
}

}  // namespace
}  // namespace settingsdialogtest
