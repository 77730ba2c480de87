#include "runner/ruby_runner.h"

#include "platform/io/executable_path.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(RubyRunner, TakesTheRubyPathFromDataIniAtInit) {
  testsupport::TempFolder temp;
  temp.Write("data.ini", "[Main]\r\nRubyPath=C:\\Program Files\\ruby\\bin\\ruby.exe\r\n");
  platform::SetExecutablePathForTesting(temp.File("zemta"));
  CRubyRunner runner;
  runner.Init();
  temp.Write("data.ini", "[Main]\r\nRubyPath=later\r\n");
  EXPECT_EQ(runner.GetRubyPath(), "C:\\Program Files\\ruby\\bin\\ruby.exe");

  CCommandTail tail;
  tail.AddWord("D:\\my diary\\gen.rb");
  tail.AddWords("--month  200205");
  EXPECT_EQ(runner.GetCommandLine(tail), "C:\\Program Files\\ruby\\bin\\ruby.exe D:\\my diary\\gen.rb --month  200205");
  EXPECT_EQ(runner.SetRubyPath("ruby"), 0);
  EXPECT_EQ(runner.GetCommandLine(tail), "ruby D:\\my diary\\gen.rb --month  200205");
  EXPECT_EQ(runner.SetRubyPath(""), 0);
  EXPECT_EQ(runner.Run(tail, ""), -1);  // nothing to start
  platform::SetExecutablePathForTesting("");
}

TEST(CommandTail, WordsStayWholeFreeTextSplitsAtBlanks) {
  CCommandTail tail;
  tail.AddWord("C:\\my diary\\gen.rb");
  tail.AddWord("");
  tail.AddWords("  -a\tb  ");
  tail.AddWord("\x83\x5c x");  // a trail byte is no blank
  EXPECT_EQ(tail.GetText(), "C:\\my diary\\gen.rb    -a\tb   \x83\x5c x");
  EXPECT_EQ(tail.GetWords(), (std::vector<CString>{"C:\\my diary\\gen.rb", "-a", "b", "\x83\x5c x"}));
  EXPECT_EQ(CCommandTail().GetText(), "");
  EXPECT_TRUE(CCommandTail().GetWords().empty());
}

}  // namespace
