#pragma once

#include <cstddef>
#include <vector>

namespace bench {

class FixtureFolder;

// "search" (every entry read, decoded and searched, the cache empty) and
// "search-again" (the same search, nothing changed since) at every size, of
// written entries: Zemta's search against the bare search.
void RegisterSearchCases(FixtureFolder& fixtures, const std::vector<int>& sizes, int repetitions);

// Searches both ways; raises std::runtime_error when the lines found differ.
void CheckSameSearch(FixtureFolder& fixtures, int count);

// The memory of Zemta's cache after one search, and the least any such cache
// holds: the decoded texts and their paths.
struct SearchMemory {
  double cacheMegabytes = 0;
  double textMegabytes = 0;
};
SearchMemory MeasureSearchMemory(FixtureFolder& fixtures, int count);

}  // namespace bench
