// Every test program runs with a QApplication on the offscreen platform, so
// window tests and file tests share one entry point.
#include "wording/window_layer_texts.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("QT_QPA_PLATFORMTHEME");
  // Per-user places (settings, the trash) live in a home of the test's own,
  // removed when the test ends, never in the home of whoever runs the tests.
  // A test program that a test starts shares that test's home.
  QTemporaryDir ownHome;
  const QString home = qEnvironmentVariable("ZEMTA_TEST_HOME", ownHome.path());
  qputenv("HOME", home.toLocal8Bit());
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  // The window layer speaks in the application's words, as in the program.
  platform::ui::SetUiTexts(zemta::WindowLayerTexts());
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home + "/settings");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
