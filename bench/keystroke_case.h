#pragma once

#include <cstddef>

namespace bench {

class FixtureFolder;

// "keystroke": keys typed at the end of an entry of the given size in Zemta's
// editor with its document, with the recovery keeper watching ("recovery-on")
// and without ("recovery-off").
void RegisterKeystrokeCase(FixtureFolder& fixtures, size_t bytes, int repetitions);

}  // namespace bench
