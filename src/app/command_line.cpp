#include "app/command_line.h"

#include "platform/io/native_path.h"
#include "platform/ui/qt_translations.h"
#include "res/messages.h"
#include "settings/ini_file.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

constexpr int kMistakeExitCode = 2;
constexpr char kHelpOption[] = "help";
constexpr char kVersionOption[] = "version";

QStringList WordsOf(int argc, char** argv) {
  QStringList words;
  for (int i = 0; i < argc; ++i) words.append(QString::fromLocal8Bit(argv[i]));
  return words;
}

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  if (!text.endsWith(QLatin1Char('\n'))) std::fputc('\n', stream);
}

// Qt's help, then the settings file this copy reads and writes.
QString HelpText(const QCommandLineParser& parser) {
  const QString iniPath = platform::ToNativePath(CIniFile().GetIniPath());
  return parser.helpText() + QLatin1Char('\n') + res::Message(res::MessageId::SettingsFileInUse).arg(iniPath);
}

}  // namespace

CCommandLine::CCommandLine(const QStringList& arguments) : m_arguments(arguments) {}

CCommandLine::CCommandLine(int argc, char** argv) : CCommandLine(WordsOf(argc, argv)) {}

bool CCommandLine::OpensWindow() const {
  QCommandLineParser parser;
  return Parse(parser) && !parser.isSet(kHelpOption) && !parser.isSet(kVersionOption);
}

QStringList CCommandLine::Files() const {
  QCommandLineParser parser;
  Parse(parser);
  return parser.positionalArguments();
}

int CCommandLine::Answer() const {
  // Qt's own words (the help's headings, its account of a mistake) too.
  const platform::ui::QtTranslations qtTexts(QString::fromLatin1(res::kInterfaceLanguage));
  QCommandLineParser parser;
  if (!Parse(parser)) {
    Print(stderr, res::Message(res::MessageId::CommandLineMistake).arg(parser.errorText()));
    return kMistakeExitCode;
  }
  Print(stdout, parser.isSet(kHelpOption) ? HelpText(parser) : res::Message(res::MessageId::VersionLine));
  return 0;
}

bool CCommandLine::Parse(QCommandLineParser& parser) const {
  using res::MessageId;
  parser.setApplicationDescription(res::Message(MessageId::CommandLineDescription));
  parser.addOption({{QStringLiteral("h"), QString::fromLatin1(kHelpOption)}, res::Message(MessageId::HelpOption)});
  parser.addOption({{QStringLiteral("v"), QString::fromLatin1(kVersionOption)}, res::Message(MessageId::VersionOption)});
  const QString file = res::Message(MessageId::FileArgument);
  parser.addPositionalArgument(file, res::Message(MessageId::FileArgumentHelp), QStringLiteral("[%1]").arg(file));
  return parser.parse(m_arguments);
}

