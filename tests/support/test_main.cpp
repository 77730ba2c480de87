// Every test program runs with a QApplication on the offscreen platform, so
// window tests and file tests share one entry point.
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  unsetenv("QT_QPA_PLATFORMTHEME");
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  // Per-user settings never reach the real home of whoever runs the tests.
  QTemporaryDir settingsHome;
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsHome.path());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
