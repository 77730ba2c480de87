#pragma once

#include <string>

namespace bench {

class FixtureFolder;

struct StartupResult {
  // Medians; 0 when not measured.
  double zemtaSeconds = 0;
  double bareSeconds = 0;
  double zemtaPeakMegabytes = 0;
  double barePeakMegabytes = 0;
  // The resident set at the first paint.
  double zemtaResidentMegabytes = 0;
  double bareResidentMegabytes = 0;
  std::string error;  // why not measured
};

// Starts Zemta (its start-up program linked beside the workspace's "data.ini")
// and the bare program in turn, runs times each after one start each to warm
// up, each from process start to the first paint of its main window; both
// must show a window of the same size with the same number of tree items.
// programFolder holds zemta_startup and bare_startup. Both run on the X
// display given (":N"), or offscreen when it is empty.
StartupResult MeasureStartup(FixtureFolder& fixtures, int count, int runs, const std::string& programFolder,
                             const std::string& display);

}  // namespace bench
