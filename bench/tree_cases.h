#pragma once

#include <vector>

namespace bench {

class FixtureFolder;

// "open" (an empty tree filled and painted) at every size of openSizes and
// "rescan" (a full tree rebuilt and painted) at rescanSize: Zemta's
// RefreshEntries + FillTree against the bare tree.
void RegisterTreeCases(FixtureFolder& fixtures, const std::vector<int>& openSizes, int rescanSize, int repetitions);

// Fills the tree both ways; raises std::runtime_error when the items differ.
void CheckSameTrees(FixtureFolder& fixtures, int count);

}  // namespace bench
