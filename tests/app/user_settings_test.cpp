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
