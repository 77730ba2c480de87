#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace bench {

// The one table of a run: per case Zemta's value, the baseline's, their ratio
// and the goal the ratio must not exceed.
class ResultTable {
 public:
  struct Row {
    std::string name;
    double zemta = 0;     // 0: the case did not run
    double baseline = 0;  // 0: the case did not run
    std::string unit;     // "ms" or "MB"
    double goal = 0;      // the largest ratio allowed
    // When set, the largest value of Zemta's allowed instead: no ratio is shown or judged.
    double limit = 0;
  };

  void Add(const Row& row);
  // judge: false for a smoke run on tiny fixtures, whose ratios mean nothing.
  void Print(std::ostream& out, bool judge) const;
  // True when every row ran and met its goal.
  bool AllMet() const;

 private:
  static bool Ran(const Row& row);
  static bool Met(const Row& row);

  std::vector<Row> m_rows;
};

}  // namespace bench
