#include "app/user_settings.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <map>
#include <memory>

// The built program given words with Japanese in them, and "é", which the
// ANSI code page of a Japanese Windows (932) lacks: the words must reach Zemta
// as typed, not as that code page's approximation of them.
namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The program's per-user settings, kept apart from the user's own where the
// system lets the environment say so; on Windows they are the user's
// registry, put back as they were when the test ends.
class ProgramSettings {
 public:
  ProgramSettings() {
    m_environment.insert(QStringLiteral("HOME"), m_home.path());
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path() + "/config");
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path() + "/data");
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    std::unique_ptr<QSettings> settings = Open();
    for (const QString& key : settings->allKeys()) m_before[key] = settings->value(key);
  }
  ~ProgramSettings() {
    std::unique_ptr<QSettings> settings = Open();
    settings->clear();
    for (const auto& [key, value] : m_before) settings->setValue(key, value);
  }

  const QProcessEnvironment& Environment() const { return m_environment; }
  // The file that opened last, as the recent-file list holds it.
  QString LastOpened() const { return Open()->value(QStringLiteral("Recent File List/File1")).toString(); }

 private:
  std::unique_ptr<QSettings> Open() const {
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(zemta::UserSettings::Organisation(), zemta::UserSettings::Application());
#else
    return std::make_unique<QSettings>(
        m_home.path() + "/config/" + zemta::UserSettings::Organisation() + "/" + zemta::UserSettings::Application() + ".conf",
        QSettings::IniFormat);
#endif
  }

  QTemporaryDir m_home;
  QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
  std::map<QString, QVariant> m_before;
};

TEST(JapaneseArgument, AFileNamedInJapaneseOpensFromTheCommandLine) {
  const ProgramSettings settings;
  const QTemporaryDir folder;
  const QString path = folder.path() + U("/2002年の日記 é.diary");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("text\r\r\n");
  file.close();
  QProcess process;
  process.setProcessEnvironment(settings.Environment());
  process.start(QStringLiteral(ZEMTA_EXECUTABLE), {QDir::toNativeSeparators(path)});
  for (int waited = 0; waited < 20000 && settings.LastOpened().isEmpty() && process.state() != QProcess::NotRunning;
       waited += 100)
    process.waitForFinished(100);
  EXPECT_EQ(QDir::fromNativeSeparators(settings.LastOpened()), path) << process.readAllStandardError().toStdString();
  process.kill();
  process.waitForFinished();
}

// The account of a mistake names the word as typed, and every character of it
// reaches the reader (the system's line ends aside).
TEST(JapaneseArgument, AnUnknownJapaneseOptionIsNamedIntact) {
  const ProgramSettings settings;
  QProcess process;
  process.setProcessEnvironment(settings.Environment());
  process.start(QStringLiteral(ZEMTA_EXECUTABLE), {U("--日記é"), U("日記.diary")});
  ASSERT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.exitCode(), 2);
  const QString error = QString::fromUtf8(process.readAllStandardError()).remove(QLatin1Char('\r'));
  EXPECT_EQ(error, U("zemta: '--日記é' は未知のオプションです。\n使い方は「zemta --help」で表示します。\n"));
}

}  // namespace
