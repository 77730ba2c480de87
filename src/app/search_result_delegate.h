#pragma once

#include <QStyledItemDelegate>

// Draws a row of the search results: the date, then the line with each match
// of the query on a marker's colour.
class CSearchResultDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
