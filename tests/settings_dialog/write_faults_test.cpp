// OK of the settings dialog with each of its two files failed at each step of
// its write: that file stays byte for byte, no temporary file is left, the user
// is told which file, and the dialog stays open with every edit.
#include "settings_dialog_fixture.h"
#include "tests/support/io_faults.h"

#include <tuple>

namespace settingsdialogtest {
namespace {

using platform::IoFault;

enum class Writer { VelkinConf, DataIni };

class WriteFaults : public SettingsDialogTest, public testing::WithParamInterface<std::tuple<Writer, IoFault>> {
 protected:
  void TearDown() override {
    platform::InjectIoFault(IoFault::None);
    SettingsDialogTest::TearDown();
  }
  std::vector<std::string> Names() const {
    const QStringList names = QDir(QString::fromStdString(m_folder.Path())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    std::vector<std::string> list;
    for (const QString& name : names) list.push_back(name.toStdString());
    return list;
  }
};

TEST_P(WriteFaults, OkKeepsTheOldFileAndTheDialogWithTheEdits) {
  const auto [writer, fault] = GetParam();
  const std::string conf = Conf();
  const std::string ini = Ini();
  bool open = false;
  QString fileName, rubyPath, message;
  Open([&] {
    SelectPage("最新日記");
    Type(res::kLatestPage, res::kFileNameEdit, QStringLiteral("latest.html"));
    SelectPage("Zemtaの設定");
    Type(res::kPathsPage, res::kRubyPathEdit, QStringLiteral("/usr/local/bin/ruby"));
    // velkin.conf is written first, then data.ini.
    platform::InjectIoFault(fault, writer == Writer::VelkinConf ? 0 : 1);
    PressOk();
    open = IsOpen();
    fileName = Text(res::kLatestPage, res::kFileNameEdit);
    rubyPath = Text(res::kPathsPage, res::kRubyPathEdit);
    const auto errors = m_prompts.QuestionsOf(Kind::Error);
    if (errors.size() == 1) message = errors[0].text;
  });
  EXPECT_TRUE(open);
  EXPECT_EQ(fileName, QStringLiteral("latest.html"));
  EXPECT_EQ(rubyPath, QStringLiteral("/usr/local/bin/ruby"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"data.ini", "velkin.conf"}));
  const std::string failed = writer == Writer::VelkinConf ? ConfPath() : m_folder.File("data.ini");
  EXPECT_TRUE(message.contains(QString::fromStdString(failed))) << message.toStdString();
  // One message: the failed file once with why, what was saved, and that the edits stay.
  const std::string saved =
      writer == Writer::VelkinConf ? "Zemta のパスは data.ini に保存しました。\n" : "velkin.conf は保存しました。\n";
  EXPECT_EQ(message.toStdString(), "設定を保存できませんでした。\n\n「" + failed +
                                       "」に書き込めませんでした。書き込みの途中で失敗しました。"
                                       "ディスクの空きと書き込みの権限を確かめてください。\n" +
                                       saved + "\n入力した内容はそのまま残っています。");
  if (writer == Writer::VelkinConf) {
    EXPECT_EQ(Conf(), conf);
  } else {
    EXPECT_EQ(Ini(), ini);
    EXPECT_NE(Conf().find("LASTEST_FILENAME = 'latest.html'"), std::string::npos);
  }
}

std::string CaseName(const testing::TestParamInfo<std::tuple<Writer, IoFault>>& info) {
  return std::string(std::get<0>(info.param) == Writer::VelkinConf ? "VelkinConf_" : "DataIni_") +
         testsupport::IoFaultName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryStep, WriteFaults,
                         testing::Combine(testing::Values(Writer::VelkinConf, Writer::DataIni),
                                          testing::ValuesIn(testsupport::kWriteFaults)),
                         CaseName);

}  // namespace
}  // namespace settingsdialogtest
