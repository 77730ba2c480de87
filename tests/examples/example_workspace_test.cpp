// The example workspace that the run command places: its bytes, its stand-in
// generator under the real Ruby, and the placement script.
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const QString kExamples = QStringLiteral(ZEMTA_SOURCE_DIR "/examples");

std::string ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void CopyTree(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  QDir().mkpath(to);
  while (it.hasNext()) {
    const QString source = it.next();
    const QString target = to + "/" + QDir(from).relativeFilePath(source);
    if (it.fileInfo().isDir()) {
      QDir().mkpath(target);
    } else {
      ASSERT_TRUE(QFile::copy(source, target)) << target.toStdString();
    }
  }
}

struct RunResult {
  int exitCode = -1;
  std::string output;
};

RunResult RunProgram(const QString& program, const QStringList& arguments, const QString& folder) {
  QProcess process;
  process.setWorkingDirectory(folder);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  RunResult result;
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return result;
  result.exitCode = process.exitCode();
  result.output = process.readAll().toStdString();
  return result;
}

// The lines of an entry as the editor shows them (the CR of CR CR LF dropped).
std::vector<std::string> EntryLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : bytes) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  return lines;
}

// A copy of the example workspace in its own folder, run from another folder so
// that relative folders must be taken from the script's folder.
class ExampleWorkspace : public ::testing::Test {
 protected:
  void SetUp() override {
    m_ruby = QStandardPaths::findExecutable("ruby");
#ifdef _WIN32
    if (m_ruby.isEmpty()) GTEST_SKIP() << "no Ruby for Windows here, which the example's generator runs on";
#endif
    ASSERT_FALSE(m_ruby.isEmpty()) << "ruby is needed (the test command installs it)";
    m_workspace = QString::fromStdString(m_temp.File("copy of workspace"));
    CopyTree(kExamples + "/workspace", m_workspace);
    QDir().mkpath(QString::fromStdString(m_temp.File("elsewhere")));
  }

  RunResult Generate(const QStringList& tail) {
    return RunProgram(m_ruby, QStringList{m_workspace + "/velkin.rb", m_workspace + "/velkin.conf"} + tail,
               QString::fromStdString(m_temp.File("elsewhere")));
  }

  std::string Page(const QString& name) { return ReadBytes(m_workspace + "/html/" + name); }
  std::string Entry(const QString& date) { return ReadBytes(m_workspace + "/log/" + date + ".diary"); }

  // Every line of the entry is on the page; a topic line without its TOPIC_CHAR.
  static bool HoldsEntry(const std::string& page, const std::string& entry) {
    const std::string topicChar = "\x81\xa1";
    for (std::string line : EntryLines(entry)) {
      if (line.starts_with(topicChar)) line.erase(0, topicChar.size());
      if (!line.empty() && page.find(line) == std::string::npos) return false;
    }
    return true;
  }

  testsupport::TempFolder m_temp;
  QString m_ruby;
  QString m_workspace;
};

TEST_F(ExampleWorkspace, EntriesAreCp932WithTheLineBreaksZemtaWrites) {
  const QStringList names = QDir(kExamples + "/workspace/log").entryList({"*.diary"}, QDir::Files, QDir::Name);
  ASSERT_EQ(names.size(), 12);
  std::vector<QString> months;
  for (const QString& name : names) {
    if (months.empty() || months.back() != name.left(6)) months.push_back(name.left(6));
    const std::string bytes = ReadBytes(kExamples + "/workspace/log/" + name);
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "\r\r\n") << name.toStdString();
    for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1)) {
      EXPECT_EQ(bytes.substr(at - 2, 2), "\r\r") << name.toStdString() << " at " << at;
    }
    EXPECT_NE(bytes.find('\x82'), std::string::npos) << "no Japanese text in " << name.toStdString();
  }
  EXPECT_EQ(months.size(), 3u);
}

TEST_F(ExampleWorkspace, ConfigurationSetsEveryKey) {
  const std::string conf = ReadBytes(kExamples + "/workspace/velkin.conf");
  for (const char* key : {"LOG_DIRECTORY", "OUTPUT_DIRECTORY", "TOPIC_CHAR", "PARAGRAPH_ANCHOR", "ANCHOR_EACH_TOPIC",
                          "LF2BR", "SHOW_VERSION", "OUTPUT_KCODE", "MAX_DIARY", "LASTEST_FILENAME", "HEADER_LASTEST",
                          "SKELTON_LASTEST", "SPLIT_LASTEST", "DATEFORMAT_LASTEST", "MONTH_PART_NAMES",
                          "DATEFORMAT_PASTDAYS", "HEADER_PASTDAYS", "SKELTON_PASTDAYS", "SPLIT_PASTDAYS",
                          "TOPIC_MONTH_FORMAT", "TOPIC_DATE_FORMAT"}) {
    EXPECT_NE(conf.find("\r\n" + std::string(key) + " = "), std::string::npos) << key;
  }
  for (const char* part : {"\r\nFILTER = ", "\r\nTOPIC = ", "\t", "\r\n=begin\r\n", "\r\n=end\r\n", "\r\n# "}) {
    EXPECT_NE(conf.find(part), std::string::npos) << part;
  }
}

TEST_F(ExampleWorkspace, LatestPageHoldsTheNewestEntriesNewestFirst) {
  const RunResult run = Generate({});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string page = Page("index.html");
  ASSERT_FALSE(page.empty());
  EXPECT_TRUE(HoldsEntry(page, Entry("20241124")));
  EXPECT_TRUE(HoldsEntry(page, Entry("20241027")));     // the fifth newest: MAX_DIARY is 5
  EXPECT_FALSE(HoldsEntry(page, Entry("20241019")));    // the sixth is not shown
  EXPECT_LT(page.find("2024\x94N11\x8c\x8e" "24"), page.find("2024\x94N11\x8c\x8e" "17"));  // DATEFORMAT_LASTEST
  EXPECT_NE(page.find("<br>\n"), std::string::npos);   // LF2BR
  EXPECT_NE(page.find("charset=\"Shift_JIS\""), std::string::npos);
  EXPECT_FALSE(QFile::exists(m_workspace + "/html/202411.html"));
}

TEST_F(ExampleWorkspace, Lf2brOffKeepsPlainLineBreaks) {
  std::string conf = ReadBytes(m_workspace + "/velkin.conf");
  conf.replace(conf.find("LF2BR = true"), 12, "LF2BR = false");
  m_temp.Write("copy of workspace/velkin.conf", conf);
  ASSERT_EQ(Generate({}).exitCode, 0);
  const std::string page = Page("index.html");
  EXPECT_TRUE(HoldsEntry(page, Entry("20241124")));
  EXPECT_EQ(page.find("<br>"), std::string::npos);
}

TEST_F(ExampleWorkspace, MonthAndAllWriteMonthPages) {
  struct Case {
    QString argument;
    std::vector<QString> pages;
  };
  for (const Case& c : {Case{"202410", {"202410.html"}}, Case{"all", {"202409.html", "202410.html", "202411.html"}}}) {
    SCOPED_TRACE(c.argument.toStdString());
    QDir(m_workspace + "/html").removeRecursively();
    const RunResult run = Generate({c.argument});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(HoldsEntry(Page("index.html"), Entry("20241124")));
    const QStringList written = QDir(m_workspace + "/html").entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(written.size(), static_cast<qsizetype>(c.pages.size() + 1));
    for (const QString& name : c.pages) EXPECT_TRUE(written.contains(name)) << name.toStdString();
  }
  const std::string october = Page("202410.html");
  EXPECT_TRUE(HoldsEntry(october, Entry("20241005")));
  EXPECT_TRUE(HoldsEntry(october, Entry("20241027")));
  EXPECT_FALSE(HoldsEntry(october, Entry("20240928")));
}

TEST_F(ExampleWorkspace, BadArgumentsAreRefusedAndWriteNothing) {
  for (const QStringList& tail : {QStringList{"2024"}, QStringList{"202410", "extra"}}) {
    EXPECT_NE(Generate(tail).exitCode, 0);
  }
  EXPECT_NE(RunProgram(m_ruby, {m_workspace + "/velkin.rb", m_workspace + "/missing.conf"}, m_workspace).exitCode, 0);
  EXPECT_FALSE(QFile::exists(m_workspace + "/html"));
  const RunResult help = RunProgram(m_ruby, {m_workspace + "/velkin.rb", "--help"}, m_workspace);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("usage"), std::string::npos);
}

// The placement script: a data.ini with absolute paths beside the executable.
TEST(ExampleInstall, WritesDataIniOnceWithAbsolutePaths) {
#ifdef _WIN32
  GTEST_SKIP() << "install.sh is a POSIX shell script: the Windows zip brings its data.ini made";
#endif
  testsupport::TempFolder temp;
  QDir().mkpath(QString::fromStdString(temp.File("bin dir")));
  const QString script = kExamples + "/install.sh";
  const RunResult first = RunProgram("bash", {script, "bin dir"}, QString::fromStdString(temp.Path()));
  ASSERT_EQ(first.exitCode, 0) << first.output;

  const std::string workspace = QDir::cleanPath(QString::fromStdString(temp.File("bin dir/workspace"))).toStdString();
  const std::string ruby = QStandardPaths::findExecutable("ruby").toStdString();
  EXPECT_EQ(temp.Read("bin dir/data.ini"), "[Main]\r\nConfPath=" + workspace + "/velkin.conf\r\nVelkinPath=" +
                                               workspace + "/velkin.rb\r\nRubyPath=" + ruby + "\r\n");
  EXPECT_EQ(temp.Read("bin dir/workspace/log/20241124.diary"), ReadBytes(kExamples + "/workspace/log/20241124.diary"));

  temp.Write("bin dir/data.ini", "[Main]\r\nConfPath=mine\r\n");
  ASSERT_EQ(RunProgram("bash", {script, "bin dir"}, QString::fromStdString(temp.Path())).exitCode, 0);
  EXPECT_EQ(temp.Read("bin dir/data.ini"), "[Main]\r\nConfPath=mine\r\n");
}

}  // namespace
