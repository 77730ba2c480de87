#pragma once

#include <QString>

#include <string>
#include <vector>

// The plainest code that searches the entries: each file read whole, decoded
// with one iconv call, cut into lines, each line asked whether it holds the
// query in either case.
namespace bench {

struct BareHit {
  size_t file = 0;
  int line = 0;
  QString text;
};

std::vector<BareHit> BareSearch(const std::vector<std::string>& paths, const QString& query);

}  // namespace bench
