#include "runner/ruby_runner.h"

#include "platform/io/executable_path.h"
#include "tests/support/stand_in_generator.h"
#include "tests/support/temp_folder.h"

#include <QFile>

#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::ProcessEvent;

// The stand-in program stands in for Ruby: the tail is "-c" and its script.
zemta::CommandTail ShellScript(const CString& script) {
  zemta::CommandTail tail;
  tail.AddWord("-c");
  tail.AddWord(script);
  return tail;
}

std::unique_ptr<CRubyRunner> ShellRunner() {
  auto runner = std::make_unique<CRubyRunner>();
  runner->SetRubyPath(testsupport::StandInProgram());
  return runner;
}

TEST(RubyRunner, TakesTheRubyPathFromDataIniAtInit) {
  testsupport::TempFolder temp;
  temp.Write("data.ini", "[Main]\r\nRubyPath=C:\\Program Files\\ruby\\bin\\ruby.exe\r\n");
  platform::SetExecutablePathForTesting(temp.File("zemta"));
  CRubyRunner runner;
  runner.Init();
  temp.Write("data.ini", "[Main]\r\nRubyPath=later\r\n");
  EXPECT_EQ(runner.GetRubyPath(), "C:\\Program Files\\ruby\\bin\\ruby.exe");

  zemta::CommandTail tail;
  tail.AddWord("D:\\my diary\\gen.rb");
  tail.AddWords("--month  200205");
  EXPECT_EQ(runner.GetCommandLine(tail), "C:\\Program Files\\ruby\\bin\\ruby.exe D:\\my diary\\gen.rb --month  200205");
  EXPECT_EQ(runner.SetRubyPath("ruby"), 0);
  EXPECT_EQ(runner.GetCommandLine(tail), "ruby D:\\my diary\\gen.rb --month  200205");
  EXPECT_EQ(runner.SetRubyPath(""), 0);
  EXPECT_EQ(runner.Run(tail, ""), -1);  // nothing to start
  platform::SetExecutablePathForTesting("");
}

// Two runners, as two windows hold them: a run's news reach only its own runner's receivers.
TEST(RubyRunner, ARunsEventsReachTheReceiversOfTheRunnerThatStartedIt) {
  const auto starter = ShellRunner();
  const auto other = ShellRunner();
  std::vector<ProcessEvent> started;
  std::vector<ProcessEvent> elsewhere;
  const platform::Connection a = starter->ConnectProcessEvents([&](const ProcessEvent& e) { started.push_back(e); });
  const platform::Connection b = other->ConnectProcessEvents([&](const ProcessEvent& e) { elsewhere.push_back(e); });
  ASSERT_EQ(starter->Run(ShellScript("exit 4"), ""), 0);
  EXPECT_TRUE(started.empty());  // never inside the call
  ASSERT_TRUE(QTest::qWaitFor([&] { return started.size() == 2; }, 20000));
  EXPECT_EQ(started[0].kind, ProcessEvent::Started);
  EXPECT_EQ(started[1].kind, ProcessEvent::Finished);
  EXPECT_EQ(started[1].exitCode, 4);
  EXPECT_EQ(started[0].id, started[1].id);
  EXPECT_TRUE(elsewhere.empty());
}

// A window closed while its generator runs: the run goes on, its news go nowhere.
TEST(RubyRunner, NoEventsReachAReceiverAfterItsConnectionOrItsRunnerEnded) {
  for (const bool runnerEnds : {false, true}) {
    SCOPED_TRACE(runnerEnds ? "runner ended" : "connection ended");
    auto runner = ShellRunner();
    std::vector<ProcessEvent> late;
    platform::Connection connection = runner->ConnectProcessEvents([&](const ProcessEvent& e) { late.push_back(e); });
    // A longer run of a runner that lives on shows when the first run's end has come and gone.
    const auto witness = ShellRunner();
    bool witnessEnded = false;
    const platform::Connection watched = witness->ConnectProcessEvents(
        [&](const ProcessEvent& e) { witnessEnded = witnessEnded || e.kind == ProcessEvent::Finished; });
    ASSERT_EQ(runner->Run(ShellScript("sleep 0.1"), ""), 0);
    ASSERT_EQ(witness->Run(ShellScript("sleep 0.5"), ""), 0);
    if (runnerEnds)
      runner.reset();
    else
      connection.Disconnect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return witnessEnded; }, 20000));
    EXPECT_TRUE(late.empty());
  }
}

TEST(CommandTail, WordsStayWholeFreeTextSplitsAtBlanks) {
  zemta::CommandTail tail;
  tail.AddWord("C:\\my diary\\gen.rb");
  tail.AddWord("");
  tail.AddWords("  -a\tb  ");
  tail.AddWord("\x83\x5c x");  // a trail byte is no blank
  EXPECT_EQ(tail.GetText(), "C:\\my diary\\gen.rb    -a\tb   \x83\x5c x");
  EXPECT_EQ(tail.GetWords(), (std::vector<CString>{"C:\\my diary\\gen.rb", "-a", "b", "\x83\x5c x"}));
  EXPECT_EQ(zemta::CommandTail().GetText(), "");
  EXPECT_TRUE(zemta::CommandTail().GetWords().empty());
}

TEST(RubyRunner, EachRunWritesItsHeaderAndOutputToANewLogAndTheLastTwentyStay) {
  const auto runner = ShellRunner();
  runner->SetLogHeader([](const zemta::BuildRun& run) { return "words " + std::to_string(run.words.size()) + "\n"; });
  int finished = 0;
  const platform::Connection connection = runner->ConnectProcessEvents([&](const ProcessEvent& event) {
    if (event.kind == ProcessEvent::Finished) ++finished;
  });
  std::vector<zemta::BuildRun> runs;
  for (int i = 0; i < 22; ++i) {
    const CString script = "out \"run " + std::to_string(i) + "\\n\"";
    ASSERT_EQ(runner->Run(ShellScript(script), "/"), 0);
    ASSERT_TRUE(runner->GetLastRun().has_value());
    runs.push_back(*runner->GetLastRun());
    EXPECT_EQ(runs.back().words, (std::vector<CString>{testsupport::StandInProgram(), "-c", script}));
    EXPECT_EQ(runs.back().folder, "/");
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished == 22; }, 20000));
  const std::vector<std::string> kept = testsupport::BuildLogs();
  ASSERT_EQ(kept.size(), 20u);
  EXPECT_EQ(kept.front(), runs[2].logPath);
  EXPECT_EQ(kept.back(), runs[21].logPath);
  QFile last(QString::fromStdString(kept.back()));
  ASSERT_TRUE(last.open(QIODevice::ReadOnly));
  EXPECT_EQ(last.readAll().toStdString(), "words 3\nrun 21\n");
}

}  // namespace
