#include "search/entry_search.h"

#include "entries/entry_file.h"
#include "search/entry_text_cache.h"
#include "search/text_matcher.h"

#include <QMetaObject>

#include <atomic>

#include <algorithm>
#include <chrono>
#include <utility>

namespace zemta {

namespace {

using Clock = std::chrono::steady_clock;

// Often enough that results seem to come at once, rarely enough that the list
// is not redrawn for every file.
constexpr auto kBatchInterval = std::chrono::milliseconds(40);
// Room for the match and its surroundings in a row of the list.
constexpr qsizetype kExcerptBefore = 40;
constexpr qsizetype kExcerptLength = 200;
// Enough threads to keep the system busy opening files, few enough to leave the
// machine to the user.
constexpr unsigned kMostReaders = 4;
constexpr auto kAwaitPause = std::chrono::milliseconds(1);

unsigned ReaderCount() { return std::clamp(std::thread::hardware_concurrency(), 1u, kMostReaders); }

QString Excerpt(const QString& text, qsizetype lineStart, qsizetype lineEnd, qsizetype match) {
  if (lineEnd - lineStart <= kExcerptLength) return text.mid(lineStart, lineEnd - lineStart);
  qsizetype start = std::max(lineStart, match - kExcerptBefore);
  if (start > lineStart && text[start].isLowSurrogate()) --start;
  qsizetype end = std::min(lineEnd, start + kExcerptLength);
  if (end < lineEnd && text[end].isLowSurrogate()) ++end;
  const QString ellipsis = QStringLiteral("…");
  return (start > lineStart ? ellipsis : QString()) + text.mid(start, end - start) + (end < lineEnd ? ellipsis : QString());
}

// Each line holding the query once, with its first match, added to the file's
// hits while they are fewer than keep; the lines counted, kept or not.
int FindLines(const TextMatcher& matcher, const QString& text, const QString& folded, int entry, int keep,
              std::vector<SearchHit>& hits) {
  int found = 0;
  int line = 0;
  qsizetype counted = 0;
  for (qsizetype at = matcher.IndexIn(folded); at >= 0; ++found) {
    qsizetype lineEnd = folded.indexOf(u'\n', at);
    if (lineEnd < 0) lineEnd = folded.size();
    if (std::cmp_less(hits.size(), keep)) {
      line += static_cast<int>(QStringView(folded).sliced(counted, at - counted).count(u'\n'));
      counted = at;
      const qsizetype lineStart = folded.lastIndexOf(u'\n', at) + 1;
      hits.push_back({entry, line, at, matcher.QueryLength(), Excerpt(text, lineStart, lineEnd, at)});
    }
    at = lineEnd < folded.size() ? matcher.IndexIn(folded, lineEnd) : -1;
  }
  return found;
}

}  // namespace

// The lines of each file, filled by the reader that took it.
struct EntrySearch::FileLines {
  // Set after the hits: once it is not Pending, the hits are the reader's no more.
  std::atomic<FileState> state{FileState::Pending};
  std::vector<SearchHit> hits;
  int found = 0;
};

struct EntrySearch::Progress {
  explicit Progress(size_t count) : files(count) {}
  std::vector<FileLines> files;
  std::atomic<size_t> next{0};
  // Set when the limit is reached: the readers only count from then on.
  std::atomic<bool> full{false};
};

EntrySearch::EntrySearch(EntryTextCache& cache, QObject* parent) : QObject(parent), m_cache(cache) {}

EntrySearch::~EntrySearch() { Cancel(); }

void EntrySearch::Start(std::vector<CString> paths, const QString& query, int limit) {
  Cancel();
  Job job{std::move(paths), query, limit, ++m_generation};
  m_worker = std::jthread([this, job = std::move(job)](std::stop_token stop) { Run(stop, job); });
}

// Waits at most one file's read: the readers look for the stop between files.
void EntrySearch::Cancel() {
  ++m_generation;
  m_worker.request_stop();
  if (m_worker.joinable()) m_worker.join();
}

// The files are read by several threads at once, each taking the next file
// not taken yet: most of a search is waiting for the system to open files.
// This thread hands the lines on in the order of the paths.
void EntrySearch::Run(std::stop_token stop, const Job& job) {
  Progress progress(job.paths.size());
  std::vector<std::jthread> readers;
  for (unsigned i = 0; i < ReaderCount(); ++i) readers.emplace_back([&] { ReadInTurn(stop, job, progress); });
  Summary summary;
  std::vector<SearchHit> batch;
  Clock::time_point delivered = Clock::now();
  for (size_t i = 0; i < job.paths.size(); ++i) {
    FileLines& file = progress.files[i];
    const FileState state = AwaitFile(stop, file);
    if (state == FileState::Pending) break;
    if (state == FileState::Unreadable) ++summary.skipped;
    summary.found += file.found;
    for (SearchHit& hit : file.hits) {
      if (summary.hits == job.limit) break;
      batch.push_back(std::move(hit));
      ++summary.hits;
    }
    file.hits = {};
    if (summary.hits == job.limit) progress.full = true;
    if (!batch.empty() && Clock::now() - delivered >= kBatchInterval) {
      Deliver(job.generation, std::move(batch));
      batch.clear();
      delivered = Clock::now();
    }
  }
  if (stop.stop_requested()) return;
  if (!batch.empty()) Deliver(job.generation, std::move(batch));
  DeliverEnd(job.generation, summary);
}

void EntrySearch::ReadInTurn(std::stop_token stop, const Job& job, Progress& progress) const {
  const TextMatcher matcher(job.query);
  QString text;
  QString folded;
  for (size_t i = progress.next++; i < job.paths.size() && !stop.stop_requested(); i = progress.next++) {
    FileLines& file = progress.files[i];
    const bool read = TextOf(job.paths[i], text);
    if (read) {
      TextMatcher::Fold(text, folded);
      file.found = FindLines(matcher, text, folded, static_cast<int>(i), progress.full ? 0 : job.limit, file.hits);
    }
    file.state.store(read ? FileState::Read : FileState::Unreadable, std::memory_order_release);
  }
}

// A look now and then, not a wake-up per file: the readers finish files far
// more often than the list needs news, and each wake-up costs a switch of threads.
EntrySearch::FileState EntrySearch::AwaitFile(const std::stop_token& stop, const FileLines& file) {
  for (;;) {
    const FileState state = file.state.load(std::memory_order_acquire);
    if (state != FileState::Pending || stop.stop_requested()) return state;
    std::this_thread::sleep_for(kAwaitPause);
  }
}

// A file's name is looked up in its folder once for a text in the cache, and
// twice for a read (the reader checks that it is a plain file before opening it):
// in a folder of thousands of entries those look-ups are most of a search's time.
bool EntrySearch::TextOf(const CString& path, QString& text) const {
  if (m_cache.Holds(path)) {
    const std::optional<platform::FileVersion> version = platform::VersionOf(path);
    if (!version) return false;
    if (std::optional<QString> cached = m_cache.Find(path, *version)) {
      text = std::move(*cached);
      return true;
    }
  }
  platform::FileVersion version;
  if (!EntryFile::ReadText(path, text, &version).ok()) return false;
  // The decoder leaves room for one character per byte: twice what Japanese text needs.
  text.squeeze();
  m_cache.Store(path, version, text);
  return true;
}

void EntrySearch::Deliver(uint64_t generation, std::vector<SearchHit> hits) {
  QMetaObject::invokeMethod(
      this,
      [this, generation, hits = std::move(hits)] {
        if (generation == m_generation) emit Found(hits);
      },
      Qt::QueuedConnection);
}

void EntrySearch::DeliverEnd(uint64_t generation, const Summary& summary) {
  QMetaObject::invokeMethod(
      this,
      [this, generation, summary] {
        if (generation == m_generation) emit Finished(summary);
      },
      Qt::QueuedConnection);
}

}  // namespace zemta
