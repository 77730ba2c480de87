/*
 * Shows a flat tree widget as a table whose cells keep two forms of their text. SetRowText stores
 * the decoded text for display and the original bytes under a private role, and RowText reads only
 * the bytes, so decoding cannot alter what comes back. Rows are addressed by their current
 * position, which shifts when rows are inserted or deleted.
 */
#include "platform/ui/list_control.h"

#include "platform/text/cp932_codec.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace platform::ui {

namespace {

constexpr int kBytesRole = Qt::UserRole;

CString RowTextOf(const QTreeWidgetItem* item, int column) {
  const QByteArray bytes = item->data(column, kBytesRole).toByteArray();
  return CString(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

ListControl::ListControl(bool multiSelection, QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setSortingEnabled(false);
  setColumnCount(0);
  setSelectionMode(multiSelection ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  header()->setSectionsClickable(true);
  header()->setStretchLastSection(false);
  connect(header(), &QHeaderView::sectionClicked, this, &ListControl::HeaderClicked);
}

void ListControl::InsertColumn(int column, const QString& header, int width) {
  QTreeWidgetItem* headers = headerItem();
  const int count = columnCount();
  QStringList texts;
  for (int i = 0; i < count; ++i) texts << headers->text(i);
  // Qt adds the new section at the end, so the header texts are rewritten in their new order:
  // inserting C at 1 into A, B gives A, C, B. A position out of range goes to the nearest end.
  texts.insert(qBound(0, column, count), header);
  setColumnCount(count + 1);
  for (int i = 0; i < texts.size(); ++i) {
    headers->setText(i, texts[i]);
    headers->setTextAlignment(i, Qt::AlignLeft | Qt::AlignVCenter);
  }
  setColumnWidth(qBound(0, column, count), width);
}

int ListControl::InsertRow(int index, const CString& text) {
  const int count = topLevelItemCount();
  const int row = (index < 0 || index > count) ? count : index;
  auto* item = new QTreeWidgetItem;
  insertTopLevelItem(row, item);
  // SetRowText finds the item by its row, so the item has to be in the list first.
  SetRowText(row, 0, text);
  return row;
}

void ListControl::SetRowText(int row, int column, const CString& text) {
  QTreeWidgetItem* item = topLevelItem(row);
  // topLevelItem gives null for a row out of range; the call then does nothing.
  if (item == nullptr) return;
  item->setText(column, DecodeCp932(text));
  item->setData(column, kBytesRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

CString ListControl::RowText(int row, int column) const {
  const QTreeWidgetItem* item = topLevelItem(row);
  return item == nullptr ? CString() : RowTextOf(item, column);
}

int ListControl::RowCount() const { return topLevelItemCount(); }

int ListControl::NextSelectedRow(int after) const {
  // To visit the whole selection, pass each result back in until -1 comes.
  for (int row = after + 1; row < topLevelItemCount(); ++row) {
    if (topLevelItem(row)->isSelected()) return row;
  }
  return -1;
}

bool ListControl::DeleteRow(int row) {
  if (row < 0 || row >= topLevelItemCount()) return false;
  // takeTopLevelItem hands over ownership, so the item must be deleted here. Later rows move up by
  // one, which a loop deleting several rows has to allow for.
  delete takeTopLevelItem(row);
  return true;
}

void ListControl::mouseReleaseEvent(QMouseEvent* event) {
  QTreeWidget::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit Clicked();
}

}  // namespace platform::ui
