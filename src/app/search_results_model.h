#pragma once

#include "platform/text/cstring.h"
#include "search/text_matcher.h"

#include <QAbstractListModel>

#include <vector>

namespace zemta {

// The lines found by a search across entries, one row each: the entry's date and
// the line, with the places of the query in it.
class SearchResultsModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // The row's parts apart; the display role joins them.
  static constexpr int kDateRole = Qt::UserRole + 1;
  static constexpr int kLineRole = Qt::UserRole + 2;
  // The matches in the line: a QVariantList of QPoint(start, length).
  static constexpr int kMatchesRole = Qt::UserRole + 3;

  struct Row {
    QString date;
    QString line;
    CString path;
    qsizetype position = 0;  // of the match, in the entry's whole text
    qsizetype length = 0;
  };

  // No rows, and the query the next rows were found with.
  void Reset(const QString& query);
  void Append(std::vector<Row> rows);
  const Row& RowAt(int row) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<Row> m_rows;
  TextMatcher m_matcher{QString()};
};

}  // namespace zemta
