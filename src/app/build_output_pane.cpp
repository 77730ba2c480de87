#include "app/build_output_pane.h"

#include "platform/io/file_io.h"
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

namespace zemta {

namespace {

// The lines of output of all runs together that the pane holds, and their
// characters (lines are cut for display, but 10,000 long ones would still be a lot).
constexpr int kLinesKept = 10000;
constexpr qsizetype kCharactersKept = 4000000;
// A slice decodes and lays out in a few milliseconds, well inside one frame.
constexpr qint64 kSliceBytes = 64 << 10;
// A log this far ahead of the pane is not read through: the pane goes on from
// its last lines, found within this many bytes before its end (and so at the
// end of every run).
constexpr qint64 kTailBytes = 8 << 20;
// How soon a quiet log is looked at again.
constexpr int kIdleMilliseconds = 50;

// A word as the process gets it; one that a blank would split, or an empty one, in quotes.
QString ShownWord(const CString& word) {
  const QString text = platform::ToQt(word);
  return text.isEmpty() || text.contains(QLatin1Char(' ')) ? QLatin1Char('"') + text + QLatin1Char('"') : text;
}

// As the pane names a log: absolute, in the system's own form.
QString AbsolutePath(const CString& path) {
  return QDir::toNativeSeparators(QFileInfo(platform::ToNativePath(path)).absoluteFilePath());
}

QString Seconds(qint64 milliseconds) { return QString::number(milliseconds / 1000.0, 'f', 1); }

// How the run ended, and how long it took.
QString EndLine(const platform::ProcessEvent& event, qint64 milliseconds) {
  if (event.stopped) return res::Message(res::MessageId::BuildRunStopped).arg(Seconds(milliseconds));
  if (event.crashed) return res::Message(res::MessageId::BuildRunCrashed).arg(Seconds(milliseconds));
  return res::Message(res::MessageId::BuildRunExited).arg(event.exitCode).arg(Seconds(milliseconds));
}

}  // namespace

struct BuildOutputPane::Run {
  explicit Run(const BuildRun& started) : run(started), follower(started) { clock.start(); }
  BuildRun run;
  BuildLogFollower follower;
  QElapsedTimer clock;
  std::optional<platform::ProcessEvent> end;
  qint64 milliseconds = 0;
  bool sectionStarted = false;
};

BuildOutputPane::BuildOutputPane(QWidget* parent) : QWidget(parent) {
  m_reading.setSingleShot(true);
  connect(&m_reading, &QTimer::timeout, this, [this] { ReadSlice(); });
}

// Hidden at start, the pane makes its title and text when it is first shown or
// asked about what it holds: asking changes nothing it shows.
QPlainTextEdit& BuildOutputPane::TextView() const {
  if (!m_text) const_cast<BuildOutputPane*>(this)->MakeContents();
  return *m_text;
}

void BuildOutputPane::MakeContents() {
  auto* title = new QLabel(res::Message(res::MessageId::BuildOutputTitle), this);
  m_text = new QPlainTextEdit(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(title);
  layout->addWidget(m_text, 1);
  m_text->setReadOnly(true);
  m_text->setUndoRedoEnabled(false);
  m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
  FollowTheEnd();
}

void BuildOutputPane::setVisible(bool visible) {
  if (visible) TextView();
  QWidget::setVisible(visible);
}

// A view scrolled to its end stays there as lines come, also those laid out
// only once the pane is shown; one the user scrolled up stays put.
void BuildOutputPane::FollowTheEnd() {
  QScrollBar* bar = m_text->verticalScrollBar();
  connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) { m_followingEnd = value == bar->maximum(); });
  connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
    if (m_followingEnd) bar->setValue(maximum);
  });
}

BuildOutputPane::~BuildOutputPane() = default;

std::string BuildOutputPane::LogHeader(const BuildRun& run) {
  QStringList words;
  for (const CString& word : run.words) words.append(ShownWord(word));
  const QString folder = QDir::toNativeSeparators(
      run.folder.empty() ? QDir::currentPath() : QDir(platform::ToNativePath(run.folder)).absolutePath());
  const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
  const QString header = res::Message(res::MessageId::BuildRunHeader).arg(time, words.join(QLatin1Char(' ')), folder);
  return (header + QLatin1Char('\n')).toStdString();
}

void BuildOutputPane::Follow(const BuildRun& run) {
  m_runs.push_back(std::make_unique<Run>(run));
  if (!m_reading.isActive()) m_reading.start(0);
}

void BuildOutputPane::Finish(const platform::ProcessEvent& event) {
  for (const auto& run : m_runs) {
    if (run->run.id != event.id || run->end) continue;
    run->end = event;
    run->milliseconds = run->clock.elapsed();
    WriteEndLine(*run);
  }
  ReadSlice();
}

// The log says how the run ended, after all of the run's own output.
void BuildOutputPane::WriteEndLine(Run& run) {
  const int64_t outputEnd = platform::FileSize(run.run.logPath);
  if (outputEnd < 0) return;
  run.follower.EndAt(outputEnd);
  const QString line = EndLine(*run.end, run.milliseconds) + QLatin1Char('\n');
  platform::AppendToOutputFile(run.run.logPath, line.toStdString());
}

void BuildOutputPane::AddNote(const QString& text) {
  ShowPendingLine(QString());
  if (!m_sectionOpen) m_sections.emplace_back();
  AppendBlock(text);
}

void BuildOutputPane::SetRunShown(RunShown told) { m_runShown = std::move(told); }

int BuildOutputPane::LinesHeld() const { return TextView().document()->blockCount(); }

qsizetype BuildOutputPane::CharactersHeld() const { return TextView().document()->characterCount(); }

// Runs that ended are shown to their end at once; of the one going, one
// bounded slice per turn of the event loop.
void BuildOutputPane::ReadSlice() {
  while (!m_runs.empty() && m_runs.front()->end) ShowEnded(*m_runs.front());
  if (m_runs.empty()) {
    m_reading.stop();
    return;
  }
  Run& run = *m_runs.front();
  if (!run.sectionStarted) StartSection(run);
  if (run.follower.Waiting() > kTailBytes) SkipToLastLines(run);
  bool more = false;
  const QStringList lines = run.follower.Read(kSliceBytes, more);
  if (!lines.isEmpty()) ShowPendingLine(QString());
  AppendLines(lines);
  ShowPendingLine(run.follower.PendingLine());
  m_reading.start(more ? 0 : kIdleMilliseconds);
}

// Only the run's last kLinesKept lines are read, within kTailBytes before the end.
void BuildOutputPane::ShowEnded(Run& run) {
  if (!run.sectionStarted) StartSection(run);
  ShowPendingLine(QString());
  SkipToLastLines(run);
  QStringList lines;
  for (bool more = true; more;) lines += run.follower.Read(kSliceBytes, more);
  AppendLines(lines + run.follower.TakeRest());
  EndSection(run);
}

void BuildOutputPane::StartSection(Run& run) {
  m_sections.push_back({0, 0, AbsolutePath(run.run.logPath)});
  AppendBlock(QString::fromStdString(run.run.header).trimmed());
  run.sectionStarted = true;
  m_sectionOpen = true;
  m_linesShown = 0;
  m_linesLeftOut = 0;
  m_outputSkipped = false;
  m_hasLeftOutNote = false;
}

void BuildOutputPane::EndSection(Run& run) {
  AppendBlock(EndLine(*run.end, run.milliseconds));
  m_sectionOpen = false;
  const platform::ProcessEvent end = *run.end;
  const QString lastLine = run.follower.LastNonEmptyLine();
  m_runs.pop_front();
  if (m_runShown) m_runShown(end, lastLine);
}

// The lines shown so far came before those skipped, so they go too.
void BuildOutputPane::SkipToLastLines(Run& run) {
  const long long leftOut = run.follower.SkipToLastLines(kLinesKept, kTailBytes);
  if (leftOut == 0) return;
  ShowPendingLine(QString());
  if (m_linesShown > 0) LeaveOut(m_linesShown);
  if (leftOut < 0) m_outputSkipped = true;
  else m_linesLeftOut += leftOut;
  ShowLeftOutNote();
}

void BuildOutputPane::AppendLines(const QStringList& lines) {
  if (lines.isEmpty()) return;
  // Lines that would go at once are never laid out.
  const qsizetype skipped = std::max<qsizetype>(0, lines.size() - kLinesKept);
  const auto added = static_cast<int>(lines.size() - skipped);
  QTextCursor cursor(TextView().document());
  cursor.beginEditBlock();
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(QLatin1Char('\n') + lines.mid(skipped).join(QLatin1Char('\n')));
  m_linesShown += added;
  m_outputLinesHeld += added;
  m_sections.back().blocks += added;
  m_sections.back().outputLines += added;
  m_linesLeftOut += skipped;
  MakeRoom();
  if (m_linesLeftOut > 0 || m_outputSkipped) ShowLeftOutNote();
  cursor.endEditBlock();
}

// As a terminal shows it, the line being written is there before its end
// (a progress line, say); "" for none. It is not one of the lines held.
void BuildOutputPane::ShowPendingLine(const QString& text) {
  if (m_pendingLine.value_or(QString()) == text) return;
  QTextDocument& document = *TextView().document();
  if (text.isEmpty()) {
    QTextCursor cursor(document.lastBlock());
    cursor.movePosition(QTextCursor::PreviousCharacter);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    --m_sections.back().blocks;
    m_pendingLine.reset();
    return;
  }
  if (!m_pendingLine) {
    InsertBlockBefore(document.blockCount());
    ++m_sections.back().blocks;
  }
  SetBlockText(document.blockCount() - 1, text);
  m_pendingLine = text;
}

bool BuildOutputPane::Over() const {
  return m_outputLinesHeld > kLinesKept || CharactersHeld() > kCharactersKept;
}

// Older runs go first, whole; then the first lines of the run shown.
void BuildOutputPane::MakeRoom() {
  while (Over() && m_sections.size() > 1) DropOldestSection();
  if (const int count = LinesToLeaveOut(); count > 0) LeaveOut(count);
}

void BuildOutputPane::DropOldestSection() {
  const int first = m_goneLogs.isEmpty() ? 0 : 1;
  const Section gone = m_sections.front();
  m_sections.pop_front();
  QTextDocument& document = *TextView().document();
  QTextCursor cursor(document.findBlockByNumber(first));
  cursor.setPosition(document.findBlockByNumber(first + gone.blocks).position(), QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  m_outputLinesHeld -= gone.outputLines;
  if (gone.logPath.isEmpty()) return;
  m_goneLogs.append(gone.logPath);
  ShowGoneRunsLine();
}

// The first lines of the open section over the budgets; its last line stays.
int BuildOutputPane::LinesToLeaveOut() const {
  int count = std::max(0, m_outputLinesHeld - kLinesKept);
  qsizetype excess = CharactersHeld() - kCharactersKept;
  if (excess <= 0 || count >= m_linesShown) return std::min(count, m_linesShown);
  QTextBlock block = TextView().document()->findBlockByNumber(FirstLineBlock());
  for (int i = 0; i < count; ++i, block = block.next()) excess -= block.length();
  for (; excess > 0 && count < m_linesShown - 1; ++count, block = block.next()) excess -= block.length();
  return count;
}

void BuildOutputPane::LeaveOut(int count) {
  QTextDocument& document = *TextView().document();
  const int first = FirstLineBlock();
  QTextCursor cursor(document.findBlockByNumber(first));
  if (first + count < document.blockCount()) {
    cursor.setPosition(document.findBlockByNumber(first + count).position(), QTextCursor::KeepAnchor);
  } else {
    // Every line so far: from the end of the block above them to the end.
    cursor.setPosition(document.findBlockByNumber(first - 1).position());
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  }
  cursor.removeSelectedText();
  m_linesShown -= count;
  m_outputLinesHeld -= count;
  m_sections.back().blocks -= count;
  m_sections.back().outputLines -= count;
  m_linesLeftOut += count;
}

// Above the run's lines, the note of those left out: how many (unless the
// log was skipped unread), and the log that has them all.
void BuildOutputPane::ShowLeftOutNote() {
  const QString& log = m_sections.back().logPath;
  const QString note = m_outputSkipped
                           ? res::Message(res::MessageId::BuildOutputSkipped).arg(log)
                           : res::Message(res::MessageId::BuildLinesLeftOut).arg(m_linesLeftOut).arg(log);
  const int noteBlock = OpenSectionStart() + 1;
  if (!m_hasLeftOutNote) {
    InsertBlockBefore(noteBlock);
    m_hasLeftOutNote = true;
    ++m_sections.back().blocks;
  }
  SetBlockText(noteBlock, note);
}

// The pane's first line names the logs of the runs that went.
void BuildOutputPane::ShowGoneRunsLine() {
  if (m_goneLogs.size() == 1) InsertBlockBefore(0);
  const QString line = res::Message(res::MessageId::BuildRunsLeftOut)
                           .arg(m_goneLogs.size())
                           .arg(m_goneLogs.join(QStringLiteral(", ")));
  SetBlockText(0, line);
}

int BuildOutputPane::OpenSectionStart() const {
  int start = m_goneLogs.isEmpty() ? 0 : 1;
  for (size_t i = 0; i + 1 < m_sections.size(); ++i) start += m_sections[i].blocks;
  return start;
}

// An empty block where the block of that number is, or after the last one.
void BuildOutputPane::InsertBlockBefore(int number) {
  QTextDocument& document = *TextView().document();
  if (number >= document.blockCount()) {
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    return;
  }
  QTextCursor(document.findBlockByNumber(number)).insertBlock();
}

void BuildOutputPane::SetBlockText(int number, const QString& text) {
  QTextCursor cursor(TextView().document()->findBlockByNumber(number));
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(text);
}

// A block of the last section.
void BuildOutputPane::AppendBlock(const QString& text) {
  QTextCursor cursor(TextView().document());
  cursor.movePosition(QTextCursor::End);
  if (!TextView().document()->isEmpty()) cursor.insertBlock();
  cursor.insertText(text);
  ++m_sections.back().blocks;
}

}  // namespace zemta
