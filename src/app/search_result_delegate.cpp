#include "app/search_result_delegate.h"

#include "app/search_results_model.h"

#include <QApplication>
#include <QPainter>
#include <QPoint>

namespace {

constexpr int kMargin = 4;
constexpr int kDateGap = 12;

// A marker pen's yellow, with dark text on it whether the row is selected or not.
const QColor kMarker(255, 226, 94);
const QColor kMarkedText(0, 0, 0);

}  // namespace

void CSearchResultDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  QStyleOptionViewItem item(option);
  initStyleOption(&item, index);
  item.text.clear();
  const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
  // The row's background, selection and focus frame, without its text.
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

  painter->save();
  const bool selected = item.state.testFlag(QStyle::State_Selected);
  const QColor text = item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
  const QFontMetrics metrics(item.font);
  QRect room = item.rect.adjusted(kMargin, 0, -kMargin, 0);
  const QString date = index.data(CSearchResultsModel::kDateRole).toString();
  painter->setPen(text);
  painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter, date);
  room.setLeft(room.left() + metrics.horizontalAdvance(date) + kDateGap);

  const QString line = index.data(CSearchResultsModel::kLineRole).toString();
  qsizetype done = 0;
  // Each piece drawn after the last, plain or marked, until the row is full.
  const auto draw = [&](qsizetype end, bool marked) {
    const QString piece = line.mid(done, end - done);
    done = end;
    if (piece.isEmpty() || room.width() <= 0) return;
    const QString shown = metrics.elidedText(piece, Qt::ElideRight, room.width());
    const int width = metrics.horizontalAdvance(shown);
    if (marked) painter->fillRect(QRect(room.left(), item.rect.top() + 1, width, item.rect.height() - 2), kMarker);
    painter->setPen(marked ? kMarkedText : text);
    painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter, shown);
    room.setLeft(room.left() + width);
  };
  for (const QVariant& match : index.data(CSearchResultsModel::kMatchesRole).toList()) {
    const QPoint range = match.toPoint();
    draw(range.x(), false);
    draw(range.x() + range.y(), true);
  }
  draw(line.size(), false);
  painter->restore();
}
