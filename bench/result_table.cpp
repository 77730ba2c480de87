#include "bench/result_table.h"

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

void ResultTable::Add(const Row& row) { m_rows.push_back(row); }

void ResultTable::Print(std::ostream& out, bool judge) const {
  out << "| case | Zemta | baseline | ratio | goal | met |\n|---|---:|---:|---:|---:|---|\n";
  for (const Row& row : m_rows) {
    out << "| " << row.name << " | ";
    if (!Ran(row)) {
      out << "not run | not run | | ≤ " << Fixed(row.goal, 1) << " | no |\n";
      continue;
    }
    const std::string met = !judge ? "(smoke)" : Met(row) ? "yes" : "NO";
    out << Fixed(row.zemta, 1) << ' ' << row.unit << " | " << Fixed(row.baseline, 1) << ' ' << row.unit << " | "
        << Fixed(row.zemta / row.baseline, 2) << " | ≤ " << Fixed(row.goal, 1) << " | " << met << " |\n";
  }
}

bool ResultTable::AllMet() const { return std::all_of(m_rows.begin(), m_rows.end(), Met); }

bool ResultTable::Ran(const Row& row) { return row.zemta > 0 && row.baseline > 0; }

bool ResultTable::Met(const Row& row) { return Ran(row) && row.zemta / row.baseline <= row.goal; }

}  // namespace bench
