#include "bench/result_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {

namespace {

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// "1.3", "1.05": as many decimals as the goal has.
std::string Goal(double goal) {
  const bool tenths = std::abs(goal * 10 - std::round(goal * 10)) < 1e-9;
  return "≤ " + Fixed(goal, tenths ? 1 : 2);
}

std::string GoalOf(const ResultTable::Row& row) {
  return row.limit > 0 ? "≤ " + Fixed(row.limit, 0) + ' ' + row.unit : Goal(row.goal);
}

// A row judged by its own value has a baseline near nothing (an idle loop): its ratio says nothing.
std::string RatioOf(const ResultTable::Row& row) {
  return row.limit > 0 ? "–" : Fixed(row.zemta / row.baseline, 2);
}

}  // namespace

void ResultTable::Add(const Row& row) { m_rows.push_back(row); }

void ResultTable::Print(std::ostream& out, bool judge) const {
  out << "| case | Zemta | baseline | ratio | goal | met |\n|---|---:|---:|---:|---:|---|\n";
  for (const Row& row : m_rows) {
    out << "| " << row.name << " | ";
    if (!Ran(row)) {
      out << "not run | not run | | " << GoalOf(row) << " | no |\n";
      continue;
    }
    const std::string met = !judge ? "(smoke)" : Met(row) ? "yes" : "NO";
    out << Fixed(row.zemta, 1) << ' ' << row.unit << " | " << Fixed(row.baseline, 1) << ' ' << row.unit << " | "
        << RatioOf(row) << " | " << GoalOf(row) << " | " << met << " |\n";
  }
}

bool ResultTable::AllMet() const { return std::all_of(m_rows.begin(), m_rows.end(), Met); }

// A baseline judged by no ratio may well measure nothing.
bool ResultTable::Ran(const Row& row) { return row.zemta > 0 && (row.baseline > 0 || row.limit > 0); }

bool ResultTable::Met(const Row& row) {
  if (!Ran(row)) return false;
  return row.limit > 0 ? row.zemta <= row.limit : row.zemta / row.baseline <= row.goal;
}

}  // namespace bench
