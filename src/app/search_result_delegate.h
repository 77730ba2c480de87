#pragma once

#include <QStyledItemDelegate>

#include <vector>

namespace zemta {

// Draws a row of the search results: the date, then the line with each match
// of the query on a marker's colour. A line too long for the row is shown
// around its first match, cut with "…" where it goes on.
class SearchResultDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  struct Piece {
    QString text;
    bool marked = false;
  };
  // The row's line as it is drawn in the option's rectangle, after the date:
  // its pieces left to right, "…" included.
  std::vector<Piece> LinePieces(const QStyleOptionViewItem& option, const QModelIndex& index) const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  // Where the line is drawn: the row less its margins and the date.
  static QRect LineRoom(const QStyleOptionViewItem& option, const QModelIndex& index);
};

}  // namespace zemta
