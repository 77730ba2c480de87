#include "app/user_settings.h"

#include <QSettings>
#include <gtest/gtest.h>

#include <functional>

namespace {

// One setting: its key as released versions wrote it, its default, a value a
// user may have left, and how the typed class reads and writes it.
struct SettingCase {
  const char* key;
  QVariant fallback;
  QVariant kept;
  std::function<QVariant(const zemta::UserSettings&)> get;
  std::function<void(zemta::UserSettings&, const QVariant&)> set;
};

const SettingCase kCases[] = {
    {"Tree/ByYear", false, true, [](const zemta::UserSettings& s) { return QVariant(s.TreeByYear()); },
     [](zemta::UserSettings& s, const QVariant& v) { s.SetTreeByYear(v.toBool()); }},
    {"Tree/Width", 100, 240, [](const zemta::UserSettings& s) { return QVariant(s.TreeWidth()); },
     [](zemta::UserSettings& s, const QVariant& v) { s.SetTreeWidth(v.toInt()); }},
    {"BuildOutput/Shown", false, true, [](const zemta::UserSettings& s) { return QVariant(s.BuildOutputShown()); },
     [](zemta::UserSettings& s, const QVariant& v) { s.SetBuildOutputShown(v.toBool()); }},
    {"BuildOutput/Height", 150, 210, [](const zemta::UserSettings& s) { return QVariant(s.BuildOutputHeight()); },
     [](zemta::UserSettings& s, const QVariant& v) { s.SetBuildOutputHeight(v.toInt()); }},
    {"Editor/Font", QString(), QStringLiteral("IPAGothic,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"),
     [](const zemta::UserSettings& s) { return QVariant(s.EditorFont()); },
     [](zemta::UserSettings& s, const QVariant& v) { s.SetEditorFont(v.toString()); }},
    {"Editor/Zoom", 0, -3, [](const zemta::UserSettings& s) { return QVariant(s.EditorZoom()); },
     [](zemta::UserSettings& s, const QVariant& v) { s.SetEditorZoom(v.toInt()); }},
    {"Search/NewestFirst", true, false, [](const zemta::UserSettings& s) { return QVariant(s.SearchNewestFirst()); },
     [](zemta::UserSettings& s, const QVariant& v) { s.SetSearchNewestFirst(v.toBool()); }},
    {"MainWindow/Geometry", QByteArray(), QByteArray("\x01\xd9\xd0\xcb\x00\x03", 6),
     [](const zemta::UserSettings& s) { return QVariant(s.WindowGeometry()); },
     [](zemta::UserSettings& s, const QVariant& v) { s.SetWindowGeometry(v.toByteArray()); }},
};

QSettings Stored() { return QSettings(zemta::UserSettings::Organisation(), zemta::UserSettings::Application()); }

TEST(UserSettings, EachSettingHasItsDefaultAndKeepsTheKeyAndValueEarlierVersionsWrote) {
  EXPECT_EQ(zemta::UserSettings::Organisation(), QStringLiteral("Local AppWizard-Generated Applications"));
  EXPECT_EQ(zemta::UserSettings::Application(), QStringLiteral("zemta"));
  for (const SettingCase& setting : kCases) {
    SCOPED_TRACE(setting.key);
    Stored().clear();
    EXPECT_EQ(setting.get(zemta::UserSettings()), setting.fallback);
    // What an earlier version left is read back as it stands.
    Stored().setValue(setting.key, setting.kept);
    EXPECT_EQ(setting.get(zemta::UserSettings()), setting.kept);
    // And what this one writes goes under the same key, for the next start.
    Stored().clear();
    zemta::UserSettings settings;
    setting.set(settings, setting.kept);
    EXPECT_EQ(Stored().value(setting.key), setting.kept);
  }
}

}  // namespace

namespace {

TEST(UserSettings, TheDestinationIsKeptUnderPublishKeysAndNeverWithAPassword) {
  Stored().clear();
  EXPECT_EQ(zemta::UserSettings().Destination().kind, zemta::PublishDestination::Kind::Sftp);
  EXPECT_TRUE(zemta::UserSettings().Destination().host.isEmpty());

  const struct {
    zemta::PublishDestination::Kind kind;
    const char* stored;
  } kinds[] = {{zemta::PublishDestination::Kind::Sftp, "sftp"},
               {zemta::PublishDestination::Kind::FtpOverTls, "ftps"},
               {zemta::PublishDestination::Kind::PlainFtp, "ftp"},
               {zemta::PublishDestination::Kind::LocalFolder, "folder"}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.stored);
    Stored().clear();
    zemta::PublishDestination destination;
    destination.kind = kind.kind;
    destination.host = QStringLiteral("example.jp");
    destination.port = 2222;
    destination.user = QStringLiteral("nikki");
    destination.remoteFolder = QStringLiteral("/home/nikki/public_html/日記");
    destination.keyFile = QStringLiteral("/home/nikki/.ssh/id_ed25519");
    destination.caFile = QStringLiteral("/etc/ssl/own.pem");
    zemta::UserSettings().SetDestination(destination);

    EXPECT_EQ(Stored().value("Publish/Kind").toString(), QLatin1String(kind.stored));
    EXPECT_EQ(Stored().value("Publish/RemoteFolder").toString(), destination.remoteFolder);
    for (const QString& key : Stored().allKeys()) EXPECT_FALSE(key.contains("Password", Qt::CaseInsensitive)) << key.toStdString();
    const zemta::PublishDestination read = zemta::UserSettings().Destination();
    EXPECT_EQ(read.kind, destination.kind);
    EXPECT_EQ(read.Id(), destination.Id());
    EXPECT_EQ(read.keyFile, destination.keyFile);
    EXPECT_EQ(read.caFile, destination.caFile);
  }

  // A kind a later version may add reads as the safe default, not plain FTP.
  Stored().setValue("Publish/Kind", "webdav");
  EXPECT_EQ(zemta::UserSettings().Destination().kind, zemta::PublishDestination::Kind::Sftp);
}

}  // namespace
