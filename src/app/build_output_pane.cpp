#include "app/build_output_pane.h"

#include "platform/io/native_path.h"
#include "platform/text/cp932_codec.h"
#include "res/messages.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

constexpr int kLinesKept = 10000;
// A slice decodes and lays out in a few milliseconds, well inside one frame.
constexpr qint64 kSliceBytes = 64 << 10;
// How soon a quiet log is looked at again.
constexpr int kIdleMilliseconds = 50;

// A word as the process gets it; one that a blank would split, or an empty one, in quotes.
QString ShownWord(const CString& word) {
  const QString text = platform::ToQt(word);
  return text.isEmpty() || text.contains(QLatin1Char(' ')) ? QLatin1Char('"') + text + QLatin1Char('"') : text;
}

QString Seconds(qint64 milliseconds) { return QString::number(milliseconds / 1000.0, 'f', 1); }

// How the run ended, and how long it took.
QString EndLine(const platform::ProcessEvent& event, qint64 milliseconds) {
  if (event.stopped) return res::Message(res::MessageId::BuildRunStopped).arg(Seconds(milliseconds));
  if (event.crashed) return res::Message(res::MessageId::BuildRunCrashed).arg(Seconds(milliseconds));
  return res::Message(res::MessageId::BuildRunExited).arg(event.exitCode).arg(Seconds(milliseconds));
}

}  // namespace

struct CBuildOutputPane::Run {
  explicit Run(const BuildRun& started) : run(started), follower(started) { clock.start(); }
  BuildRun run;
  CBuildLogFollower follower;
  QElapsedTimer clock;
  std::optional<platform::ProcessEvent> end;
  qint64 milliseconds = 0;
  bool sectionStarted = false;
};

CBuildOutputPane::CBuildOutputPane(QWidget* parent) : QWidget(parent) {
  auto* title = new QLabel(res::Message(res::MessageId::BuildOutputTitle), this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(title);
  layout->addWidget(&m_text, 1);
  m_text.setReadOnly(true);
  m_text.setUndoRedoEnabled(false);
  m_text.setLineWrapMode(QPlainTextEdit::NoWrap);
  m_reading.setSingleShot(true);
  connect(&m_reading, &QTimer::timeout, this, [this] { ReadSlice(); });
  FollowTheEnd();
}

// A view scrolled to its end stays there as lines come, also those laid out
// only once the pane is shown; one the user scrolled up stays put.
void CBuildOutputPane::FollowTheEnd() {
  QScrollBar* bar = m_text.verticalScrollBar();
  connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) { m_followingEnd = value == bar->maximum(); });
  connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
    if (m_followingEnd) bar->setValue(maximum);
  });
}

CBuildOutputPane::~CBuildOutputPane() = default;

std::string CBuildOutputPane::LogHeader(const BuildRun& run) {
  QStringList words;
  for (const CString& word : run.words) words.append(ShownWord(word));
  const QString folder = QDir::toNativeSeparators(
      run.folder.empty() ? QDir::currentPath() : QDir(platform::ToNativePath(run.folder)).absolutePath());
  const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
  const QString header = res::Message(res::MessageId::BuildRunHeader).arg(time, words.join(QLatin1Char(' ')), folder);
  return (header + QLatin1Char('\n')).toStdString();
}

void CBuildOutputPane::Follow(const BuildRun& run) {
  m_runs.push_back(std::make_unique<Run>(run));
  if (!m_reading.isActive()) m_reading.start(0);
}

void CBuildOutputPane::Finish(const platform::ProcessEvent& event) {
  for (const auto& run : m_runs) {
    if (run->run.id != event.id) continue;
    run->end = event;
    run->milliseconds = run->clock.elapsed();
  }
  m_reading.start(0);
}

void CBuildOutputPane::AddNote(const QString& text) { AppendBlock(text); }

void CBuildOutputPane::SetRunShown(RunShown told) { m_runShown = std::move(told); }

// One bounded slice per turn of the event loop; the front run's section is
// ended once its process ended and its log is read through.
void CBuildOutputPane::ReadSlice() {
  if (m_runs.empty()) return;
  Run& run = *m_runs.front();
  if (!run.sectionStarted) StartSection(run);
  const bool ended = run.end.has_value();
  bool more = false;
  AppendLines(run.follower.Read(kSliceBytes, more));
  if (ended && !more) {
    AppendLines(run.follower.TakeRest());
    EndSection(run);
    return;
  }
  m_reading.start(more ? 0 : kIdleMilliseconds);
}

void CBuildOutputPane::StartSection(Run& run) {
  AppendBlock(QString::fromStdString(run.run.header).trimmed());
  run.sectionStarted = true;
  m_firstLineBlock = m_text.document()->blockCount();
  m_linesShown = 0;
  m_linesLeftOut = 0;
  m_noteBlock = -1;
}

void CBuildOutputPane::EndSection(Run& run) {
  AppendBlock(EndLine(*run.end, run.milliseconds));
  const platform::ProcessEvent end = *run.end;
  const QString lastLine = run.follower.LastNonEmptyLine();
  m_runs.pop_front();
  if (!m_runs.empty()) m_reading.start(0);
  if (m_runShown) m_runShown(end, lastLine);
}

void CBuildOutputPane::AppendLines(const QStringList& lines) {
  if (lines.isEmpty()) return;
  // Lines that would go at once are never laid out.
  const qsizetype skipped = std::max<qsizetype>(0, lines.size() - kLinesKept);
  QTextCursor cursor(m_text.document());
  cursor.beginEditBlock();
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(QLatin1Char('\n') + lines.mid(skipped).join(QLatin1Char('\n')));
  m_linesShown += static_cast<int>(lines.size() - skipped);
  m_linesLeftOut += skipped;
  if (m_linesShown > kLinesKept) LeaveOut(m_linesShown - kLinesKept);
  if (m_linesLeftOut > 0) ShowLeftOutNote();
  cursor.endEditBlock();
}

void CBuildOutputPane::LeaveOut(int count) {
  QTextDocument& document = *m_text.document();
  QTextCursor cursor(document.findBlockByNumber(m_firstLineBlock));
  cursor.setPosition(document.findBlockByNumber(m_firstLineBlock + count).position(), QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  m_linesShown -= count;
  m_linesLeftOut += count;
}

// Above the run's lines, the note of those left out: how many, and the log that has them all.
void CBuildOutputPane::ShowLeftOutNote() {
  const QString note = res::Message(res::MessageId::BuildLinesLeftOut)
                           .arg(m_linesLeftOut)
                           .arg(QDir::toNativeSeparators(
                               QFileInfo(platform::ToNativePath(m_runs.front()->run.logPath)).absoluteFilePath()));
  QTextDocument& document = *m_text.document();
  if (m_noteBlock < 0) {
    QTextCursor cursor(document.findBlockByNumber(m_firstLineBlock));
    cursor.insertBlock();
    m_noteBlock = m_firstLineBlock++;
  }
  QTextCursor cursor(document.findBlockByNumber(m_noteBlock));
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(note);
}

void CBuildOutputPane::AppendBlock(const QString& text) {
  QTextCursor cursor(m_text.document());
  cursor.movePosition(QTextCursor::End);
  if (!m_text.document()->isEmpty()) cursor.insertBlock();
  cursor.insertText(text);
}
