#include "settings/ini_file.h"

#include "platform/io/file_io.h"
#include "tests/settings/settings_workspace.h"

#include <gtest/gtest.h>

namespace {

using settingstest::SettingsWorkspace;

TEST(IniFile, LivesBesideTheExecutable) {
  SettingsWorkspace workspace;
  EXPECT_EQ(CIniFile().GetIniPath(), workspace.folder.File("data.ini"));
#ifndef _WIN32
  // Windows asks the folder whether it can be written: a missing one sends the
  // file to the per-user folder (SettingsFileTest).
  platform::SetExecutablePathForTesting("C:\\Program Files\\Zemta\\zemta.exe");
  EXPECT_EQ(CIniFile().GetIniPath(), "C:\\Program Files\\Zemta\\data.ini");
#endif
}

TEST(IniFile, SetIniPathMovesToAnotherFileWithoutTouchingEither) {
  SettingsWorkspace workspace;
  workspace.folder.Write("other.ini", "[S]\r\nk=v\r\n");
  CIniFile ini;
  ini.SetIniPath(workspace.folder.File("other.ini"));
  EXPECT_EQ(ini.GetIniPath(), workspace.folder.File("other.ini"));
  EXPECT_FALSE(workspace.folder.Exists("data.ini"));
  EXPECT_EQ(ini.ReadValue("S", "k"), "v");
  EXPECT_EQ(workspace.folder.Read("other.ini"), "[S]\r\nk=v\r\n");
}

TEST(IniFile, WriteValueJoinsLinesAndReportsFailure) {
  SettingsWorkspace workspace;
  CIniFile ini;
  EXPECT_EQ(ini.WriteValue("Main", "ConfPath", "C:\\a\r\nb\rc\nd"), 0);
  EXPECT_EQ(workspace.folder.Read("data.ini"), "[Main]\r\nConfPath=C:\\abcd\r\n");
  EXPECT_EQ(ini.ReadValue("Main", "ConfPath"), "C:\\abcd");

  platform::InjectIoFault(platform::IoFault::Write);
  EXPECT_EQ(ini.WriteValue("Main", "ConfPath", "new"), -1);
  EXPECT_EQ(workspace.folder.Read("data.ini"), "[Main]\r\nConfPath=C:\\abcd\r\n");

  ini.SetIniPath(workspace.folder.File("missing/data.ini"));
  EXPECT_EQ(ini.WriteValue("Main", "ConfPath", "x"), -1);
}

}  // namespace
