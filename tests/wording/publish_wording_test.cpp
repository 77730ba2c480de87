// The publish engine's failures as the user reads them.
#include "wording/publish_wording.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using zemta::PublishErrorKind;

zemta::PublishDestination Destination() {
  zemta::PublishDestination destination;
  destination.host = "www.example.jp";
  destination.user = "hanako";
  destination.remoteFolder = "/home/hanako/public_html";
  return destination;
}

TEST(PublishMessages, EachFailureIsOneSentenceOfItsOwnNamingWhatItConcerns) {
  struct Case {
    PublishErrorKind kind;
    const char* named;  // what the sentence must name
  } cases[] = {
      {PublishErrorKind::HostNotFound, "www.example.jp"},
      {PublishErrorKind::Refused, "22"},
      {PublishErrorKind::WrongPassword, "hanako"},
      {PublishErrorKind::HostKeyUnknown, "SHA256:abc"},
      {PublishErrorKind::HostKeyChanged, "/home/u/.local/share/zemta/known_hosts"},
      {PublishErrorKind::CertificateUntrusted, "www.example.jp"},
      {PublishErrorKind::TlsUnavailable, "TLS"},
      {PublishErrorKind::NoSuchFolder, "/home/hanako/public_html"},
      {PublishErrorKind::AccessDenied, "/home/u/.local/share/zemta/known_hosts"},
      {PublishErrorKind::ConnectionLost, "www.example.jp"},
      {PublishErrorKind::LocalReadFailed, "/home/u/.local/share/zemta/known_hosts"},
      {PublishErrorKind::ManifestWriteFailed, "/home/u/.local/share/zemta/known_hosts"},
      {PublishErrorKind::NoPassword, "パスワード"},
      {PublishErrorKind::Stopped, "中止"},
      {PublishErrorKind::Other, "the library's words"},
  };
  std::set<QString> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(PublishErrorKindName(c.kind));
    zemta::PublishFailure failure;
    failure.kind = c.kind;
    failure.path = "/home/u/.local/share/zemta/known_hosts";
    failure.fingerprint = "SHA256:abc";
    failure.detail = "the library's words";
    const QString text = zemta::PublishFailureText(failure, Destination());
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.named))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QString::fromUtf8("。"))) << text.toStdString();
    EXPECT_EQ(text.count(QString::fromUtf8("。")), 1) << text.toStdString();
    EXPECT_TRUE(seen.insert(text).second) << text.toStdString();
  }
}

TEST(PublishMessages, TheCheckSaysWhatItFound) {
  const zemta::PublishDestination destination = Destination();
  EXPECT_EQ(zemta::PublishCheckText({}, destination, {"index.html", "2024"}).toStdString(),
            "接続でき、公開先のフォルダ「/home/hanako/public_html」には 2 個のファイルとフォルダがあります。");
  EXPECT_EQ(zemta::PublishCheckText({}, destination, {}).toStdString(),
            "接続でき、公開先のフォルダ「/home/hanako/public_html」は空です。");
  zemta::PublishFailure refused;
  refused.kind = PublishErrorKind::Refused;
  EXPECT_EQ(zemta::PublishCheckText(refused, destination, {}), zemta::PublishFailureText(refused, destination));
}

}  // namespace
