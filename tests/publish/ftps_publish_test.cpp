// Publishing to a real FTP server with explicit TLS on 127.0.0.1, started and ended by each test.
#include "tests/support/ftps_test_server.h"
#include "tests/support/publish_site.h"

#include "publish/publisher.h"

#include <gtest/gtest.h>
#include <QDir>

#include <algorithm>
#include <vector>

namespace {

using testsupport::FtpsTestServer;
using testsupport::PublishSite;
using zemta::PublishErrorKind;

class FtpsPublish : public testing::Test {
 protected:
  void StartServer(FtpsTestServer& server) { ASSERT_TRUE(server.Start()) << server.Failure().toStdString(); }
  PublishSite::Run Publish(const FtpsTestServer& server, bool removeAgreed = false,
                           const PublishSite::AfterFile& afterFile = nullptr) {
    return m_site.Publish(server.Destination("site"), removeAgreed, FtpsTestServer::Password(), afterFile);
  }

  PublishSite m_site;
};

TEST_F(FtpsPublish, SendsEverythingFirstThenOnlyWhatChangedCountedOnTheServer) {
  FtpsTestServer server(m_site.Server().Path());
  StartServer(server);
  testsupport::WriteExampleSite(m_site);
  const PublishSite::Run first = Publish(server);
  ASSERT_TRUE(first.failure.ok()) << PublishErrorKindName(first.failure.kind) << first.failure.detail.toStdString();
  EXPECT_EQ(m_site.ServerTree(), m_site.OutputTree());
  EXPECT_EQ(server.Received().size(), 5);

  m_site.WriteOutput("日記 まとめ/十一月 の 記録.html", "<p>十一月のまとめ（改）</p>\n");
  ASSERT_TRUE(Publish(server).failure.ok());
  EXPECT_EQ(server.Received().size(), 6);
  EXPECT_TRUE(server.Received().last().endsWith("十一月 の 記録.html.zemta-part"));
  EXPECT_EQ(m_site.ServerTree(), m_site.OutputTree());

  EXPECT_TRUE(Publish(server).plan.toSend.empty());
  EXPECT_EQ(server.Received().size(), 6);

  m_site.RemoveOutput("日記 まとめ/十一月 の 記録.html");
  const PublishSite::Run removal = Publish(server, true);
  ASSERT_TRUE(removal.failure.ok()) << removal.failure.detail.toStdString();
  EXPECT_EQ(removal.plan.toRemove, (std::vector<QString>{"日記 まとめ/十一月 の 記録.html"}));
  EXPECT_EQ(m_site.ServerTree(), m_site.OutputTree());
}

TEST_F(FtpsPublish, TheFirstPublishSendsOnlyWhatTheServerDoesNotHoldAlready) {
  testsupport::WriteExampleSite(m_site);
  // Copied there by another program before: the same bytes, one page edited
  // since in as many bytes, and a file of the server's own.
  for (const auto& [path, bytes] : m_site.OutputTree()) {
    QDir().mkpath(QString::fromStdString(m_site.ServerPath() + "/" + path).section('/', 0, -2));
    m_site.Server().Write("site/" + path, bytes);
  }
  m_site.Server().Write("site/2024/11/25.html", "<p>雪。家で本を読んだ。</p>\n");
  m_site.Server().Write("site/counter.cgi", "#!/bin/sh\n");
  FtpsTestServer server(m_site.Server().Path());
  StartServer(server);

  const PublishSite::Run first = Publish(server, true);
  ASSERT_TRUE(first.failure.ok()) << first.failure.detail.toStdString();
  EXPECT_TRUE(first.plan.firstPublish);
  EXPECT_EQ(server.Received(), QStringList{"site/2024/11/.25.html.zemta-part"});
  EXPECT_EQ(first.plan.alreadyThere.size(), 4u);
  EXPECT_EQ(m_site.Server().Read("site/2024/11/25.html"), "<p>雨。家で本を読んだ。</p>\n");
  EXPECT_EQ(m_site.Server().Read("site/counter.cgi"), "#!/bin/sh\n");
  // The files found there count as published from now on.
  EXPECT_EQ(Publish(server).plan.unchanged, 5);
}

TEST_F(FtpsPublish, AServerKilledInTheMiddleConvergesWithoutSendingAFileTwice) {
  FtpsTestServer server(m_site.Server().Path());
  StartServer(server);
  testsupport::WriteExampleSite(m_site);
  const PublishSite::Run broken = Publish(server, false, [&](int filesDone) {
    if (filesDone == 3) server.Kill();
    return false;
  });
  const PublishErrorKind lost[] = {PublishErrorKind::ConnectionLost, PublishErrorKind::Refused};
  EXPECT_NE(std::find(std::begin(lost), std::end(lost), broken.failure.kind), std::end(lost))
      << PublishErrorKindName(broken.failure.kind) << broken.failure.detail.toStdString();

  StartServer(server);
  const PublishSite::Run again = Publish(server);
  ASSERT_TRUE(again.failure.ok()) << again.failure.detail.toStdString();
  EXPECT_EQ(again.plan.toSend.size(), 2u);
  EXPECT_EQ(m_site.ServerTree(), m_site.OutputTree());
  QStringList received = server.Received();
  received.removeDuplicates();
  EXPECT_EQ(received.size(), 5);
  EXPECT_EQ(server.Received().size(), 5);
}

TEST_F(FtpsPublish, FailuresComeBackAsTheirKindAndSendNothing) {
  struct Case {
    const char* name;
    QString permissions;
    QString password;
    bool trustTheCertificate;
    PublishErrorKind kind;
  } cases[] = {
      {"wrong password", "elradfmwMT", "kuro-neko 41", true, PublishErrorKind::WrongPassword},
      {"certificate of no known maker", "elradfmwMT", FtpsTestServer::Password(), false,
       PublishErrorKind::CertificateUntrusted},
      {"folder read only", "elr", FtpsTestServer::Password(), true, PublishErrorKind::AccessDenied},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PublishSite site;
    testsupport::WriteExampleSite(site);
    QDir().mkpath(QString::fromStdString(site.ServerPath()));
    FtpsTestServer server(site.Server().Path(), c.permissions);
    ASSERT_TRUE(server.Start()) << server.Failure().toStdString();
    zemta::PublishDestination destination = server.Destination("site");
    if (!c.trustTheCertificate) destination.caFile.clear();
    const PublishSite::Run run = site.Publish(destination, false, c.password);
    EXPECT_EQ(run.failure.kind, c.kind) << PublishErrorKindName(run.failure.kind) << run.failure.detail.toStdString();
    EXPECT_TRUE(site.ServerTree().empty());
    EXPECT_TRUE(server.Received().empty());
  }
}

TEST_F(FtpsPublish, TheCheckTellsAMissingFolderFromAnEmptyOne) {
  QDir().mkpath(QString::fromStdString(m_site.ServerPath()));
  FtpsTestServer server(m_site.Server().Path());
  StartServer(server);
  QStringList names{"stale"};
  zemta::Publisher there(server.Destination("site"), QString(), m_site.DataFolder(), FtpsTestServer::Password());
  EXPECT_TRUE(there.Check(names).ok());
  EXPECT_TRUE(names.isEmpty());
  zemta::Publisher missing(server.Destination("site/nowhere"), QString(), m_site.DataFolder(),
                           FtpsTestServer::Password());
  EXPECT_EQ(missing.Check(names).kind, PublishErrorKind::NoSuchFolder);
}

}  // namespace
