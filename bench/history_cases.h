#pragma once

#include <cstddef>

namespace bench {

class FixtureFolder;

// "history-open" (the list of the versions of an entry with that many kept)
// against libgit2's own log walk doing the same reads, and "history-diff" (the
// character differences of two versions of an entry of that many bytes) against
// a plain character diff; "history-save" (Ctrl+S on an entry of that many
// bytes) with the history kept ("on") and not ("off").
void RegisterHistoryCases(FixtureFolder& fixtures, int versions, size_t bytes, int repetitions);

}  // namespace bench
