#include "app/user_settings.h"

#include "platform/ui/application.h"
#include "res/string_table.h"

#include <QVariant>

namespace zemta {

namespace {

template <class T>
struct Setting {
  const char* key;
  T fallback;
};

// The keys as released versions wrote them: renaming one forgets what users set.
const Setting<bool> kTreeByYear{"Tree/ByYear", false};
const Setting<int> kTreeWidth{"Tree/Width", 100};
const Setting<bool> kCalendarShown{"Tree/Calendar", false};
const Setting<bool> kBuildOutputShown{"BuildOutput/Shown", false};
const Setting<int> kBuildOutputHeight{"BuildOutput/Height", 150};
const Setting<QString> kEditorFont{"Editor/Font", QString()};
const Setting<int> kEditorZoom{"Editor/Zoom", 0};
const Setting<bool> kSearchNewestFirst{"Search/NewestFirst", true};
const Setting<QByteArray> kWindowGeometry{"MainWindow/Geometry", QByteArray()};
const Setting<QString> kPublishKind{"Publish/Kind", QStringLiteral("sftp")};
const Setting<QString> kPublishHost{"Publish/Host", QString()};
const Setting<int> kPublishPort{"Publish/Port", 0};
const Setting<QString> kPublishUser{"Publish/User", QString()};
const Setting<QString> kPublishRemoteFolder{"Publish/RemoteFolder", QString()};
const Setting<QString> kPublishKeyFile{"Publish/KeyFile", QString()};
const Setting<QString> kPublishCaFile{"Publish/CaFile", QString()};

// The kinds as stored: words, so that a reordered enum reads old settings right.
struct KindName {
  PublishDestination::Kind kind;
  const char* name;
};
const KindName kKindNames[] = {
    {PublishDestination::Kind::Sftp, "sftp"},
    {PublishDestination::Kind::FtpOverTls, "ftps"},
    {PublishDestination::Kind::PlainFtp, "ftp"},
    {PublishDestination::Kind::LocalFolder, "folder"},
};

template <class T>
T Read(const QSettings& settings, const Setting<T>& setting) {
  return settings.value(QLatin1String(setting.key), QVariant::fromValue(setting.fallback)).template value<T>();
}

template <class T>
void Write(QSettings& settings, const Setting<T>& setting, const T& value) {
  settings.setValue(QLatin1String(setting.key), QVariant::fromValue(value));
}

PublishDestination::Kind KindNamed(const QString& name) {
  for (const KindName& known : kKindNames)
    if (name == QLatin1String(known.name)) return known.kind;
  return PublishDestination::Kind::Sftp;
}

QString NameOfKind(PublishDestination::Kind kind) {
  for (const KindName& known : kKindNames)
    if (kind == known.kind) return QLatin1String(known.name);
  return QLatin1String(kKindNames[0].name);
}

}  // namespace

QString UserSettings::Organisation() { return QStringLiteral("Local AppWizard-Generated Applications"); }

QString UserSettings::Application() { return res::FindUiString(platform::ui::kStringApplicationTitle); }

UserSettings::UserSettings() : m_settings(Organisation(), Application()) {}

bool UserSettings::TreeByYear() const { return Read(m_settings, kTreeByYear); }
void UserSettings::SetTreeByYear(bool byYear) { Write(m_settings, kTreeByYear, byYear); }

int UserSettings::TreeWidth() const { return Read(m_settings, kTreeWidth); }
void UserSettings::SetTreeWidth(int width) { Write(m_settings, kTreeWidth, width); }

bool UserSettings::CalendarShown() const { return Read(m_settings, kCalendarShown); }
void UserSettings::SetCalendarShown(bool shown) { Write(m_settings, kCalendarShown, shown); }

bool UserSettings::BuildOutputShown() const { return Read(m_settings, kBuildOutputShown); }
void UserSettings::SetBuildOutputShown(bool shown) { Write(m_settings, kBuildOutputShown, shown); }

int UserSettings::BuildOutputHeight() const { return Read(m_settings, kBuildOutputHeight); }
void UserSettings::SetBuildOutputHeight(int height) { Write(m_settings, kBuildOutputHeight, height); }

QString UserSettings::EditorFont() const { return Read(m_settings, kEditorFont); }
void UserSettings::SetEditorFont(const QString& font) { Write(m_settings, kEditorFont, font); }

bool UserSettings::SearchNewestFirst() const { return Read(m_settings, kSearchNewestFirst); }
void UserSettings::SetSearchNewestFirst(bool newestFirst) { Write(m_settings, kSearchNewestFirst, newestFirst); }

int UserSettings::EditorZoom() const { return Read(m_settings, kEditorZoom); }
void UserSettings::SetEditorZoom(int steps) { Write(m_settings, kEditorZoom, steps); }

QByteArray UserSettings::WindowGeometry() const { return Read(m_settings, kWindowGeometry); }
void UserSettings::SetWindowGeometry(const QByteArray& geometry) { Write(m_settings, kWindowGeometry, geometry); }

PublishDestination UserSettings::Destination() const {
  PublishDestination destination;
  destination.kind = KindNamed(Read(m_settings, kPublishKind));
  destination.host = Read(m_settings, kPublishHost);
  destination.port = Read(m_settings, kPublishPort);
  destination.user = Read(m_settings, kPublishUser);
  destination.remoteFolder = Read(m_settings, kPublishRemoteFolder);
  destination.keyFile = Read(m_settings, kPublishKeyFile);
  destination.caFile = Read(m_settings, kPublishCaFile);
  return destination;
}

void UserSettings::SetDestination(const PublishDestination& destination) {
  Write(m_settings, kPublishKind, NameOfKind(destination.kind));
  Write(m_settings, kPublishHost, destination.host);
  Write(m_settings, kPublishPort, destination.port);
  Write(m_settings, kPublishUser, destination.user);
  Write(m_settings, kPublishRemoteFolder, destination.remoteFolder);
  Write(m_settings, kPublishKeyFile, destination.keyFile);
  Write(m_settings, kPublishCaFile, destination.caFile);
}

}  // namespace zemta
