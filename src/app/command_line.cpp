#include "app/command_line.h"

#include "platform/io/native_path.h"
#include "platform/text/display_width.h"
#include "platform/ui/qt_translations.h"
#include "res/messages.h"
#include "settings/ini_file.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

namespace zemta {

namespace {

constexpr int kMistakeExitCode = 2;
constexpr int kNoDisplayExitCode = 1;
constexpr char kHelpOption[] = "help";
constexpr char kVersionOption[] = "version";
constexpr char kEndOfOptions[] = "--";

#ifdef _WIN32
// A console shows every character written to it wide; a pipe or a file gets
// UTF-8, where the ANSI code page would turn most of them into "?".
void Print(std::FILE* stream, const QString& text) {
  const QString line = text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n');
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) {
    std::fflush(stream);
    WriteConsoleW(handle, line.utf16(), DWORD(line.size()), nullptr, nullptr);
    return;
  }
  std::fputs(line.toUtf8().constData(), stream);
}
#else
void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  if (!text.endsWith(QLatin1Char('\n'))) std::fputc('\n', stream);
}
#endif

QCommandLineOption HelpOption() {
  return {{QStringLiteral("h"), QString::fromLatin1(kHelpOption)}, res::Message(res::MessageId::HelpOption)};
}

QCommandLineOption VersionOption() {
  return {{QStringLiteral("v"), QString::fromLatin1(kVersionOption)}, res::Message(res::MessageId::VersionOption)};
}

// One row of the help: what is typed, and what it does.
struct HelpRow {
  QString names;
  QString description;
};

QString OptionNames(const QCommandLineOption& option) {
  QStringList names;
  for (const QString& name : option.names()) names << (name.size() == 1 ? "-" : "--") + name;
  return names.join(QStringLiteral(", "));
}

// The rows in two columns, the second starting where the widest first one ends
// and two blanks after it, counted in the terminal's columns: a Japanese name
// takes two for each character.
QString Columns(const std::vector<HelpRow>& rows, int nameColumns) {
  QString text;
  for (const HelpRow& row : rows) {
    const int blanks = nameColumns - platform::DisplayWidth(row.names) + 2;
    text += QStringLiteral("  ") + row.names + QString(blanks, QLatin1Char(' ')) + row.description + '\n';
  }
  return text;
}

// Qt's headings in the interface's language, the rows aligned as they show,
// then the settings file this copy reads and writes.
QString HelpText(const QString& program) {
  using res::Message;
  using res::MessageId;
  const QString file = Message(MessageId::FileArgument);
  const std::vector<HelpRow> options = {{OptionNames(HelpOption()), HelpOption().description()},
                                        {OptionNames(VersionOption()), VersionOption().description()}};
  const std::vector<HelpRow> arguments = {{file, Message(MessageId::FileArgumentHelp)}};
  int nameColumns = 0;
  for (const auto* rows : {&options, &arguments})
    for (const HelpRow& row : *rows) nameColumns = std::max(nameColumns, platform::DisplayWidth(row.names));
  const QString usage = QStringLiteral("%1 %2 [%3]").arg(program, QCommandLineParser::tr("[options]"), file);
  const QString iniPath = platform::ToNativePath(CIniFile().GetIniPath());
  return QCommandLineParser::tr("Usage: %1").arg(usage) + '\n' + Message(MessageId::CommandLineDescription) +
         "\n\n" + QCommandLineParser::tr("Options:") + '\n' + Columns(options, nameColumns) + '\n' +
         QCommandLineParser::tr("Arguments:") + '\n' + Columns(arguments, nameColumns) + '\n' +
         Message(MessageId::SettingsFileInUse).arg(iniPath);
}

// The word that named the first unknown option, as the user typed it: Qt names
// it without its dashes. A word of single-dash letters holds each as an option.
QString TypedOption(const QStringList& arguments, const QString& name) {
  for (const QString& word : arguments.mid(1)) {
    if (word == QLatin1String(kEndOfOptions)) break;
    const QString typed = word.section(QLatin1Char('='), 0, 0);
    if (typed == "--" + name || typed == "-" + name) return typed;
  }
  return "-" + name;
}

}  // namespace

CommandLine::CommandLine(const QStringList& arguments) : m_arguments(arguments) {
  for (const QString& word : arguments) m_names.push_back(platform::FromNativePath(word));
}

CommandLine::CommandLine(int argc, char** argv)
    : m_arguments(platform::ArgumentWords(argc, argv)), m_names(platform::ArgumentsAsNames(argc, argv)) {}

bool CommandLine::OpensWindow() const {
  QCommandLineParser parser;
  return Parse(parser) && !parser.isSet(kHelpOption) && !parser.isSet(kVersionOption);
}

QStringList CommandLine::Files() const {
  QCommandLineParser parser;
  Parse(parser);
  return parser.positionalArguments();
}

// The parser hands back decoded words, in their order among the others.
std::vector<CString> CommandLine::FileNames() const {
  std::vector<CString> names;
  qsizetype at = 1;
  for (const QString& file : Files()) {
    at = m_arguments.indexOf(file, at);
    if (at < 0 || static_cast<size_t>(at) >= m_names.size()) break;
    names.push_back(m_names[static_cast<size_t>(at++)]);
  }
  return names;
}

int CommandLine::Answer() const {
  // Qt's own words (the help's headings, its account of a mistake) too.
  const platform::ui::QtTranslations qtTexts(QString::fromLatin1(res::kInterfaceLanguage));
  QCommandLineParser parser;
  if (!Parse(parser)) {
    Print(stderr, res::Message(res::MessageId::CommandLineMistake).arg(Mistake(parser)));
    return kMistakeExitCode;
  }
  const QString program = m_arguments.value(0, QStringLiteral("zemta"));
  Print(stdout, parser.isSet(kHelpOption) ? HelpText(program) : res::Message(res::MessageId::VersionLine));
  return 0;
}

int CommandLine::AnswerWithoutDisplay() {
  Print(stderr, res::Message(res::MessageId::NoDisplay));
  return kNoDisplayExitCode;
}

QString CommandLine::Mistake(const QCommandLineParser& parser) const {
  const QStringList unknown = parser.unknownOptionNames();
  if (unknown.isEmpty()) return parser.errorText();
  return QCommandLineParser::tr("Unknown option '%1'.").arg(TypedOption(m_arguments, unknown.first()));
}

bool CommandLine::Parse(QCommandLineParser& parser) const {
  using res::MessageId;
  parser.setApplicationDescription(res::Message(MessageId::CommandLineDescription));
  parser.addOption(HelpOption());
  parser.addOption(VersionOption());
  const QString file = res::Message(MessageId::FileArgument);
  parser.addPositionalArgument(file, res::Message(MessageId::FileArgumentHelp), QStringLiteral("[%1]").arg(file));
  return parser.parse(m_arguments);
}

}  // namespace zemta
