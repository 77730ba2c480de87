// 公開 from the window: the whole program, a local folder or the test's own
// SSH server as the destination.
#include "app/build_output_pane.h"
#include "app/main_frame.h"
#include "app/user_settings.h"
#include "platform/ui/command_actions.h"
#include "publish/keychain_password_source.h"
#include "publish/publish_worker.h"
#include "publish/publisher.h"
#include "res/command_ids.h"
#include "tests/support/environment.h"
#include "tests/support/ftps_test_server.h"
#include "tests/support/publish_site.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/sftp_test_server.h"
#include "tests/support/temp_folder.h"
#include "tests/support/zemta_program.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>

#include <QLocale>

#include <functional>
#include <map>
#include <numeric>
#include <semaphore>
#include <string>
#include <vector>

namespace {

using testsupport::PublishSite;
using testsupport::ScriptedPrompts;
using testsupport::ZemtaProgram;
using Kind = ScriptedPrompts::Kind;

QString U(const char* text) { return QString::fromUtf8(text); }

QString Done(int sent, int removed) {
  if (removed > 0)
    return U("公開が終わりました: %1 個のファイルを送り、%2 個のファイルを削除しました。").arg(sent).arg(removed);
  if (sent > 0) return U("公開が終わりました: %1 個のファイルを送りました。").arg(sent);
  return U("公開が終わりました: 変わったファイルはなく、何も送りませんでした。");
}

// Scripted prompts that also run a step of the test's while a question is open.
class PromptsWithStep : public ScriptedPrompts {
 public:
  std::function<void()> duringChoice;

  int AskChoice(QWidget* owner, const QString& question, const QStringList& answers) override {
    if (duringChoice) std::exchange(duringChoice, nullptr)();
    return ScriptedPrompts::AskChoice(owner, question, answers);
  }
};

class PublishCommands : public testing::Test {
 protected:
  explicit PublishCommands(ZemtaProgram::Options options = {}) : m_program(options) {}

  void SetUp() override { ASSERT_TRUE(m_program.Start()); }

  // The destination as the settings page stores it (the start empties the settings).
  void PublishTo(const zemta::PublishDestination& destination) const {
    zemta::UserSettings().SetDestination(destination);
  }
  void PublishToTarget() const {
    zemta::PublishDestination destination;
    destination.kind = zemta::PublishDestination::Kind::LocalFolder;
    destination.remoteFolder = QString::fromStdString(m_target.Path() + "site");
    PublishTo(destination);
  }
  std::string Output(const std::string& path) const { return m_program.File("generator/html/" + path); }
  void WriteOutput(const std::string& path, const std::string& bytes) const {
    QDir().mkpath(QFileInfo(QString::fromStdString(Output(path))).absolutePath());
    m_program.Workspace().Folder().Write("generator/html/" + path, bytes);
  }
  std::map<std::string, std::string> OutputTree() const { return PublishSite::Tree(m_program.File("generator/html")); }
  std::map<std::string, std::string> TargetTree() const { return PublishSite::Tree(m_target.Path() + "site"); }

  bool WaitForStatusStart(const QString& start) const {
    return QTest::qWaitFor([&] { return m_program.StatusText().startsWith(start); }, 10000);
  }
  bool Publish(const QString& expected) const { return m_program.Run(ID_PUBLISH) && m_program.WaitForStatus(expected); }
  QStringList PaneLines() const {
    return m_program.Frame().findChild<zemta::BuildOutputPane*>()->Text().toPlainText().split(QLatin1Char('\n'));
  }
  std::vector<int> EnabledOf(const std::vector<int>& commands) const {
    std::vector<int> enabled;
    for (const int command : commands)
      if (m_program.OpenMenuOf(command)->isEnabled()) enabled.push_back(command);
    return enabled;
  }
  zemta::PublishWorker* Worker() const { return m_program.Frame().findChild<zemta::PublishWorker*>(); }

  const std::vector<int> kBuilds = {ID_BUILD, ID_BUILD_MONTH, ID_BUILD_ALL, ID_BUILD_AND_OPEN};
  const std::vector<int> kPublishes = {ID_PUBLISH, ID_BUILD_AND_PUBLISH};
  PromptsWithStep m_prompts;
  ZemtaProgram m_program;
  testsupport::TempFolder m_target;
};

// The example workspace's own generator, run once: its pages are the output folder.
class ExamplePublish : public PublishCommands {
 protected:
  ExamplePublish() : PublishCommands(ZemtaProgram::Options{.outputDirectory = ExamplePages()}) {}

  void SetUp() override {
#ifdef _WIN32
    if (QStandardPaths::findExecutable("ruby").isEmpty())
      GTEST_SKIP() << "no Ruby for Windows here, which the example's generator runs on";
#endif
    ASSERT_TRUE(Generated());
    PublishCommands::SetUp();
  }

  static std::string ExamplePages() { return Example().File("workspace/html"); }

 private:
  static const testsupport::TempFolder& Example() {
    static const testsupport::TempFolder example;
    return example;
  }
  static bool Generated() {
    static const bool generated = [] {
      const QString workspace = QString::fromStdString(Example().File("workspace"));
      return QProcess::execute(
                 "bash", {ZEMTA_SOURCE_DIR "/examples/install.sh", QString::fromStdString(Example().Path())}) == 0 &&
             QProcess::execute("ruby", {workspace + "/velkin.rb", workspace + "/velkin.conf", "all"}) == 0;
    }();
    return generated;
  }
};

TEST_F(ExamplePublish, SendsTheExamplesPagesToALocalFolderByteForByteWithALineForEachFile) {
  const std::map<std::string, std::string> pages = PublishSite::Tree(ExamplePages());
  ASSERT_GE(pages.size(), 3u);
  PublishToTarget();
  ASSERT_TRUE(Publish(Done(int(pages.size()), 0))) << m_program.StatusText().toStdString();
  EXPECT_EQ(TargetTree(), pages);

  // The run as the pane shows a build: its header, a line for each file, its end.
  const QStringList lines = PaneLines();
  ASSERT_EQ(lines.size(), int(pages.size()) + 3) << lines.join('\n').toStdString();
  EXPECT_TRUE(lines[0].contains(U("] 公開開始: ") + QString::fromStdString(ExamplePages()) + U(" → ") +
                                QString::fromStdString(m_target.Path() + "site")))
      << lines[0].toStdString();
  const size_t bytes = std::accumulate(pages.begin(), pages.end(), size_t(0),
                                       [](size_t sum, const auto& page) { return sum + page.second.size(); });
  ASSERT_GE(bytes, 1024u);
  EXPECT_EQ(lines[1], U("送るファイル %1 個 (%2 KB)、変わっていないファイル 0 個、公開先に同じものがあるファイル 0 個")
                          .arg(pages.size())
                          .arg(bytes / 1024.0, 0, 'f', 1));
  int line = 2;
  for (const auto& [path, bytes] : pages)
    EXPECT_EQ(lines[line++], U("送信: %1 (%2 バイト)").arg(QString::fromStdString(path)).arg(bytes.size()));
  EXPECT_TRUE(lines.last().startsWith(U("公開終了: %1 個のファイルを送りました。 (").arg(pages.size())))
      << lines.last().toStdString();

  // Nothing changed: nothing sent.
  ASSERT_TRUE(Publish(Done(0, 0)));
  EXPECT_EQ(TargetTree(), pages);
}

TEST_F(PublishCommands, StopEndsThePublishAfterTheFileBeingSentAndTheBuildCommandsWaitMeanwhile) {
  for (const char* name : {"a.html", "b.html", "c.html", "d.html"}) WriteOutput(name, std::string("old ") + name);
  PublishToTarget();
  ASSERT_TRUE(Publish(Done(4, 0)));
  QFile::remove(QString::fromStdString(Output("d.html")));
  for (const char* name : {"a.html", "b.html", "c.html"}) WriteOutput(name, std::string("new ") + name);

  // While b.html is on its way, the worker waits for the test: the window goes on.
  std::binary_semaphore sending(0);
  m_prompts.duringChoice = [&] {
    QObject::connect(
        Worker(), &zemta::PublishWorker::Progressed, Worker(),
        [&](const zemta::PublishProgress& progress) {
          if (progress.currentFile == "b.html") sending.acquire();
        },
        Qt::DirectConnection);
  };
  m_prompts.QueueChoice(0);  // remove d.html
  ASSERT_TRUE(m_program.Run(ID_PUBLISH));
  const bool reachedB = m_program.WaitForStatus(U("公開中… 1 / 3 ファイル、10 バイト / 30 バイト: b.html"));
  EXPECT_TRUE(reachedB) << m_program.StatusText().toStdString();
  EXPECT_EQ(EnabledOf(kBuilds), std::vector<int>{});
  EXPECT_EQ(EnabledOf(kPublishes), std::vector<int>{});
  EXPECT_FALSE(m_program.Run(ID_BUILD));
  const bool stopped = m_program.Run(ID_PUBLISH_STOP);
  EXPECT_EQ(m_program.StatusText(), U("公開を中止しています… (送っているファイルを送り終えたら止まります)"));
  if (reachedB) sending.release();
  ASSERT_TRUE(stopped);

  EXPECT_TRUE(m_program.WaitForStatus(U("公開を中止しました (2 個のファイルを送りました)。")))
      << m_program.StatusText().toStdString();
  EXPECT_EQ(
      TargetTree(),
      (std::map<std::string, std::string>{
          {"a.html", "new a.html"}, {"b.html", "new b.html"}, {"c.html", "old c.html"}, {"d.html", "old d.html"}}));
  EXPECT_TRUE(m_program.Runs().empty());
  EXPECT_EQ(EnabledOf(kBuilds), kBuilds);
  EXPECT_FALSE(m_program.OpenMenuOf(ID_PUBLISH_STOP)->isEnabled());

  // The next publish sends the rest, and nothing twice.
  m_prompts.QueueChoice(0);
  ASSERT_TRUE(Publish(Done(1, 1)));
  EXPECT_EQ(TargetTree(), OutputTree());
}

TEST_F(PublishCommands, WhileABuildRunsThePublishCommandsAreDisabledAndStartNothing) {
  WriteOutput("index.html", "<p>1</p>");
  PublishToTarget();
  EXPECT_EQ(EnabledOf(kPublishes), kPublishes);
  EXPECT_FALSE(m_program.OpenMenuOf(ID_PUBLISH_STOP)->isEnabled());
  m_program.Workspace().Folder().Write("hold", "");
  ASSERT_TRUE(m_program.Run(ID_BUILD));
  ASSERT_TRUE(m_program.WaitForStatus(U("ビルド中… (終わるか中止するまで、次のビルドは始められません)")));
  EXPECT_EQ(EnabledOf(kPublishes), std::vector<int>{});
  QAction* button = nullptr;
  for (QAction* action : m_program.Frame().findChild<QToolBar*>()->actions())
    if (platform::ui::CommandOf(action) == ID_PUBLISH) button = action;
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_FALSE(m_program.Run(ID_PUBLISH));

  QFile::remove(QString::fromStdString(m_program.File("hold")));
  ASSERT_TRUE(m_program.WaitForStatus(U("ビルドが終わりました (終了コード 0)")));
  EXPECT_TRUE(TargetTree().empty());
  EXPECT_EQ(EnabledOf(kPublishes), kPublishes);
  EXPECT_TRUE(button->isEnabled());
}

TEST_F(PublishCommands, BuildAndPublishPublishesOnlyAfterARunThatEndedWithZero) {
  WriteOutput("index.html", "<p>built</p>");
  PublishToTarget();
  const struct {
    const char* exitCode;
    const char* status;
    bool published;
  } cases[] = {
      {"2", "ビルドが失敗しました (終了コード 2)", false},
      {"0", "公開が終わりました: 1 個のファイルを送りました。", true},
  };
  for (const auto& c : cases) {
    m_program.Workspace().Folder().Write("exit_code", c.exitCode);
    ASSERT_TRUE(m_program.Run(ID_BUILD_AND_PUBLISH));
    // The publish starts as the run's end is shown: the message pane would say so at once.
    EXPECT_TRUE(m_program.WaitForStatus(U(c.status))) << m_program.StatusText().toStdString();
    EXPECT_EQ(TargetTree().size(), c.published ? 1u : 0u) << c.exitCode;
  }
  EXPECT_EQ(m_program.Runs().size(), 2u);
}

TEST_F(PublishCommands, FilesGoneFromTheOutputAreListedAndRemovedOnlyAfterYes) {
  const struct {
    int answer;
    int removed;
    bool kept;
  } cases[] = {{1, 0, true}, {0, 1, false}};
  WriteOutput("index.html", "<p>1</p>");
  WriteOutput("2024/old page.html", "<p>old</p>");
  PublishToTarget();
  ASSERT_TRUE(Publish(Done(2, 0)));
  m_target.Write("site/counter.cgi", "#!/bin/sh\n");
  QFile::remove(QString::fromStdString(Output("2024/old page.html")));
  for (const auto& c : cases) {
    m_prompts.QueueChoice(c.answer);
    ASSERT_TRUE(Publish(Done(0, c.removed))) << m_program.StatusText().toStdString();
    EXPECT_EQ(m_target.Exists("site/2024/old page.html"), c.kept);
    EXPECT_TRUE(m_target.Exists("site/counter.cgi"));
  }
  const auto questions = m_prompts.QuestionsOf(Kind::Choice);
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[0].text, U("前に公開した次の 1 個のファイルは、出力フォルダにもうありません。"
                                 "公開先からも削除しますか?\n\n2024/old page.html"));
  EXPECT_EQ(questions[0].answers, (QStringList{U("削除する"), U("削除しない")}));
  // Removed: never asked again.
  ASSERT_TRUE(Publish(Done(0, 0)));
  EXPECT_EQ(m_prompts.QuestionsOf(Kind::Choice).size(), 2u);
}

TEST_F(PublishCommands, WithoutADestinationNothingStartsAndTheMessagePaneSaysWhereToSetOne) {
  WriteOutput("index.html", "<p>1</p>");
  ASSERT_TRUE(Publish(U("公開先が設定されていません。編集 › 設定 の「公開先」で設定してください。")));
  EXPECT_FALSE(m_program.OpenMenuOf(ID_PUBLISH_STOP)->isEnabled());
}

// The test's own SSH server: the first connection asks about its key.
class SshDestination : public PublishCommands {
 protected:
  void SetUp() override {
    PublishCommands::SetUp();
    ASSERT_TRUE(m_server.Start()) << m_server.Failure().toStdString();
    PublishTo(m_server.Destination(QString::fromStdString(m_target.Path() + "site")));
    WriteOutput("index.html", "<p>1</p>");
    WriteOutput("日記 1.html", "<p>2</p>");
  }
  testsupport::SftpTestServer m_server;
};

TEST_F(SshDestination, TheKeysFingerprintIsShownAndNoSendsNothing) {
  m_prompts.QueueChoice(1);
  ASSERT_TRUE(Publish(U("サーバの鍵を信頼しなかったため、何も送りませんでした。")))
      << m_program.StatusText().toStdString();
  const auto questions = m_prompts.QuestionsOf(Kind::Choice);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_TRUE(questions[0].text.startsWith(U("127.0.0.1 に初めて接続します。"))) << questions[0].text.toStdString();
  EXPECT_TRUE(questions[0].text.contains("\n\n" + m_server.HostKeyFingerprint() + "\n\n"));
  EXPECT_EQ(questions[0].answers, (QStringList{U("信頼する"), U("信頼しない")}));
  EXPECT_EQ(m_server.FilesWritten(), 0);
  EXPECT_TRUE(TargetTree().empty());
  EXPECT_FALSE(QFile::exists(zemta::PublishDataFolder() + "/known_hosts"));
}

TEST_F(SshDestination, AChangedKeyIsRefusedNamingTheKnownHostsFileAndNothingIsSent) {
  QDir().mkpath(zemta::PublishDataFolder());
  QFile knownHosts(zemta::PublishDataFolder() + "/known_hosts");
  ASSERT_TRUE(knownHosts.open(QIODevice::WriteOnly));
  knownHosts.write(m_server.OtherKnownHostsLine().toUtf8());
  knownHosts.close();
  ASSERT_TRUE(Publish(U("公開できませんでした: 127.0.0.1 の鍵が前回と違うため接続をやめました "
                        "(鍵の変更が正しいときは %1 からこのサーバの行を消してください)。")
                          .arg(knownHosts.fileName())))
      << m_program.StatusText().toStdString();
  EXPECT_TRUE(m_prompts.Questions().empty());
  EXPECT_EQ(m_server.FilesWritten(), 0);
  EXPECT_FALSE(m_program.Frame().findChild<zemta::BuildOutputPane*>()->isHidden());
}

TEST_F(SshDestination, YesTrustsTheKeyPublishesAndIsNotAskedAgain) {
  m_prompts.QueueChoice(0);
  ASSERT_TRUE(Publish(Done(2, 0))) << m_program.StatusText().toStdString();
  EXPECT_EQ(TargetTree(), OutputTree());
  WriteOutput("index.html", "<p>3</p>");
  ASSERT_TRUE(Publish(Done(1, 0))) << m_program.StatusText().toStdString();
  EXPECT_EQ(m_prompts.QuestionsOf(Kind::Choice).size(), 1u);
  EXPECT_EQ(m_server.FilesWritten(), 3);
}

// A password the server takes is asked once, kept in memory without a secret
// store (the question says so), and never written to a file.
TEST_F(PublishCommands, APasswordIsAskedForKeptOnceTheServerTookItAndForgottenWhenRefused) {
  testsupport::SetEnvironment("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zemta-test-bus");
  testsupport::FtpsTestServer server(m_target.Path());
  ASSERT_TRUE(server.Start()) << server.Failure().toStdString();
  PublishTo(server.Destination("site"));
  WriteOutput("index.html", "<p>1</p>");

  m_prompts.QueuePassword("wrong");
  ASSERT_TRUE(
      Publish(U("公開できませんでした: ユーザー名「zemta」のパスワードまたは鍵が違うため、ログインできませんでした。")))
      << m_program.StatusText().toStdString();
  m_prompts.QueuePassword(testsupport::FtpsTestServer::Password());
  ASSERT_TRUE(Publish(Done(1, 0))) << m_program.StatusText().toStdString();
  WriteOutput("index.html", "<p>2</p>");
  ASSERT_TRUE(Publish(Done(1, 0))) << m_program.StatusText().toStdString();
  EXPECT_EQ(m_prompts.QuestionsOf(Kind::Password).size(), 2u);

  // A kept password that the server refuses is forgotten, and asked for next time.
  m_program.Frame().findChild<zemta::KeychainPasswordSource*>()->Keep(server.Destination("site"), "changed");
  WriteOutput("index.html", "<p>3</p>");
  ASSERT_TRUE(
      Publish(U("公開できませんでした: ユーザー名「zemta」のパスワードまたは鍵が違うため、ログインできませんでした。"
                "覚えていたパスワードは消しました。次の公開で尋ねます。")))
      << m_program.StatusText().toStdString();
  m_prompts.QueuePassword(testsupport::FtpsTestServer::Password());
  ASSERT_TRUE(Publish(Done(1, 0))) << m_program.StatusText().toStdString();

  const auto questions = m_prompts.QuestionsOf(Kind::Password);
  ASSERT_EQ(questions.size(), 3u);
  EXPECT_EQ(questions[0].text,
            U("localhost のユーザー「zemta」のパスワード:\n\n"
              "パスワード保管庫が動いていないため、パスワードは Zemta を終了するまでだけ覚えておきます。"));
  EXPECT_EQ(TargetTree(), OutputTree());
  // Every stored value, whatever the store (a file here, the registry on Windows).
  const QSettings settings(zemta::UserSettings::Organisation(), zemta::UserSettings::Application());
  ASSERT_FALSE(settings.allKeys().isEmpty());
  for (const QString& key : settings.allKeys())
    EXPECT_FALSE(settings.value(key).toString().contains(testsupport::FtpsTestServer::Password())) << key.toStdString();
}

// A password the user did not give: nothing is sent, and nothing was asked twice.
TEST_F(PublishCommands, ACancelledPasswordQuestionSendsNothing) {
  testsupport::SetEnvironment("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zemta-test-bus");
  zemta::PublishDestination destination;
  destination.kind = zemta::PublishDestination::Kind::FtpOverTls;
  destination.host = "127.0.0.1";
  destination.port = 1;
  destination.user = "zemta";
  destination.remoteFolder = "site";
  PublishTo(destination);
  WriteOutput("index.html", "<p>1</p>");
  m_prompts.QueuePassword(std::nullopt);
  ASSERT_TRUE(Publish(U("パスワードがないため公開しませんでした。"))) << m_program.StatusText().toStdString();
  EXPECT_EQ(m_prompts.QuestionsOf(Kind::Password).size(), 1u);
  EXPECT_EQ(EnabledOf(kPublishes), kPublishes);
}

}  // namespace
