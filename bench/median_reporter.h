#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

// The median of the values; 0 for none.
double MedianOf(std::vector<double> values);

// Keeps the seconds per iteration of every repetition of every case, and the
// cases that failed, and prints nothing but a progress count.
class MedianReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;

  bool Has(const std::string& name) const;
  // Median seconds per iteration of the case; 0 when it did not run.
  double Median(const std::string& name) const;
  const std::vector<std::string>& Errors() const;
  // Every case's median, one line each.
  void PrintMedians(std::ostream& out) const;

 private:
  std::map<std::string, std::vector<double>> m_seconds;
  std::vector<std::string> m_errors;
  int m_runs = 0;
};

}  // namespace bench
