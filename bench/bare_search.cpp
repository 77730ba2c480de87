#include "bench/bare_search.h"

#include "bench/case_support.h"
#include "bench/iconv_cp932.h"

#include <QList>
#include <QStringView>

namespace bench {

std::vector<BareHit> BareSearch(const std::vector<std::string>& paths, const QString& query) {
  IconvCp932 converter;
  std::vector<BareHit> hits;
  for (size_t file = 0; file < paths.size(); ++file) {
    const QString text = converter.Decode(ReadAll(paths[file]));
    int line = 0;
    // Text mode by hand: CR CR LF and CR LF both end a line here.
    for (QStringView piece : QStringView(text).split(u'\n')) {
      while (piece.endsWith(u'\r')) piece.chop(1);
      if (piece.contains(query, Qt::CaseInsensitive)) hits.push_back({file, line, piece.toString()});
      ++line;
    }
  }
  return hits;
}

}  // namespace bench
