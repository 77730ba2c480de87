#pragma once

namespace bench {

class FixtureFolder;

// "folders": a rescan of a manuscript folder of count sub-folders named
// "*.diary" (each searched, so each watched), the document's RefreshEntries
// with its watch against the same scan without it.
void RegisterWatchCases(FixtureFolder& fixtures, int count, int repetitions);

}  // namespace bench
