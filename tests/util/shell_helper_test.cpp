#include "util/shell_helper.h"

#include "tests/support/scripted_prompts.h"
#include "tests/support/temp_folder.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

using Kind = testsupport::ScriptedPrompts::Kind;

// The file on disk of a link's name: the shell's shortcut file on Windows.
std::string LinkFileOf(const std::string& name) {
#ifdef _WIN32
  return name + ".lnk";
#else
  return name;
#endif
}

TEST(ShellHelperTest, TheFolderBrowserGivesTheChosenFolderOrNothing) {
  testsupport::ScriptedPrompts prompts;
  prompts.QueueFolder(QStringLiteral("/home/user/日記/log"));
  prompts.QueueFolder(std::nullopt);
  QWidget owner;
  CShellHelper shell;
#ifdef _WIN32
  EXPECT_EQ(shell.BrowseForFolder(platform::HandleOf(&owner)), "\\home\\user\\\x93\xFA\x8B\x4C\\log");
#else
  EXPECT_EQ(shell.BrowseForFolder(platform::HandleOf(&owner)), "/home/user/\x93\xFA\x8B\x4C/log");
#endif
  EXPECT_EQ(shell.BrowseForFolder(platform::HandleOf(&owner)), "");
  const auto asked = prompts.QuestionsOf(Kind::Folder);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].text, QStringLiteral("フォルダの参照"));
  EXPECT_EQ(asked[0].widget, &owner);
}

TEST(ShellHelperTest, ALinkLeadsToItsTargetAndAnythingElseToNothing) {
  testsupport::TempFolder folder;
  folder.Write("target.txt", "x");
  CShellHelper shell;
  ASSERT_EQ(shell.CreateShortcut(folder.File("link"), folder.File("target.txt"), "d", "", "", "", 0, 1), kShellOk);
  EXPECT_EQ(shell.GetShortcutTarget(folder.File("link")), folder.File("target.txt"));
  EXPECT_EQ(shell.GetShortcutTarget(folder.File("target.txt")), "");
  EXPECT_EQ(shell.GetShortcutTarget(folder.File("missing")), "");
  // A second link over the first replaces it; a plain file where the link
  // would go is never overwritten.
  ASSERT_EQ(shell.CreateShortcut(folder.File("link"), folder.Path(), "", "", "", "", 0, 1), kShellOk);
  folder.Write(LinkFileOf("plain"), "x");
  EXPECT_LT(shell.CreateShortcut(folder.File("plain"), folder.Path(), "", "", "", "", 0, 1), 0);
  EXPECT_EQ(folder.Read(LinkFileOf("plain")), "x");
  // Arguments have no place in a link.
  EXPECT_LT(shell.CreateShortcut(folder.File("args"), folder.File("target.txt"), "", "-v", "", "", 0, 1), 0);
  EXPECT_FALSE(folder.Exists(LinkFileOf("args")));
}

TEST(ShellHelperTest, ResolvingFillsTheBufferUpToItsSizeAndTheFindData) {
  testsupport::TempFolder folder;
  CShellHelper shell;
  ASSERT_EQ(shell.CreateShortcut(folder.File("link"), folder.Path() + "sub", "", "", "", "", 0, 1), kShellOk);
  // The fill holds no zero byte, so reading the buffer as a string below relies on ResolveShortcut
  // writing the terminator: 8 bytes hold 7 characters and the zero.
  char buffer[8] = {'?', '?', '?', '?', '?', '?', '?', '?'};
  ShortcutFindData found;
  EXPECT_EQ(shell.ResolveShortcut(folder.File("link"), buffer, 8, &found), kShellOk);
  EXPECT_EQ(CString(buffer), (folder.Path() + "sub").substr(0, 7));
  EXPECT_EQ(found.fileName, "sub");
  // Nothing was created at "sub", so a link with a missing target still resolves, but is not
  // reported as a folder.
  EXPECT_FALSE(found.isFolder);
  EXPECT_LT(shell.ResolveShortcut(folder.File("none"), buffer, 8, &found), 0);
}

TEST(ShellHelperTest, SpecialFoldersWithoutACounterpartAreEmpty) {
  CShellHelper shell;
  EXPECT_FALSE(shell.GetSpecialFolderPath(0x0028).empty());  // the user's home folder
  EXPECT_EQ(shell.GetSpecialFolderPath(0x0024), "");         // the Windows folder has none
}

}  // namespace
