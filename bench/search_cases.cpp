/*
 * Times a text search over written entries two ways, through Zemta's cache-backed search and
 * through a bare one, and checks that both find the same lines. Both sides take their file list
 * from EntryPaths and use the same query, so a hit's file index means the same file on either
 * side. Zemta's search reports through signals, so ZemtaSearch runs an event loop of its own and
 * behaves like a blocking call for the cases, the check and the memory measurement.
 */
#include "bench/search_cases.h"

#include "app/entry_search_pane.h"
#include "bench/bare_search.h"
#include "bench/bare_tree.h"
#include "bench/case_support.h"
#include "bench/fixture_folder.h"
#include "search/entry_search.h"
#include "entries/entry_file.h"
#include "search/entry_text_cache.h"

#include <QEventLoop>

#include <stdexcept>
#include <string>

namespace bench {

namespace {

// About a thousand lines of the 24,800 entries: the memos of days 12, 120-129,
// 1200-1299 and 12000-12999, in other cases than written.
const QString kQuery = QStringLiteral("DAY 12");

std::vector<std::string> EntryPaths(const Manuscript& manuscript) {
  std::vector<std::string> paths;
  for (const std::string& name : ListEntryNames(manuscript.log)) paths.push_back(manuscript.log + "/" + name);
  return paths;
}

// Zemta's search to its end, with the lines as they arrived.
std::vector<zemta::SearchHit> ZemtaSearch(zemta::EntryTextCache& cache, const std::vector<std::string>& paths) {
  zemta::EntrySearch search(cache);
  std::vector<zemta::SearchHit> hits;
  QEventLoop loop;
  // Both connections are made before Start, so no batch and no end signal can come before there is
  // a listener. The handlers refer to locals, which stay alive because loop.exec() returns only
  // once the loop has been told to quit.
  QObject::connect(&search, &zemta::EntrySearch::Found,
                   [&hits](const std::vector<zemta::SearchHit>& found) { hits.insert(hits.end(), found.begin(), found.end()); });
  QObject::connect(&search, &zemta::EntrySearch::Finished, &loop, &QEventLoop::quit);
  search.Start(std::vector<CString>(paths.begin(), paths.end()), kQuery, zemta::EntrySearchPane::kMostResults);
  loop.exec();
  return hits;
}

void RegisterSizes(FixtureFolder& fixtures, int count, int repetitions) {
  RegisterCase(CaseName("search", "zemta", count), repetitions, [&fixtures, count](benchmark::State& state) {
    const std::vector<std::string> paths = EntryPaths(fixtures.WrittenEntries(count));
    zemta::EntryTextCache cache;
    // The cache outlives the iterations but is cleared ahead of each search; otherwise only the
    // first one would read and decode the files.
    TimeIterations(state, [&] { cache.Clear(); }, [&] { ZemtaSearch(cache, paths); });
  });
  RegisterCase(CaseName("search-again", "zemta", count), repetitions, [&fixtures, count](benchmark::State& state) {
    const std::vector<std::string> paths = EntryPaths(fixtures.WrittenEntries(count));
    zemta::EntryTextCache cache;
    // This search fills the cache before the timing starts, so the timed ones meet entries it
    // already holds.
    ZemtaSearch(cache, paths);
    TimeIterations(state, [] {}, [&] { ZemtaSearch(cache, paths); });
  });
  RegisterCase(CaseName("search", "baseline", count), repetitions, [&fixtures, count](benchmark::State& state) {
    const std::vector<std::string> paths = EntryPaths(fixtures.WrittenEntries(count));
    TimeIterations(state, [] {}, [&] { BareSearch(paths, kQuery); });
  });
}

}  // namespace

void RegisterSearchCases(FixtureFolder& fixtures, const std::vector<int>& sizes, int repetitions) {
  for (const int count : sizes) RegisterSizes(fixtures, count, repetitions);
}

void CheckSameSearch(FixtureFolder& fixtures, int count) {
  const std::vector<std::string> paths = EntryPaths(fixtures.WrittenEntries(count));
  zemta::EntryTextCache cache;
  const std::vector<zemta::SearchHit> zemta = ZemtaSearch(cache, paths);
  const std::vector<BareHit> bare = BareSearch(paths, kQuery);
  // Two empty results count as a difference, since a query that matches nothing would prove
  // nothing. The equal sizes also keep bare[i] in range in the loop below, which stops at the
  // first mismatch.
  bool same = zemta.size() == bare.size() && !zemta.empty();
  for (size_t i = 0; same && i < zemta.size(); ++i)
    same = static_cast<size_t>(zemta[i].entry) == bare[i].file && zemta[i].line == bare[i].line &&
           zemta[i].excerpt == bare[i].text;
  if (!same) {
    throw std::runtime_error("the searches of " + std::to_string(count) + " entries differ: " +
                             std::to_string(zemta.size()) + " against " + std::to_string(bare.size()) + " lines");
  }
}

SearchMemory MeasureSearchMemory(FixtureFolder& fixtures, int count) {
  const std::vector<std::string> paths = EntryPaths(fixtures.WrittenEntries(count));
  zemta::EntryTextCache cache;
  ZemtaSearch(cache, paths);
  // Counts two bytes per UTF-16 unit plus the path's bytes: a text of 1,000 units under a path of
  // 40 bytes adds 2,040. An entry that cannot be read adds nothing.
  size_t textBytes = 0;
  for (const std::string& path : paths) {
    QString text;
    // Any cache keyed by path holds the paths too.
    if (zemta::EntryFile::ReadText(path, text).ok())
      textBytes += static_cast<size_t>(text.size()) * sizeof(char16_t) + path.size();
  }
  constexpr double kMegabyte = 1 << 20;
  return {static_cast<double>(cache.MemoryBytes()) / kMegabyte, static_cast<double>(textBytes) / kMegabyte};
}

}  // namespace bench
