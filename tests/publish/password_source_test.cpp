// Where publish passwords are kept.
#include "tests/support/environment.h"

#include "publish/keychain_password_source.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {

zemta::PublishDestination Destination(const QString& user) {
  zemta::PublishDestination destination;
  destination.kind = zemta::PublishDestination::Kind::FtpOverTls;
  destination.host = "example.test";
  destination.user = user;
  destination.remoteFolder = "/site";
  return destination;
}

// The answer, waiting on the event loop as the window does.
std::optional<QString> Find(zemta::PasswordSource& source, const zemta::PublishDestination& destination) {
  std::optional<std::optional<QString>> answer;
  source.Find(destination, [&](std::optional<QString> password) { answer = password; });
  for (int turn = 0; !answer && turn < 500; ++turn) QTest::qWait(10);
  EXPECT_TRUE(answer.has_value()) << "no answer";
  return answer.value_or(std::nullopt);
}

TEST(KeychainPasswordSource, WithNoSecretStoreRunningKeepsPasswordsInMemoryAndSaysSo) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows' Credential Manager is always there: no secret store to be missing";
#endif
  testsupport::SetEnvironment("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zemta-test-bus");
  zemta::KeychainPasswordSource source;
  EXPECT_EQ(Find(source, Destination("hanako")), std::nullopt);
  EXPECT_FALSE(source.Lasting());

  source.Keep(Destination("hanako"), "kuro neko");
  EXPECT_EQ(Find(source, Destination("hanako")), QString("kuro neko"));
  EXPECT_EQ(Find(source, Destination("taro")), std::nullopt);
  source.Forget(Destination("hanako"));
  EXPECT_EQ(Find(source, Destination("hanako")), std::nullopt);
}

}  // namespace
