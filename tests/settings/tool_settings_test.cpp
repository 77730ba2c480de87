#include "settings/tool_settings.h"

#include "platform/io/file_io.h"
#include "tests/settings/settings_workspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using settingstest::SettingsWorkspace;

TEST(ToolSettings, MissingFileReadsEmptyAndStaysMissing) {
  SettingsWorkspace workspace;
  ToolSettingsHandle settings;
  EXPECT_EQ(settings->GetConfPath(), "");
  EXPECT_EQ(settings->GetScriptPath(), "");
  EXPECT_EQ(settings->GetRubyPath(), "");
  EXPECT_FALSE(workspace.folder.Exists("data.ini"));
}

TEST(ToolSettings, SettersWriteTheirKeysOfMain) {
  SettingsWorkspace workspace;
  ToolSettingsHandle settings;
  EXPECT_EQ(settings->SetConfPath("C:\\diary\\velkin.conf"), 0);
  EXPECT_EQ(workspace.folder.Read("data.ini"), "[Main]\r\nConfPath=C:\\diary\\velkin.conf\r\n");
  EXPECT_EQ(settings->SetRubyPath("C:\\ruby\\bin\\ruby.exe"), 0);
  EXPECT_EQ(settings->SetScriptPath("C:\\diary\\velkin.rb"), 0);
  EXPECT_EQ(settings->SetConfPath(""), 0);
  EXPECT_EQ(settings->SetConfPath("D:\\velkin.conf"), 0);
  EXPECT_EQ(workspace.folder.Read("data.ini"),
            "[Main]\r\nConfPath=D:\\velkin.conf\r\nRubyPath=C:\\ruby\\bin\\ruby.exe\r\n"
            "VelkinPath=C:\\diary\\velkin.rb\r\n");
  EXPECT_EQ(settings->GetConfPath(), "D:\\velkin.conf");
  EXPECT_EQ(settings->GetScriptPath(), "C:\\diary\\velkin.rb");
  EXPECT_EQ(settings->GetRubyPath(), "C:\\ruby\\bin\\ruby.exe");
  EXPECT_EQ(settings->SetRubyPath(""), 0);
  EXPECT_EQ(settings->GetRubyPath(), "");
}

TEST(ToolSettings, EveryGetterReadsTheFileAnew) {
  SettingsWorkspace workspace;
  ToolSettingsHandle settings;
  workspace.folder.Write("data.ini", "[Other]\r\nConfPath=no\r\n[Main]\r\nConfPath=first\r\nRubyPath=" +
                                         std::string(300, 'r') + "\r\n");
  EXPECT_EQ(settings->GetConfPath(), "first");
  EXPECT_EQ(settings->GetRubyPath(), std::string(259, 'r'));
  workspace.folder.Write("data.ini", "[Main]\r\nConfPath=second\r\n");
  EXPECT_EQ(settings->GetConfPath(), "second");
}

TEST(ToolSettings, AFailedWriteAnswersMinusOneAndKeepsTheFile) {
  SettingsWorkspace workspace;
  ToolSettingsHandle settings;
  std::filesystem::create_directory(workspace.folder.File("data.ini"));
  EXPECT_EQ(settings->SetConfPath("x"), -1);
  std::filesystem::remove(workspace.folder.File("data.ini"));

  workspace.folder.Write("data.ini", "[Main]\r\nConfPath=old\r\n");
  platform::InjectIoFault(platform::IoFault::Replace);
  EXPECT_EQ(settings->SetScriptPath("x"), -1);
  EXPECT_EQ(workspace.folder.Read("data.ini"), "[Main]\r\nConfPath=old\r\n");
  EXPECT_EQ(settings->GetScriptPath(), "");
}

TEST(ToolSettings, TheLastReleaseDeletesTheSharedInstance) {
  // The instance keeps the "data.ini" path it was built with, so a fresh one
  // shows by reading the file of the folder that is current when it is built.
  SettingsWorkspace first;
  first.folder.Write("data.ini", "[Main]\r\nConfPath=first\r\n");
  CToolSettings* settings = AcquireToolSettings();
  EXPECT_EQ(AcquireToolSettings(), settings);

  SettingsWorkspace second;
  second.folder.Write("data.ini", "[Main]\r\nConfPath=second\r\n");
  ReleaseToolSettings();
  EXPECT_EQ(settings->GetConfPath(), "first");
  ReleaseToolSettings();

  ToolSettingsHandle fresh;
  EXPECT_EQ(fresh->GetConfPath(), "second");
}

}  // namespace
