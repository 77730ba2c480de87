#include "platform/io/process.h"

#include "platform/io/executable_path.h"
#include "platform/io/native_path.h"
#include "tests/support/stand_in_generator.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using platform::ProcessEvent;
using platform::ProcessRequest;
using platform::StartFailure;
using platform::StartProcess;

// A program every system has on its search path.
#ifdef _WIN32
constexpr char kOnTheSearchPath[] = "cmd";
#else
constexpr char kOnTheSearchPath[] = "sh";
#endif

class ProcessTest : public testing::Test {
 protected:
  // Starts the request; its events are noted in m_events.
  long long Start(const ProcessRequest& request) {
    return StartProcess(request, [this](const ProcessEvent& event) { m_events.push_back(event); });
  }

  static ProcessRequest Shell(const std::string& script, std::vector<CString> more = {}) {
    ProcessRequest request{testsupport::StandInProgram(), {"-c", script}, ""};
    request.arguments.insert(request.arguments.end(), more.begin(), more.end());
    return request;
  }

  // Waits until the start with this id has finished; its Finished event.
  ProcessEvent WaitFinished(long long id) {
    const auto finished = [&] {
      for (const ProcessEvent& event : m_events) {
        if (event.id == id && event.kind == ProcessEvent::Finished) return true;
      }
      return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(finished, 20000)) << id;
    for (const ProcessEvent& event : m_events) {
      if (event.id == id && event.kind == ProcessEvent::Finished) return event;
    }
    return {};
  }

  std::vector<ProcessEvent::Kind> KindsOf(long long id) const {
    std::vector<ProcessEvent::Kind> kinds;
    for (const ProcessEvent& event : m_events) {
      if (event.id == id) kinds.push_back(event.kind);
    }
    return kinds;
  }

  std::vector<ProcessEvent> m_events;
  testsupport::TempFolder m_folder;
};

TEST_F(ProcessTest, StartReturnsAtOnceAndReportsStartAndExitCode) {
  const long long id = Start(Shell("sleep 1; touch '$1'; exit 3", {m_folder.File("done")}));
  ASSERT_GT(id, 0);
  // Nothing is delivered inside the call, and the child is still running.
  EXPECT_TRUE(m_events.empty());
  EXPECT_FALSE(m_folder.Exists("done"));
  const ProcessEvent finished = WaitFinished(id);
  EXPECT_EQ(finished.exitCode, 3);
  EXPECT_FALSE(finished.crashed);
  EXPECT_TRUE(m_folder.Exists("done"));
  EXPECT_EQ(KindsOf(id), (std::vector<ProcessEvent::Kind>{ProcessEvent::Started, ProcessEvent::Finished}));
}

TEST_F(ProcessTest, ArgumentsStayWholeWordsAndTheChildStartsInItsFolder) {
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(m_folder.File("work dir"))));
  ProcessRequest request = Shell("record out \"\\n\" '' \"\\n\"",
                                 {"C:\\Program Files\\ruby.exe", "a  b", "\x93\xFA\x8B\x4C", ""});
  request.workingFolder = m_folder.File("work dir");
  const QString before = QDir::currentPath();
  const long long id = Start(request);
  ASSERT_GT(id, 0);
  EXPECT_EQ(WaitFinished(id).exitCode, 0);
  EXPECT_EQ(QDir::currentPath(), before);
  const std::string folder =
      QDir::toNativeSeparators(QDir(QString::fromStdString(m_folder.File("work dir"))).canonicalPath()).toStdString();
  EXPECT_EQ(m_folder.Read("work dir/out"),
            folder + "\nC:\\Program Files\\ruby.exe\na  b\n\xE6\x97\xA5\xE8\xA8\x98\n\n");
}

TEST_F(ProcessTest, SeveralRunAtOnceEachWithItsOwnEvents) {
  std::vector<long long> ids;
  for (int i = 0; i < 3; ++i) {
    ids.push_back(Start(Shell("sleep 0.3; exit " + std::to_string(i))));
    ASSERT_GT(ids.back(), 0);
  }
  EXPECT_NE(ids[0], ids[1]);
  EXPECT_NE(ids[1], ids[2]);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(WaitFinished(ids[i]).exitCode, i);
}

TEST_F(ProcessTest, ACrashIsReported) {
  const long long id = Start(Shell("crash"));
  ASSERT_GT(id, 0);
  EXPECT_TRUE(WaitFinished(id).crashed);
}

TEST_F(ProcessTest, FailedStartsAnswerMinusOne) {
  ProcessRequest missingFolder = Shell("exit 0");
  missingFolder.workingFolder = m_folder.File("missing");
  m_folder.Write("plain.txt", "not a program\n");
  const std::vector<std::pair<ProcessRequest, StartFailure>> cases = {
      {{"", {"x"}, ""}, StartFailure::NoProgram},
      {{m_folder.File("no-such-program"), {}, ""}, StartFailure::ProgramNotFound},
      {{"no-such-program-on-the-path", {}, ""}, StartFailure::ProgramNotFound},
      {{m_folder.Path(), {}, ""}, StartFailure::ProgramNotFound},
      {{m_folder.File("plain.txt"), {}, ""}, StartFailure::NotExecutable},
      {missingFolder, StartFailure::Other},
  };
  for (const auto& [request, failure] : cases) {
    m_events.clear();
    EXPECT_EQ(Start(request), -1) << request.program;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_events.empty(); }, 5000)) << request.program;
    EXPECT_EQ(m_events[0].kind, ProcessEvent::FailedToStart);
    EXPECT_EQ(m_events[0].failure, failure) << request.program;
  }
}

TEST_F(ProcessTest, StopEndsARunAtOnceOrKillsOneThatIgnoresTheRequest) {
  const struct {
    const char* script;
    int atLeastMs;
    int belowMs;
  } cases[] = {
#ifdef _WIN32
      // Windows asks a program to end through its windows: one without any is killed.
      {"touch '$1'; sleep 30", 2900, 10000},
#else
      {"touch '$1'; sleep 30", 0, 2500},
#endif
      {"ignore-stop; touch '$1'; sleep 30", 2900, 10000},
  };
  for (const auto& c : cases) {
    QFile::remove(QString::fromStdString(m_folder.File("ready")));
    const long long id = Start(Shell(c.script, {m_folder.File("ready")}));
    ASSERT_GT(id, 0);
    // Asked before the script runs, even the second one would end at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_folder.Exists("ready"); }, 5000));
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(platform::StopProcess(id)) << c.script;
    const ProcessEvent finished = WaitFinished(id);
    EXPECT_TRUE(finished.stopped) << c.script;
    EXPECT_GE(timer.elapsed(), c.atLeastMs) << c.script;
    EXPECT_LT(timer.elapsed(), c.belowMs) << c.script;
    EXPECT_FALSE(platform::StopProcess(id)) << "an ended run: " << c.script;
  }
  EXPECT_FALSE(platform::StopProcess(-1));
  const long long unstopped = Start(Shell("exit 0"));
  EXPECT_FALSE(WaitFinished(unstopped).stopped);
}

TEST_F(ProcessTest, BothStreamsGoToTheOutputFileAfterItsHeaderInTheOrderTheyCame) {
  ProcessRequest request = Shell("out \"out 1\\n\"; err \"err 1\\n\"; out \"out 2\\n\"; err \"err 2\"; exit 1");
  request.outputFile = m_folder.File("run.log");
  request.outputHeader = "header\n";
  const long long id = Start(request);
  ASSERT_GT(id, 0);
  EXPECT_EQ(WaitFinished(id).exitCode, 1);
  EXPECT_EQ(m_folder.Read("run.log"), "header\nout 1\nerr 1\nout 2\nerr 2");
}

TEST_F(ProcessTest, AnOutputFileThatCannotBeWrittenStartsNothing) {
  ProcessRequest request = Shell("touch '$1'", {m_folder.File("ran")});
  request.outputFile = m_folder.File("no folder/run.log");
  EXPECT_EQ(Start(request), -1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !m_events.empty(); }, 5000));
  EXPECT_EQ(m_events[0].kind, ProcessEvent::FailedToStart);
  EXPECT_EQ(m_events[0].failure, StartFailure::OutputNotWritable);
  QTest::qWait(100);
  EXPECT_FALSE(m_folder.Exists("ran"));
}

TEST_F(ProcessTest, CheckProgramTellsWhatStandsAtThePath) {
  m_folder.Write("plain.txt", "not a program\n");
  const std::string tool = m_folder.File(std::string("tool") + testsupport::kProgramSuffix);
  testsupport::WriteStandIn(tool, "");
  const std::vector<std::pair<CString, platform::ProgramFault>> cases = {
      {tool, platform::ProgramFault::None},
      {kOnTheSearchPath, platform::ProgramFault::None},
      {"no-such-program-on-the-path", platform::ProgramFault::NotFound},
      {m_folder.File("missing"), platform::ProgramFault::NotFound},
      {m_folder.Path(), platform::ProgramFault::IsFolder},
      {m_folder.File("plain.txt"), platform::ProgramFault::NotExecutable},
  };
  for (const auto& [program, fault] : cases) EXPECT_EQ(platform::CheckProgram(program), fault) << program;
}

// Run only by the next test, in a program of its own that quits at once.
TEST(ProcessHelper, DISABLED_StartAndQuit) {
  const char* marker = std::getenv("ZEMTA_TEST_MARKER");
  ASSERT_NE(marker, nullptr);
  const std::string script = "sleep 1; append '$1' \"alive\\n\"";
  ASSERT_GT(StartProcess({testsupport::StandInProgram(), {"-c", script, marker}, ""}, nullptr), 0);
}

TEST_F(ProcessTest, AChildRunsOnAfterTheProgramQuits) {
  QProcess helper;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("ZEMTA_TEST_MARKER"), QString::fromStdString(m_folder.File("alive")));
  helper.setProcessEnvironment(environment);
  helper.setStandardOutputFile(QProcess::nullDevice());
  helper.setStandardErrorFile(QProcess::nullDevice());
  helper.start(QString::fromStdString(platform::ExecutablePath()),
               {QStringLiteral("--gtest_also_run_disabled_tests"),
                QStringLiteral("--gtest_filter=ProcessHelper.DISABLED_StartAndQuit")});
  ASSERT_TRUE(helper.waitForFinished(20000));
  ASSERT_EQ(helper.exitCode(), 0);
  EXPECT_FALSE(m_folder.Exists("alive"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return m_folder.Exists("alive"); }, 20000));
  EXPECT_EQ(m_folder.Read("alive"), "alive\n");
}

}  // namespace
