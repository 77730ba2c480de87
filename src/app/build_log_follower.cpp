#include "app/build_log_follower.h"

#include "platform/text/output_line.h"

namespace {

// A line with no end in sight is shown in pieces of this size, so that one
// endless line does not hold the whole output back.
constexpr size_t kLongestLine = 64 << 10;

}  // namespace

CBuildLogFollower::CBuildLogFollower(const BuildRun& run)
    : m_reader(run.logPath, static_cast<int64_t>(run.header.size())) {}

QStringList CBuildLogFollower::Read(qint64 maxBytes, bool& more) {
  const std::string bytes = m_reader.Read(maxBytes);
  more = static_cast<qint64>(bytes.size()) == maxBytes;
  QStringList lines;
  size_t start = 0;
  for (size_t end = bytes.find('\n'); end != std::string::npos; end = bytes.find('\n', start)) {
    if (m_partial.empty()) {
      AddLine(std::string_view(bytes).substr(start, end - start), lines);
    } else {
      m_partial.append(bytes, start, end - start);
      AddLine(m_partial, lines);
      m_partial.clear();
    }
    start = end + 1;
  }
  m_partial.append(bytes, start, std::string::npos);
  if (m_partial.size() >= kLongestLine) lines.append(TakeRest());
  return lines;
}

QStringList CBuildLogFollower::TakeRest() {
  QStringList lines;
  if (!m_partial.empty()) AddLine(m_partial, lines);
  m_partial.clear();
  return lines;
}

void CBuildLogFollower::AddLine(std::string_view bytes, QStringList& lines) {
  // Windows programs end their lines with CR LF.
  if (bytes.ends_with('\r')) bytes.remove_suffix(1);
  QString line = platform::DecodeOutputLine(bytes);
  if (!line.trimmed().isEmpty()) m_lastNonEmpty = line;
  lines.append(std::move(line));
}
