#include "bench/median_reporter.h"

#include <algorithm>
#include <iostream>

#include <unistd.h>

namespace bench {

double MedianOf(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

bool MedianReporter::ReportContext(const Context&) { return true; }

void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Iteration) continue;
    const std::string name = run.run_name.function_name;
    if (run.error_occurred) {
      m_errors.push_back(name + ": " + run.error_message);
      continue;
    }
    m_seconds[name].push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
  }
  ++m_runs;
  if (::isatty(STDERR_FILENO)) std::cerr << "\rrepetitions run: " << m_runs << std::flush;
}

bool MedianReporter::Has(const std::string& name) const { return m_seconds.count(name) != 0; }

double MedianReporter::Median(const std::string& name) const {
  const auto found = m_seconds.find(name);
  return found == m_seconds.end() ? 0 : MedianOf(found->second);
}

const std::vector<std::string>& MedianReporter::Errors() const { return m_errors; }

void MedianReporter::PrintMedians(std::ostream& out) const {
  for (const auto& [name, seconds] : m_seconds)
    out << name << ": " << MedianOf(seconds) * 1000 << " ms (" << seconds.size() << " repetitions)\n";
}

}  // namespace bench
