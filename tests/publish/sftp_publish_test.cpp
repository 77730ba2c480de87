// Publishing to a real OpenSSH server on 127.0.0.1, started and ended by each test.
#include "tests/support/publish_site.h"
#include "tests/support/sftp_test_server.h"

#include "publish/publisher.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>

#include <vector>

namespace {

using testsupport::PublishSite;
using testsupport::SftpTestServer;
using zemta::PublishErrorKind;

std::vector<std::string> PathsOf(const std::vector<zemta::PublishedFile>& files) {
  std::vector<std::string> paths;
  for (const auto& file : files) paths.push_back(file.path.toStdString());
  return paths;
}

class SftpPublish : public testing::Test {
 protected:
  void SetUp() override { StartServer(m_server); }

  void StartServer(SftpTestServer& server) {
    ASSERT_TRUE(server.Start()) << server.Failure().toStdString();
    TrustOnly(server.KnownHostsLine());
  }
  void TrustOnly(const QString& knownHostsLine) {
    QFile file(m_site.DataFolder() + "/known_hosts");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(knownHostsLine.toUtf8());
  }
  zemta::PublishDestination Destination(const SftpTestServer& server) const {
    return server.Destination(QString::fromStdString(m_site.ServerPath()));
  }
  zemta::PublishDestination Destination() const { return Destination(m_server); }

  PublishSite m_site;
  SftpTestServer m_server;
};

TEST_F(SftpPublish, SendsEverythingFirstThenOnlyTheFilesWhoseBytesChanged) {
  testsupport::WriteExampleSite(m_site);
  const PublishSite::Run first = m_site.Publish(Destination());
  ASSERT_TRUE(first.failure.ok()) << PublishErrorKindName(first.failure.kind) << first.failure.detail.toStdString();
  EXPECT_EQ(m_site.ServerTree(), m_site.OutputTree());
  EXPECT_EQ(m_server.FilesWritten(), 5);

  // A full build rewrites every file; two differ, one of them in the same number of bytes.
  testsupport::WriteExampleSite(m_site);
  m_site.WriteOutput("2024/11/25.html", "<p>雪。家で本を読んだ。</p>\n");
  m_site.WriteOutput("index.html", "<html><body>2024年12月</body></html>\n");
  const PublishSite::Run second = m_site.Publish(Destination());
  ASSERT_TRUE(second.failure.ok()) << second.failure.detail.toStdString();
  EXPECT_EQ(PathsOf(second.plan.toSend), (std::vector<std::string>{"2024/11/25.html", "index.html"}));
  EXPECT_EQ(second.plan.unchanged, 3);
  EXPECT_EQ(m_site.ServerTree(), m_site.OutputTree());
  EXPECT_EQ(m_server.FilesWritten(), 7);

  const PublishSite::Run third = m_site.Publish(Destination());
  ASSERT_TRUE(third.failure.ok());
  EXPECT_TRUE(third.plan.toSend.empty());
  EXPECT_EQ(m_server.FilesWritten(), 7);
}

TEST_F(SftpPublish, RemovesAFileGoneLocallyOnlyAfterYesAndNeverTouchesOthers) {
  testsupport::WriteExampleSite(m_site);
  ASSERT_TRUE(m_site.Publish(Destination()).failure.ok());
  m_site.Server().Write("site/counter.cgi", "#!/bin/sh\n");
  m_site.RemoveOutput("2024/11/24.html");

  const PublishSite::Run no = m_site.Publish(Destination(), false);
  ASSERT_TRUE(no.failure.ok());
  EXPECT_EQ(no.plan.toRemove, (std::vector<QString>{"2024/11/24.html"}));
  EXPECT_TRUE(m_site.Server().Exists("site/2024/11/24.html"));

  const PublishSite::Run yes = m_site.Publish(Destination(), true);
  ASSERT_TRUE(yes.failure.ok()) << yes.failure.detail.toStdString();
  EXPECT_EQ(yes.plan.toRemove, (std::vector<QString>{"2024/11/24.html"}));
  EXPECT_FALSE(m_site.Server().Exists("site/2024/11/24.html"));
  EXPECT_EQ(m_site.Server().Read("site/counter.cgi"), "#!/bin/sh\n");

  EXPECT_TRUE(m_site.Publish(Destination(), true).plan.toRemove.empty());
}

TEST_F(SftpPublish, AStoppedOrBrokenPublishConvergesWithoutSendingAFileTwice) {
  enum class Interruption { Stop, KillServer };
  for (const Interruption interruption : {Interruption::Stop, Interruption::KillServer}) {
    SCOPED_TRACE(interruption == Interruption::Stop ? "stopped" : "server killed");
    PublishSite site;
    SftpTestServer server;
    ASSERT_TRUE(server.Start()) << server.Failure().toStdString();
    const zemta::PublishDestination destination = server.Destination(QString::fromStdString(site.ServerPath()));
    QFile knownHosts(site.DataFolder() + "/known_hosts");
    ASSERT_TRUE(knownHosts.open(QIODevice::WriteOnly));
    knownHosts.write(server.KnownHostsLine().toUtf8());
    knownHosts.close();
    testsupport::WriteExampleSite(site);

    const PublishSite::Run broken = site.Publish(destination, false, QString(), [&](int filesDone) {
      if (filesDone < 2) return false;
      if (interruption == Interruption::KillServer) server.Kill();
      return interruption == Interruption::Stop;
    });
    const std::vector<PublishErrorKind> expected =
        interruption == Interruption::Stop
            ? std::vector<PublishErrorKind>{PublishErrorKind::Stopped}
            : std::vector<PublishErrorKind>{PublishErrorKind::ConnectionLost, PublishErrorKind::Refused};
    EXPECT_NE(std::find(expected.begin(), expected.end(), broken.failure.kind), expected.end())
        << PublishErrorKindName(broken.failure.kind);
    EXPECT_EQ(site.ServerTree().size(), 2u);

    if (interruption == Interruption::KillServer) {
      ASSERT_TRUE(server.Start()) << server.Failure().toStdString();
    }
    const PublishSite::Run again = site.Publish(destination);
    ASSERT_TRUE(again.failure.ok()) << again.failure.detail.toStdString();
    EXPECT_EQ(again.plan.toSend.size(), 3u);
    EXPECT_EQ(site.ServerTree(), site.OutputTree());
    EXPECT_EQ(server.FilesWritten(), 5);
  }
}

TEST_F(SftpPublish, AnUnknownHostKeyIsShownAndTrustedOnlyOnTheCallersWord) {
  // The first connection ever: no known-hosts file yet.
  ASSERT_TRUE(QFile::remove(m_site.DataFolder() + "/known_hosts"));
  testsupport::WriteExampleSite(m_site);
  const PublishSite::Run asked = m_site.Publish(Destination());
  EXPECT_EQ(asked.failure.kind, PublishErrorKind::HostKeyUnknown);
  EXPECT_EQ(asked.failure.fingerprint, m_server.HostKeyFingerprint());
  EXPECT_EQ(m_server.FilesWritten(), 0);
  EXPECT_TRUE(m_site.ServerTree().empty());
  // Said no: asked again next time, still nothing sent.
  EXPECT_EQ(m_site.Publish(Destination()).failure.kind, PublishErrorKind::HostKeyUnknown);

  zemta::Publisher publisher(Destination(), QString(), m_site.DataFolder(), QString());
  ASSERT_TRUE(publisher.TrustHostKey(asked.failure));
  const PublishSite::Run trusted = m_site.Publish(Destination());
  ASSERT_TRUE(trusted.failure.ok()) << trusted.failure.detail.toStdString();
  EXPECT_EQ(m_site.ServerTree(), m_site.OutputTree());
}

TEST_F(SftpPublish, AChangedHostKeyIsRefusedNamingTheFileToEdit) {
  TrustOnly(m_server.OtherKnownHostsLine());
  testsupport::WriteExampleSite(m_site);
  const PublishSite::Run refused = m_site.Publish(Destination());
  EXPECT_EQ(refused.failure.kind, PublishErrorKind::HostKeyChanged);
  EXPECT_EQ(refused.failure.path, m_site.DataFolder() + "/known_hosts");
  EXPECT_EQ(m_server.FilesWritten(), 0);
  // The key is not trusted by a changed one's account.
  zemta::Publisher publisher(Destination(), QString(), m_site.DataFolder(), QString());
  EXPECT_FALSE(publisher.TrustHostKey(refused.failure));
}

TEST_F(SftpPublish, AKeyTheServerDoesNotKnowIsAWrongPassword) {
  zemta::PublishDestination destination = Destination();
  destination.keyFile = QString::fromStdString(m_site.Server().File("stranger"));
  QProcess::execute("ssh-keygen", {"-q", "-t", "ed25519", "-N", "", "-f", destination.keyFile});
  testsupport::WriteExampleSite(m_site);
  EXPECT_EQ(m_site.Publish(destination).failure.kind, PublishErrorKind::WrongPassword);
  EXPECT_EQ(m_server.FilesWritten(), 0);
}

TEST_F(SftpPublish, AFolderTheServerDoesNotLetUsWriteFailsAndRecordsNothing) {
  SftpTestServer readOnly(SftpTestServer::Access::ReadOnly);
  StartServer(readOnly);
  testsupport::WriteExampleSite(m_site);
  const PublishSite::Run denied = m_site.Publish(Destination(readOnly));
  EXPECT_EQ(denied.failure.kind, PublishErrorKind::AccessDenied) << denied.failure.detail.toStdString();
  EXPECT_TRUE(m_site.ServerTree().empty());
  // Nothing counts as published: the next run sends everything again.
  EXPECT_EQ(m_site.Publish(Destination(readOnly)).plan.toSend.size(), 5u);
}

TEST_F(SftpPublish, TheCheckListsTheFolderOrSaysWhyItCannot) {
  m_site.Server().Write("index.html", "x");
  struct Case {
    const char* name;
    QString folder;
    int port;
    PublishErrorKind kind;
  } cases[] = {
      {"found", QString::fromStdString(m_site.Server().Path()), m_server.Port(), PublishErrorKind::None},
      {"no such folder", QString::fromStdString(m_site.Server().File("nowhere")), m_server.Port(),
       PublishErrorKind::NoSuchFolder},
      {"refused", QString::fromStdString(m_site.Server().Path()), testsupport::ServerProcess::FreePort(),
       PublishErrorKind::Refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zemta::PublishDestination destination = m_server.Destination(c.folder);
    destination.port = c.port;
    zemta::Publisher publisher(destination, QString(), m_site.DataFolder(), QString());
    QStringList names;
    EXPECT_EQ(publisher.Check(names).kind, c.kind);
    if (c.kind == PublishErrorKind::None) {
      EXPECT_EQ(names, QStringList{"index.html"});
    }
  }
}

}  // namespace
