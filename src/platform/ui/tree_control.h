#pragma once

#include "platform/text/cstring.h"
#include "platform/ui/dialog_template.h"

#include <QTreeWidget>

namespace platform::ui {

// A tree of CP932 labels that announces a change of selection twice: before
// (SelectedItem() is still the item being left) and after.
class TreeControl : public QTreeWidget {
  Q_OBJECT

 public:
  TreeControl(unsigned style, QWidget* parent);

  // Appends an item to parent's children (the top level for nullptr).
  QTreeWidgetItem* InsertItem(QTreeWidgetItem* parent, const CString& label, bool hasChildren);
  void SetItemData(QTreeWidgetItem* item, qintptr data);
  CString ItemText(const QTreeWidgetItem* item) const;
  QTreeWidgetItem* SelectedItem() const { return m_selected; }
  void SelectItem(QTreeWidgetItem* item);

 signals:
  void SelectionChanging();
  void SelectionChanged();

 private:
  void OnCurrentItemChanged(QTreeWidgetItem* current);

  QTreeWidgetItem* m_selected = nullptr;
};

}  // namespace platform::ui
