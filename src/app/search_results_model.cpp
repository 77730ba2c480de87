#include "app/search_results_model.h"

#include <QPoint>

namespace zemta {

void SearchResultsModel::Reset(const QString& query) {
  beginResetModel();
  m_rows.clear();
  m_matcher = TextMatcher(query);
  endResetModel();
}

void SearchResultsModel::Append(std::vector<Row> rows) {
  if (rows.empty()) return;
  const int first = static_cast<int>(m_rows.size());
  beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.size()) - 1);
  m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
  endInsertRows();
}

const SearchResultsModel::Row& SearchResultsModel::RowAt(int row) const { return m_rows.at(static_cast<size_t>(row)); }

int SearchResultsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant SearchResultsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Row& row = m_rows[static_cast<size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return row.date + QStringLiteral("  ") + row.line;
    case kDateRole: return row.date;
    case kLineRole: return row.line;
    case kMatchesRole: {
      // Found again in the row's own text, only for the rows drawn.
      QVariantList matches;
      for (const TextMatcher::Match& match : m_matcher.MatchesIn(row.line))
        matches.push_back(QPoint(static_cast<int>(match.start), static_cast<int>(match.length)));
      return matches;
    }
    default: return {};
  }
}

}  // namespace zemta
