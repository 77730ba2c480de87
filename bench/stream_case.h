#pragma once

#include <cstddef>

namespace bench {

class FixtureFolder;

struct StreamResult {
  // The longest time between two turns of the event loop, in milliseconds.
  double paneStallMs = 0;
  double idleStallMs = 0;
  // Heap in use while the text is shown, in megabytes.
  double paneMegabytes = 0;
  double bareMegabytes = 0;  // a bare text view given the same last 10,000 lines
};

// A writer thread appends bytes of output lines to a run's log as fast as it
// can, while the build output pane follows the log; then the same writing
// with the event loop idle. The pane must end with the last 10,000 lines.
StreamResult MeasureStreaming(FixtureFolder& fixtures, size_t bytes);

}  // namespace bench
