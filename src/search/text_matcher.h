#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace zemta {

// Finds a query in text as a reader means it: ASCII letters in either case, and
// the full-width forms of ASCII letters and digits as their half-width ones;
// everything else, Japanese included, only as it is. Folding changes no
// character count, so a place in the folded text is the same place in the text.
class TextMatcher {
 public:
  struct Match {
    qsizetype start = 0;
    qsizetype length = 0;
  };

  explicit TextMatcher(const QString& query);

  qsizetype QueryLength() const;
  // The text with each character in the form matching compares.
  static void Fold(QStringView text, QString& folded);
  // The first match in folded text (from Fold) at from or after it; -1 for none.
  qsizetype IndexIn(QStringView folded, qsizetype from = 0) const;
  // Every match in the text, left to right, none overlapping.
  std::vector<Match> MatchesIn(QStringView text) const;

 private:
  QString m_folded;
};

}  // namespace zemta
