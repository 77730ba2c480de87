#include "runner/generator_builder.h"

#include "platform/io/executable_path.h"
#include "tests/support/stand_in_generator.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// A data.ini of the test's own, beside a pretended executable.
class Builder : public ::testing::Test {
 protected:
  void TearDown() override { platform::SetExecutablePathForTesting(""); }

  void WriteDataIni(const CString& ruby, const CString& script, const CString& conf) {
    m_temp.Write("data.ini", "[Main]\r\nConfPath=" + conf + "\r\nVelkinPath=" + script + "\r\nRubyPath=" + ruby + "\r\n");
    platform::SetExecutablePathForTesting(m_temp.File("zemta"));
  }

  void InitWith(const CString& ruby, const CString& script, const CString& conf) {
    WriteDataIni(ruby, script, conf);
    m_builder.Init();
  }

  testsupport::TempFolder m_temp;
  CGeneratorBuilder m_builder;
};

TEST_F(Builder, CommandLineOfEveryMode) {
  struct Case {
    CString ruby;
    CString script;
    int mode;
    CString text;
    CString line;
  } cases[] = {
      {"C:\\ruby\\bin\\ruby.exe", "D:\\diary\\gen.rb", BuildMonth, "200205",
       "C:\\ruby\\bin\\ruby.exe D:\\diary\\gen.rb D:\\diary\\velkin.conf 200205"},
      {"C:\\ruby\\bin\\ruby.exe", "D:\\diary\\gen.rb", BuildAll, "200205",
       "C:\\ruby\\bin\\ruby.exe D:\\diary\\gen.rb D:\\diary\\velkin.conf all"},
      {"ruby", "D:\\diary\\gen.rb", BuildNormal, "", "ruby D:\\diary\\gen.rb D:\\diary\\velkin.conf"},
      {"ruby", "D:\\diary\\gen.rb", BuildNormal, "ignored", "ruby D:\\diary\\gen.rb D:\\diary\\velkin.conf"},
      {"ruby", "D:\\diary\\gen.rb", BuildMonth, "", "ruby D:\\diary\\gen.rb D:\\diary\\velkin.conf "},
      {"ruby", "D:\\diary\\gen.rb", BuildCustom, "--help", "ruby D:\\diary\\gen.rb --help"},
      {"C:\\Program Files\\ruby\\bin\\ruby.exe", "D:\\my diary\\gen.rb", BuildNormal, "",
       "C:\\Program Files\\ruby\\bin\\ruby.exe D:\\my diary\\gen.rb D:\\diary\\velkin.conf"},
      {"", "", BuildAll, "", "  D:\\diary\\velkin.conf all"},
      // A script path Ruby would read as its own option is made a file name.
      {"ruby", "-e", BuildNormal, "", "ruby ./-e D:\\diary\\velkin.conf"},
      {"ruby", "-x\\gen.rb", BuildCustom, "-v", "ruby ./-x\\gen.rb -v"},
      {"ruby", "gen.rb", 4, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    WriteDataIni(c.ruby, c.script, "D:\\diary\\velkin.conf");
    CGeneratorBuilder builder;
    builder.Init();
    EXPECT_EQ(builder.GetScriptPath(), c.script);
    EXPECT_EQ(builder.GetCommandLine(c.mode, c.text), c.line);
  }
}

TEST_F(Builder, PathsAreCopiedAtInitTheConfigurationPathAskedAtEveryBuild) {
  InitWith("ruby", "D:\\g\\gen.rb", "D:\\g\\velkin.conf");
  m_temp.Write("data.ini", "[Main]\r\nConfPath=E:\\c\r\nVelkinPath=E:\\s\r\nRubyPath=E:\\r\r\n");
  EXPECT_EQ(m_builder.GetCommandLine(BuildNormal, ""), "ruby D:\\g\\gen.rb D:\\g\\velkin.conf");

  ASSERT_NE(m_builder.GetConfig(), nullptr);
  EXPECT_EQ(m_builder.GetConfig(), GeneratorConfigHandle().get());  // the shared model
  m_builder.GetConfig()->SetConfPath("D:\\h\\other.conf");
  EXPECT_EQ(m_builder.SetScriptPath("D:\\h\\gen.rb"), 0);
  EXPECT_EQ(m_builder.GetCommandLine(BuildAll, ""), "ruby D:\\h\\gen.rb D:\\h\\other.conf all");
}

TEST_F(Builder, RefusesWhatCannotStart) {
  EXPECT_EQ(CGeneratorBuilder().Build(BuildNormal, ""), -1);  // before Init
  InitWith("", m_temp.File("gen.rb"), m_temp.File("velkin.conf"));
  EXPECT_EQ(m_builder.Build(BuildNormal, ""), -1);  // no Ruby path
  WriteDataIni(m_temp.File("no such ruby"), m_temp.File("gen.rb"), m_temp.File("velkin.conf"));
  CGeneratorBuilder missing;
  missing.Init();
  EXPECT_EQ(missing.Build(BuildNormal, ""), -1);
  EXPECT_EQ(missing.Build(7, ""), -1);
}

// A stand-in for Ruby that writes its working folder and its arguments, one per
// line in brackets, to a report of its own; the report appears whole (renamed).
class StartedBuild : public Builder {
 protected:
  void SetUp() override {
    m_reports = QString::fromStdString(m_temp.File("reports"));
    ASSERT_TRUE(QDir().mkpath(m_reports));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(m_temp.File("gen dir"))));
    const std::string report = m_temp.File("reports/$pid");
    testsupport::WriteStandIn(StandInRuby(), "record '" + report + ".tmp' \"\\n[\" ] \"\\n\"\n"
                                             "move '" + report + ".tmp' '" + report + ".txt'\n");
    m_script = m_temp.File("gen dir/gen.rb");
    m_conf = m_temp.File("conf dir/velkin.conf");
    m_startFolder = QDir::currentPath();
  }

  void TearDown() override {
    EXPECT_EQ(QDir::currentPath(), m_startFolder);  // Zemta's own folder never moves
    Builder::TearDown();
  }

  // The reports of count started processes, waited for with a bounded poll.
  std::vector<std::string> Reports(int count) {
    QDir dir(m_reports);
    for (int i = 0; i < 400 && dir.entryList({"*.txt"}, QDir::Files).size() < count; ++i) QTest::qWait(25);
    std::vector<std::string> reports;
    for (const QString& name : dir.entryList({"*.txt"}, QDir::Files)) {
      reports.push_back(m_temp.Read("reports/" + name.toStdString()));
      QFile::remove(dir.filePath(name));
    }
    return reports;
  }

  std::string StandInRuby() const { return m_temp.File(std::string("stand-in ruby") + testsupport::kProgramSuffix); }

  static std::string Folder(const CString& path) {
    return QDir::toNativeSeparators(QFileInfo(QString::fromStdString(path)).canonicalFilePath()).toStdString();
  }

  QString m_reports;
  QString m_startFolder;
  CString m_script;
  CString m_conf;
};

TEST_F(StartedBuild, EveryModeDeliversItsWordsWholeInTheScriptsFolder) {
  InitWith(StandInRuby(), m_script, m_conf);
  const std::string folder = Folder(m_temp.File("gen dir")) + "\n";
  struct Case {
    int mode;
    CString text;
    std::string words;
  } cases[] = {
      {BuildNormal, "ignored", "[" + m_script + "]\n[" + m_conf + "]\n"},
      {BuildMonth, "200205", "[" + m_script + "]\n[" + m_conf + "]\n[200205]\n"},
      {BuildMonth, "", "[" + m_script + "]\n[" + m_conf + "]\n"},
      {BuildMonth, "2002 05 -x", "[" + m_script + "]\n[" + m_conf + "]\n[2002 05 -x]\n"},  // adds no argument
      {BuildAll, "200205", "[" + m_script + "]\n[" + m_conf + "]\n[all]\n"},
      {BuildCustom, " --help  -v\t", "[" + m_script + "]\n[--help]\n[-v]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    ASSERT_EQ(m_builder.Build(c.mode, c.text), 0);
    const std::vector<std::string> reports = Reports(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], folder + c.words);
  }
}

TEST_F(StartedBuild, ScriptWithoutAReachableFolderStartsInTheCurrentFolder) {
  const std::string current = Folder(QDir::currentPath().toStdString()) + "\n";
  const std::pair<CString, std::string> scripts[] = {
      {"gen.rb", "gen.rb"}, {m_temp.File("missing dir/gen.rb"), m_temp.File("missing dir/gen.rb")}, {"-e", "./-e"}};
  for (const auto& [script, word] : scripts) {
    SCOPED_TRACE(script);
    WriteDataIni(StandInRuby(), script, m_conf);
    CGeneratorBuilder builder;
    builder.Init();
    ASSERT_EQ(builder.Build(BuildAll, ""), 0);
    const std::vector<std::string> reports = Reports(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], current + "[" + word + "]\n[" + m_conf + "]\n[all]\n");
  }
}

TEST_F(StartedBuild, SecondBuildStartsASecondProcess) {
  InitWith(StandInRuby(), m_script, m_conf);
  ASSERT_EQ(m_builder.Build(BuildMonth, "200205"), 0);
  ASSERT_EQ(m_builder.Build(BuildMonth, "200206"), 0);
  std::vector<std::string> reports = Reports(2);
  ASSERT_EQ(reports.size(), 2u);
  std::sort(reports.begin(), reports.end());
  const std::string head = Folder(m_temp.File("gen dir")) + "\n[" + m_script + "]\n[" + m_conf + "]\n";
  EXPECT_EQ(reports[0], head + "[200205]\n");
  EXPECT_EQ(reports[1], head + "[200206]\n");
}

// The frame calls Init again after the settings dialog's OK.
TEST_F(StartedBuild, ASecondInitTakesTheNewPathsAndKeepsTheConnectionThroughWhichARunIsStopped) {
  InitWith(StandInRuby(), m_script, m_conf);
  std::vector<platform::ProcessEvent> events;
  const platform::Connection connection =
      m_builder.ConnectProcessEvents([&events](const platform::ProcessEvent& event) { events.push_back(event); });
  CGeneratorConfig* config = m_builder.GetConfig();
  const std::string sleepingRuby = m_temp.File(std::string("sleeping ruby") + testsupport::kProgramSuffix);
  testsupport::WriteStandIn(sleepingRuby, "sleep 30\n");
  const CString otherScript = m_temp.File("other.rb");
  WriteDataIni(sleepingRuby, otherScript, m_conf);
  m_builder.Init();
  EXPECT_EQ(m_builder.GetConfig(), config);
  EXPECT_EQ(m_builder.GetScriptPath(), otherScript);
  EXPECT_EQ(m_builder.GetCommandLine(BuildAll, ""), sleepingRuby + " " + otherScript + " " + m_conf + " all");

  ASSERT_EQ(m_builder.Build(BuildAll, ""), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !events.empty(); }, 5000));
  ASSERT_EQ(events[0].kind, platform::ProcessEvent::Started);
  EXPECT_TRUE(m_builder.Stop(events[0].id));
  ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() == 2; }, 5000));
  EXPECT_EQ(events[1].kind, platform::ProcessEvent::Finished);
  EXPECT_TRUE(events[1].stopped);
  EXPECT_TRUE(Reports(0).empty());  // the sleeping stand-in ran, not the reporting one
}

}  // namespace
