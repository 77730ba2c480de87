#include "app/command_line.h"
#include "platform/io/file_io.h"
#include "platform/text/display_width.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fstream>
#include <string>
#include <vector>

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
    const zemta::CommandLine commandLine(c.words);
    EXPECT_EQ(commandLine.OpensWindow(), c.opensWindow);
    EXPECT_EQ(commandLine.Files(), c.files);
  }
}

struct ProgramRun {
  int exitCode = -1;
  QString output;
  QString error;
};

// What the program wrote: UTF-8, its line ends CRLF on Windows (the C library's text mode).
QString TextOf(const QByteArray& bytes) {
#ifdef _WIN32
  return QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#else
  return QString::fromUtf8(bytes);
#endif
}

// The built program on a machine without any display, where a window could not
// open; platform, when given, is the Qt platform asked for.
ProgramRun RunZemta(const QStringList& words, const QString& platform = QString()) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL"})
    environment.remove(QString::fromLatin1(name));
  environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
  if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(ZEMTA_EXECUTABLE), words);
  if (!process.waitForFinished(30000)) ADD_FAILURE() << "zemta did not end";
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  return {process.exitCode(), TextOf(process.readAllStandardOutput()), TextOf(process.readAllStandardError())};
}

// The terminal column at which the row's description starts.
int DescriptionColumn(const QString& help, const QString& names) {
  for (const QString& line : help.split(QLatin1Char('\n'))) {
    if (!line.startsWith(QStringLiteral("  ") + names + QLatin1Char(' '))) continue;
    const qsizetype start = line.indexOf(QRegularExpression(QStringLiteral("\\S")), 2 + names.size());
    return platform::DisplayWidth(line.left(start));
  }
  ADD_FAILURE() << "no row " << names.toStdString() << " in\n" << help.toStdString();
  return -1;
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
    const QString besideProgram =
        QDir::toNativeSeparators(QFileInfo(QStringLiteral(ZEMTA_EXECUTABLE)).absolutePath() + "/data.ini");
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

TEST(CommandLineTest, TheHelpsColumnsLineUpOnTheTerminal) {
  const ProgramRun run = RunZemta({QStringLiteral("--help")});
  const int column = DescriptionColumn(run.output, QStringLiteral("-v, --version"));
  EXPECT_EQ(column, 17);
  EXPECT_EQ(DescriptionColumn(run.output, QStringLiteral("-h, --help")), column);
  EXPECT_EQ(DescriptionColumn(run.output, U("ファイル")), column);
}

TEST(CommandLineTest, AnUnknownOptionIsNamedAsTypedAndEndsWithoutAWindow) {
  struct Case {
    const char* word;
    const char* named;
  };
  const Case cases[] = {
      {"--bogus", "--bogus"},
      {"--bogus=3", "--bogus"},
      {"-x", "-x"},
      {"-hx", "-x"},  // single-dash letters are options each
      {"--grüße€", "--grüße€"},  // outside code page 932: Windows's wide words keep it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const ProgramRun run = RunZemta({U(c.word), QStringLiteral("20021001.diary")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output, QString());
    EXPECT_EQ(run.error, U("zemta: '") + c.named + U("' は未知のオプションです。\n使い方は「zemta --help」で表示します。\n"));
  }
}

TEST(CommandLineTest, WithoutADisplayOneJapaneseSentenceEndsTheStart) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows always has its desktop: a window can always open";
#endif
  const QString sentence =
      U("zemta: ウィンドウを開けるディスプレイが見つかりません (環境変数 DISPLAY か WAYLAND_DISPLAY で指定します)。\n");
  for (const char* platform : {"", "xcb", "wayland", "wayland;xcb"}) {
    SCOPED_TRACE(platform);
    const ProgramRun run = RunZemta({QStringLiteral("20021001.diary")}, QString::fromLatin1(platform));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, QString());
    EXPECT_EQ(run.error, sentence);
  }
}

}  // namespace

namespace {

// A file name that is not UTF-8 ("あ" in CP932), as an older system's copy leaves it.
constexpr char kCp932Name[] = "\x82\xa0.diary";

TEST(CommandLineTest, AFileNameIsTakenAsTheBytesGiven) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows names are UTF-16, read from the wide command line, never bytes";
#endif
  const QTemporaryDir folder;
  const std::string path = folder.path().toStdString() + "/" + kCp932Name;
  std::ofstream(path, std::ios::binary) << "text\r\r\n";
  char program[] = "zemta";
  std::string word = path;
  char* argv[] = {program, word.data()};
  const std::vector<CString> names = zemta::CommandLine(2, argv).FileNames();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(platform::FileExists(names[0]));
}

// The built program opens such a file: it joins the recent-file list, which is
// written as soon as a file opens.
TEST(CommandLineTest, TheProgramOpensAFileWhoseNameIsNotUtf8) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows names are UTF-16, read from the wide command line, never bytes";
#endif
  const QTemporaryDir home;
  const std::string path = home.path().toStdString() + "/" + kCp932Name;
  std::ofstream(path, std::ios::binary) << "text\r\r\n";
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), home.path());
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
    environment.insert(QString::fromLatin1(name), home.path() + "/" + QString::fromLatin1(name));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("ZEMTA_FILE_ARGUMENT"), home.path() + QStringLiteral("/\\202\\240.diary"));
  process.setProcessEnvironment(environment);
  // Only a shell passes bytes that are not UTF-8 as a word.
  process.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf \"$ZEMTA_FILE_ARGUMENT\")\""),
                 QStringLiteral(ZEMTA_EXECUTABLE)});
  const QString settings = home.path() + "/XDG_CONFIG_HOME/Local AppWizard-Generated Applications/zemta.conf";
  const auto opened = [&] {
    QFile file(settings);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("File1=");
  };
  for (int waited = 0; waited < 20000 && !opened() && process.state() != QProcess::NotRunning; waited += 100)
    process.waitForFinished(100);
  EXPECT_TRUE(opened()) << process.readAllStandardError().toStdString();
  process.kill();
  process.waitForFinished();
}

}  // namespace
