#pragma once

namespace bench {

class FixtureFolder;

// "other-years": the entries of one day's month and day in every other year,
// with their first lines, from the document's list of count written entries,
// against "list" (the bare listing of the same manuscript folder).
void RegisterOtherYearsCase(FixtureFolder& fixtures, int count, int repetitions);

}  // namespace bench
