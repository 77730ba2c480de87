#include "search/text_matcher.h"

namespace zemta {

namespace {

char16_t FoldedChar(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c - u'A' + u'a');
  if (c < 0xFF10 || c > 0xFF5A) return c;
  if (c <= 0xFF19) return static_cast<char16_t>(c - 0xFF10 + u'0');
  // Full-width capitals go straight to half-width small letters: 0xFF21 gives 'a', as 0xFF41 does.
  if (c >= 0xFF21 && c <= 0xFF3A) return static_cast<char16_t>(c - 0xFF21 + u'a');
  if (c >= 0xFF41) return static_cast<char16_t>(c - 0xFF41 + u'a');
  return c;
}

}  // namespace

TextMatcher::TextMatcher(const QString& query) { Fold(query, m_folded); }

qsizetype TextMatcher::QueryLength() const { return m_folded.size(); }

void TextMatcher::Fold(QStringView text, QString& folded) {
  folded.resize(text.size());
  const char16_t* from = text.utf16();
  char16_t* to = reinterpret_cast<char16_t*>(folded.data());
  for (qsizetype i = 0; i < text.size(); ++i) to[i] = FoldedChar(from[i]);
}

qsizetype TextMatcher::IndexIn(QStringView folded, qsizetype from) const {
  // An empty query would match with length 0, and the loop in MatchesIn, which steps by that
  // length, would never advance.
  if (m_folded.isEmpty()) return -1;
  return folded.indexOf(m_folded, from);
}

std::vector<TextMatcher::Match> TextMatcher::MatchesIn(QStringView text) const {
  QString folded;
  Fold(text, folded);
  std::vector<Match> matches;
  for (qsizetype at = IndexIn(folded); at >= 0; at = IndexIn(folded, at + QueryLength()))
    matches.push_back({at, QueryLength()});
  return matches;
}

}  // namespace zemta
