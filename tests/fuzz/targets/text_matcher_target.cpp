#include "search/text_matcher.h"
#include "tests/fuzz/fuzz_targets.h"

#include <vector>

namespace fuzz {

namespace {

constexpr const char* kName = "text_matcher";

// The rule as a reader states it, one character at a time: ASCII case, and the
// full-width forms of ASCII letters and digits, do not count.
char16_t Plain(char16_t c) {
  if (c >= 0xFF10 && c <= 0xFF19) c = static_cast<char16_t>(u'0' + (c - 0xFF10));
  if (c >= 0xFF21 && c <= 0xFF3A) c = static_cast<char16_t>(u'A' + (c - 0xFF21));
  if (c >= 0xFF41 && c <= 0xFF5A) c = static_cast<char16_t>(u'a' + (c - 0xFF41));
  if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + (u'a' - u'A'));
  return c;
}

bool SameAt(const QString& text, qsizetype at, const QString& query) {
  for (qsizetype i = 0; i < query.size(); ++i)
    if (Plain(text[at + i].unicode()) != Plain(query[i].unicode())) return false;
  return true;
}

// Every match, left to right, none overlapping, by trying each place.
std::vector<qsizetype> Starts(const QString& text, const QString& query) {
  std::vector<qsizetype> starts;
  if (query.isEmpty()) return starts;
  for (qsizetype at = 0; at + query.size() <= text.size();) {
    if (SameAt(text, at, query)) {
      starts.push_back(at);
      at += query.size();
    } else {
      ++at;
    }
  }
  return starts;
}

}  // namespace

// The first byte tells how many of the next bytes are the query; the rest is
// the text, both UTF-16 from pairs of bytes, so that full-width forms come often.
void RunTextMatcher(std::string_view input) {
  if (input.empty()) return;
  const size_t queryBytes = std::min<size_t>(static_cast<unsigned char>(input[0]) % 16, input.size() - 1);
  const auto utf16 = [](std::string_view bytes) {
    return QString(reinterpret_cast<const QChar*>(bytes.data()), static_cast<qsizetype>(bytes.size() / 2));
  };
  const QString query = utf16(input.substr(1, queryBytes));
  const QString text = utf16(input.substr(1 + queryBytes));
  std::vector<qsizetype> found;
  for (const zemta::TextMatcher::Match& match : zemta::TextMatcher(query).MatchesIn(text)) {
    Require(match.length == query.size(), kName, "a match of another length than the query");
    found.push_back(match.start);
  }
  Require(found == Starts(text, query), kName, "matches differ from the rule for " + Printable(input));
}

}  // namespace fuzz
