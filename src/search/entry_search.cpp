#include "search/entry_search.h"

#include "search/entry_text.h"
#include "search/entry_text_cache.h"
#include "search/text_matcher.h"

#include <QMetaObject>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Often enough that results seem to come at once, rarely enough that the list
// is not redrawn for every file.
constexpr auto kBatchInterval = std::chrono::milliseconds(40);
// Room for the match and its surroundings in a row of the list.
constexpr qsizetype kExcerptBefore = 40;
constexpr qsizetype kExcerptLength = 200;

QString Excerpt(const QString& text, qsizetype lineStart, qsizetype lineEnd, qsizetype match) {
  if (lineEnd - lineStart <= kExcerptLength) return text.mid(lineStart, lineEnd - lineStart);
  qsizetype start = std::max(lineStart, match - kExcerptBefore);
  if (start > lineStart && text[start].isLowSurrogate()) --start;
  return text.mid(start, std::min(kExcerptLength, lineEnd - start));
}

// Each line holding the query once, with its first match; stops at limit hits.
void FindLines(const TextMatcher& matcher, const QString& text, const QString& folded, int entry, int limit,
               std::vector<SearchHit>& hits, int& found) {
  int line = 0;
  qsizetype counted = 0;
  for (qsizetype at = matcher.IndexIn(folded); at >= 0 && found < limit;) {
    line += static_cast<int>(QStringView(folded).sliced(counted, at - counted).count(u'\n'));
    const qsizetype lineStart = folded.lastIndexOf(u'\n', at) + 1;
    qsizetype lineEnd = folded.indexOf(u'\n', at);
    if (lineEnd < 0) lineEnd = folded.size();
    hits.push_back({entry, line, at, matcher.QueryLength(), Excerpt(text, lineStart, lineEnd, at)});
    ++found;
    counted = at;
    at = lineEnd < folded.size() ? matcher.IndexIn(folded, lineEnd) : -1;
  }
}

}  // namespace

EntrySearch::EntrySearch(EntryTextCache& cache, QObject* parent) : QObject(parent), m_cache(cache) {}

EntrySearch::~EntrySearch() { Cancel(); }

void EntrySearch::Start(std::vector<CString> paths, const QString& query, int limit) {
  Cancel();
  Job job{std::move(paths), query, limit, ++m_generation};
  m_worker = std::jthread([this, job = std::move(job)](std::stop_token stop) { Run(stop, job); });
}

// Waits for the thread at most one file's read: it looks for the stop between files.
void EntrySearch::Cancel() {
  ++m_generation;
  m_worker.request_stop();
  if (m_worker.joinable()) m_worker.join();
}

void EntrySearch::Run(std::stop_token stop, const Job& job) {
  const TextMatcher matcher(job.query);
  Summary summary;
  std::vector<SearchHit> batch;
  QString text;
  QString folded;
  Clock::time_point delivered = Clock::now();
  for (size_t i = 0; i < job.paths.size() && !stop.stop_requested() && summary.hits < job.limit; ++i) {
    if (!TextOf(job.paths[i], text)) {
      ++summary.skipped;
      continue;
    }
    TextMatcher::Fold(text, folded);
    FindLines(matcher, text, folded, static_cast<int>(i), job.limit, batch, summary.hits);
    if (!batch.empty() && Clock::now() - delivered >= kBatchInterval) {
      Deliver(job.generation, std::move(batch));
      batch.clear();
      delivered = Clock::now();
    }
  }
  if (stop.stop_requested()) return;
  summary.limited = summary.hits >= job.limit;
  if (!batch.empty()) Deliver(job.generation, std::move(batch));
  DeliverEnd(job.generation, summary);
}

bool EntrySearch::TextOf(const CString& path, QString& text) const {
  const std::optional<platform::FileVersion> version = platform::VersionOf(path);
  if (!version) return false;
  if (std::optional<QString> cached = m_cache.Find(path, *version)) {
    text = std::move(*cached);
    return true;
  }
  if (!entry_text::ReadEditorText(path, text).ok()) return false;
  // The decoder leaves room for one character per byte: twice what Japanese text needs.
  text.squeeze();
  m_cache.Store(path, *version, text);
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
