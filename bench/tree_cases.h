#pragma once

#include <vector>

namespace bench {

class FixtureFolder;

// A folder of entries with files of other names beside them.
struct CrowdedFolder {
  int entries = 0;
  int otherFiles = 0;
};

// "open" (an empty tree filled and painted) at every size of openSizes,
// "open-years" (the same with the months grouped by year) at yearsSize,
// "rescan" (a full tree rebuilt and painted) at rescanSize, and "crowded" (open
// in the crowded folder): Zemta's RefreshEntries + FillTree against the bare tree.
void RegisterTreeCases(FixtureFolder& fixtures, const std::vector<int>& openSizes, int yearsSize, int rescanSize,
                       const CrowdedFolder& crowded, int repetitions);

// Fills the tree both ways; raises std::runtime_error when the items differ.
void CheckSameTrees(FixtureFolder& fixtures, int count, int otherFiles = 0, bool byYear = false);

}  // namespace bench
