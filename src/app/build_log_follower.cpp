#include "app/build_log_follower.h"

#include "platform/text/output_line.h"
#include "res/messages.h"

#include <utility>

namespace zemta {

namespace {

// Enough bytes for kLongestLine characters in any encoding (three bytes at
// most to a character shown), and a character more.
constexpr size_t kSegmentBytes = 3 * BuildLogFollower::kLongestLine + 6;

// The first characters of a text, a surrogate pair never cut.
QString Leading(const QString& text, qsizetype count) {
  if (count < text.size() && text[count].isLowSurrogate()) --count;
  return text.left(count);
}

// A cut line says so after the part shown.
QString WithCutNote(const QString& line, bool cut) {
  return cut ? line + res::Message(res::MessageId::BuildLineCut) : line;
}

}  // namespace

BuildLogFollower::BuildLogFollower(const BuildRun& run)
    : m_reader(run.logPath, static_cast<int64_t>(run.header.size())) {}

QStringList BuildLogFollower::Read(qint64 maxBytes, bool& more) {
  const std::string bytes = m_reader.Read(maxBytes);
  more = static_cast<qint64>(bytes.size()) == maxBytes;
  QStringList lines;
  Take(bytes, lines);
  return lines;
}

long long BuildLogFollower::SkipToLastLines(int lines, qint64 mostBytes) {
  bool intoLine = false;
  const int64_t start = m_reader.StartOfLastLines(lines, mostBytes, intoLine);
  const int64_t skipped = start - m_reader.Offset();
  if (skipped <= 0) return 0;
  // Every line end skipped ends a line left out, the one begun among them.
  const long long leftOut = intoLine || skipped > mostBytes ? -1 : m_reader.LineEndsBefore(start);
  m_reader.SkipTo(start);
  m_segment.clear();
  m_segmentCut = m_lineCut = m_crPending = false;
  m_line.clear();
  m_skippingLine = intoLine;
  return leftOut;
}

QStringList BuildLogFollower::TakeRest() {
  QStringList lines;
  m_crPending = false;
  if (!m_segment.empty() || !m_line.isEmpty()) EndLine(lines);
  m_skippingLine = false;
  return lines;
}

// Windows programs end their lines with CR LF; a CR before anything else goes
// back to the line's start.
void BuildLogFollower::Take(std::string_view bytes, QStringList& lines) {
  while (!bytes.empty()) {
    if (std::exchange(m_crPending, false)) {
      if (bytes.front() == '\n') {
        EndLine(lines);
        bytes.remove_prefix(1);
        continue;
      }
      EndSegment();
    }
    const size_t end = bytes.find_first_of("\r\n");
    AddToSegment(bytes.substr(0, end));
    if (end == std::string_view::npos) return;
    if (bytes[end] == '\n') EndLine(lines);
    else m_crPending = true;
    bytes.remove_prefix(end + 1);
  }
}

void BuildLogFollower::AddToSegment(std::string_view bytes) {
  if (m_skippingLine) return;
  const size_t room = kSegmentBytes - std::min(kSegmentBytes, m_segment.size());
  m_segment.append(bytes.substr(0, room));
  if (bytes.size() > room) m_segmentCut = true;
}

// The segment overwrites the line from its start, as on a terminal.
QString BuildLogFollower::Overwritten(bool goesOn, bool& cut) const {
  const QString shown = platform::DecodeOutputLine(m_segment, goesOn);
  qsizetype kept = shown.size();
  if (kept < m_line.size() && m_line[kept].isLowSurrogate()) ++kept;
  QString line = shown + m_line.mid(kept);
  cut = m_lineCut || m_segmentCut || line.size() > kLongestLine;
  return line.size() > kLongestLine ? Leading(line, kLongestLine) : line;
}

void BuildLogFollower::EndSegment() {
  bool cut = false;
  m_line = Overwritten(m_segmentCut, cut);
  m_lineCut = cut;
  m_segment.clear();
  m_segmentCut = false;
}

// While more may come, a character cut at the end waits for the rest.
QString BuildLogFollower::PendingLine() const {
  if (m_skippingLine) return QString();
  bool cut = m_lineCut;
  const QString line = m_segment.empty() ? m_line : Overwritten(true, cut);
  return WithCutNote(line, cut);
}

void BuildLogFollower::EndLine(QStringList& lines) {
  if (std::exchange(m_skippingLine, false)) return;
  EndSegment();
  QString line = WithCutNote(std::exchange(m_line, QString()), std::exchange(m_lineCut, false));
  if (!line.trimmed().isEmpty()) m_lastNonEmpty = line;
  lines.append(std::move(line));
}

}  // namespace zemta
