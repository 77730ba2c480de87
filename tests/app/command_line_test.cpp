#include "app/command_line.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

TEST(CommandLineTest, FileNamesOpenTheWindowAndOptionsDoNot) {
  struct Case {
    QStringList words;
    bool opensWindow;
    QStringList files;
  };
  const Case cases[] = {
      {{"zemta"}, true, {}},
      {{"zemta", "20021001.diary"}, true, {"20021001.diary"}},
      {{"zemta", "--", "-20021001.diary"}, true, {"-20021001.diary"}},
      {{"zemta", "--help"}, false, {}},
      {{"zemta", "-h"}, false, {}},
      {{"zemta", "--version", "20021001.diary"}, false, {"20021001.diary"}},
      {{"zemta", "--bogus", "20021001.diary"}, false, {"20021001.diary"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.join(' ').toStdString());
    const CCommandLine commandLine(c.words);
    EXPECT_EQ(commandLine.OpensWindow(), c.opensWindow);
    EXPECT_EQ(commandLine.Files(), c.files);
  }
}

struct ProgramRun {
  int exitCode = -1;
  QString output;
  QString error;
};

// The built program on a machine without any display, where a window could not open.
ProgramRun RunZemta(const QStringList& words) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL"})
    environment.remove(QString::fromLatin1(name));
  environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(ZEMTA_EXECUTABLE), words);
  if (!process.waitForFinished(30000)) ADD_FAILURE() << "zemta did not end";
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

TEST(CommandLineTest, HelpIsJapaneseAndNamesTheSettingsFileInUse) {
  for (const char* option : {"--help", "-h"}) {
    SCOPED_TRACE(option);
    const ProgramRun run = RunZemta({QString::fromLatin1(option)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.output.contains(U("使い方: "))) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(U("[オプション] [ファイル]")));
    EXPECT_TRUE(run.output.contains(U("-v, --version  バージョンを表示して終了します。")));
    // The build's folder can be written, so data.ini is read beside the program.
    const QString besideProgram = QFileInfo(QStringLiteral(ZEMTA_EXECUTABLE)).absolutePath() + "/data.ini";
    EXPECT_TRUE(run.output.endsWith(U("パスの設定ファイル: ") + besideProgram + "\n"));
    EXPECT_EQ(run.error, QString());
  }
}

TEST(CommandLineTest, VersionPrintsTheNameAndVersion) {
  const ProgramRun run = RunZemta({QStringLiteral("--version")});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, QStringLiteral("Zemta 1.00\n"));
  EXPECT_EQ(run.error, QString());
}

TEST(CommandLineTest, AnUnknownOptionIsNamedAndEndsWithoutAWindow) {
  const ProgramRun run = RunZemta({QStringLiteral("--bogus"), QStringLiteral("20021001.diary")});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.output, QString());
  EXPECT_EQ(run.error, U("zemta: 'bogus' は未知のオプションです。\n使い方は「zemta --help」で表示します。\n"));
}

}  // namespace
