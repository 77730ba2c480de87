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

template <class T>
T Read(const QSettings& settings, const Setting<T>& setting) {
  return settings.value(QLatin1String(setting.key), QVariant::fromValue(setting.fallback)).template value<T>();
}

template <class T>
void Write(QSettings& settings, const Setting<T>& setting, const T& value) {
  settings.setValue(QLatin1String(setting.key), QVariant::fromValue(value));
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

}  // namespace zemta
