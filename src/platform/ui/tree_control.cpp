/*
 * Provides a single-column tree whose items carry their label twice: decoded for display, and as
 * the original bytes for reading back. Selection changes made by the user or through SelectItem
 * both arrive by Qt's currentItemChanged, and are reported as two signals, one before and one
 * after m_selected is updated.
 */
#include "platform/ui/tree_control.h"

#include "platform/text/cp932_codec.h"

namespace platform::ui {

namespace {

constexpr int kBytesRole = Qt::UserRole;
constexpr int kDataRole = Qt::UserRole + 1;

}  // namespace

TreeControl::TreeControl(unsigned style, QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated((style & (kStyleTreeButtons | kStyleTreeLinesAtRoot)) != 0);
  setItemsExpandable((style & kStyleTreeButtons) != 0);
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current, QTreeWidgetItem*) { OnCurrentItemChanged(current); });
}

QTreeWidgetItem* TreeControl::InsertItem(QTreeWidgetItem* parent, const CString& label, bool hasChildren) {
  auto* item = new QTreeWidgetItem;
  item->setText(0, DecodeCp932(label));
  // With the bytes kept, ItemText returns exactly what was inserted and need not encode the
  // displayed text again.
  item->setData(0, kBytesRole, QByteArray(label.data(), static_cast<qsizetype>(label.size())));
  // ShowIndicator marks the item as expandable even while it is childless, so its children can be
  // inserted later.
  item->setChildIndicatorPolicy(hasChildren ? QTreeWidgetItem::ShowIndicator
                                            : QTreeWidgetItem::DontShowIndicatorWhenChildless);
  if (parent == nullptr) {
    addTopLevelItem(item);
  } else {
    parent->addChild(item);
  }
  return item;
}

void TreeControl::SetItemData(QTreeWidgetItem* item, qintptr data) { item->setData(0, kDataRole, data); }

CString TreeControl::ItemText(const QTreeWidgetItem* item) const {
  const QByteArray bytes = item->data(0, kBytesRole).toByteArray();
  return CString(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void TreeControl::SelectItem(QTreeWidgetItem* item) { setCurrentItem(item); }

void TreeControl::OnCurrentItemChanged(QTreeWidgetItem* current) {
  if (current == m_selected) return;
  // Qt has already moved its current item by now; during this signal only m_selected still holds
  // the previous one.
  emit SelectionChanging();
  m_selected = current;
  emit SelectionChanged();
}

}  // namespace platform::ui
