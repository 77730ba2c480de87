#include "bench/other_years_case.h"

#include "app/other_years_entries.h"
#include "app/zemta_doc.h"
#include "bench/bare_tree.h"
#include "bench/case_support.h"
#include "bench/fixture_folder.h"
#include "platform/io/executable_path.h"

#include <QDate>

#include <stdexcept>

namespace bench {

void RegisterOtherYearsCase(FixtureFolder& fixtures, int count, int repetitions) {
  RegisterCase(CaseName("other-years", "zemta", count), repetitions, [&fixtures, count](benchmark::State& state) {
    const Manuscript& manuscript = fixtures.WrittenEntries(count);
    platform::SetExecutablePathForTesting(manuscript.executable);
    CZemtaDoc document;
    document.RefreshEntries();
    // A day in the middle of the entries' years, as the open entry's.
    const QDate day = QDate(1970, 1, 1).addDays(count / 2);
    const size_t years = QDate(1970, 1, 1).addDays(count - 1).year() - 1970;
    TimeIterations(state, Settle, [&] {
      if (zemta::FindOtherYearsEntries(document, day).size() + 1 < years)
        throw std::runtime_error("this day in other years missed entries");
    });
    platform::SetExecutablePathForTesting("");
  });
  RegisterCase(CaseName("other-years", "baseline", count), repetitions, [&fixtures, count](benchmark::State& state) {
    const std::string folder = fixtures.WrittenEntries(count).log;
    TimeIterations(state, Settle, [&] { benchmark::DoNotOptimize(ListEntryNames(folder)); });
  });
}

}  // namespace bench
