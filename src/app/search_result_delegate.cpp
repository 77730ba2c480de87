#include "app/search_result_delegate.h"

#include "app/search_results_model.h"

#include <QApplication>
#include <QPainter>
#include <QPoint>

namespace zemta {

namespace {

constexpr int kMargin = 4;
constexpr int kDateGap = 12;

// A marker pen's yellow, with dark text on it whether the row is selected or not.
const QColor kMarker(255, 226, 94);
const QColor kMarkedText(0, 0, 0);

const QString kEllipsis = QStringLiteral("…");

// Where the part of the line shown starts: at its start when it fits up to the
// end of the first match; else late enough for the match to be in sight, with
// up to a third of the room it leaves before it, after a "…".
qsizetype ShownFrom(const QString& line, QPoint match, const QFontMetrics& metrics, int room) {
  if (metrics.horizontalAdvance(line.left(match.x() + match.y())) <= room) return 0;
  const int before =
      (room - metrics.horizontalAdvance(line.mid(match.x(), match.y()))) / 3 - metrics.horizontalAdvance(kEllipsis);
  qsizetype start = match.x();
  while (start > 0 && metrics.horizontalAdvance(line.mid(start - 1, match.x() - start + 1)) <= before) --start;
  if (start < line.size() && line[start].isLowSurrogate()) ++start;
  return start;
}

}  // namespace

QRect SearchResultDelegate::LineRoom(const QStyleOptionViewItem& option, const QModelIndex& index) {
  const QString date = index.data(SearchResultsModel::kDateRole).toString();
  return option.rect.adjusted(kMargin + QFontMetrics(option.font).horizontalAdvance(date) + kDateGap, 0, -kMargin, 0);
}

std::vector<SearchResultDelegate::Piece> SearchResultDelegate::LinePieces(const QStyleOptionViewItem& option,
                                                                            const QModelIndex& index) const {
  const QFontMetrics metrics(option.font);
  int room = LineRoom(option, index).width();
  const QString line = index.data(SearchResultsModel::kLineRole).toString();
  const QVariantList matches = index.data(SearchResultsModel::kMatchesRole).toList();
  std::vector<Piece> pieces;
  qsizetype done = matches.isEmpty() ? 0 : ShownFrom(line, matches.front().toPoint(), metrics, room);
  if (done > 0) {
    pieces.push_back({kEllipsis});
    room -= metrics.horizontalAdvance(kEllipsis);
  }
  // Each piece after the last, plain or marked, until the row is full.
  const auto add = [&](qsizetype end, bool marked) {
    if (end <= done || room <= 0) return;
    const QString piece = line.mid(done, end - done);
    const QString shown = metrics.elidedText(piece, Qt::ElideRight, room);
    done = end;
    // Nothing follows a "…".
    room = shown == piece ? room - metrics.horizontalAdvance(shown) : 0;
    if (!shown.isEmpty()) pieces.push_back({shown, marked});
  };
  for (const QVariant& match : matches) {
    const QPoint range = match.toPoint();
    add(range.x(), false);
    add(range.x() + range.y(), true);
  }
  add(line.size(), false);
  return pieces;
}

void SearchResultDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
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
  painter->setPen(text);
  painter->drawText(item.rect.adjusted(kMargin, 0, -kMargin, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    index.data(SearchResultsModel::kDateRole).toString());
  QRect room = LineRoom(item, index);
  for (const Piece& piece : LinePieces(item, index)) {
    const int width = metrics.horizontalAdvance(piece.text);
    if (piece.marked) painter->fillRect(QRect(room.left(), item.rect.top() + 1, width, item.rect.height() - 2), kMarker);
    painter->setPen(piece.marked ? kMarkedText : text);
    painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter, piece.text);
    room.setLeft(room.left() + width);
  }
  painter->restore();
}

}  // namespace zemta
