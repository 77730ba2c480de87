#pragma once

#include "platform/text/cstring.h"
#include "platform/ui/view.h"

#include <QTreeWidget>

#include <ctime>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class CDiaryEntry;
class CZemtaDoc;

// The entry tree: "原稿", under it one item per month, under each month one
// item per day; with years shown, one item per year between the root and its
// months. A day item holds the index of its entry in the document's list.
class CLeftView : public QTreeWidget, public platform::ui::View {
  Q_OBJECT

 public:
  explicit CLeftView(QWidget* parent = nullptr);

  // Attaches the tree to the document as its first view.
  void AttachTo(CZemtaDoc& document);

  // The initial update of the new-document and open flows: FillTree.
  void Prepare() override;
  // An entry created by the document: FillTree. Entries added or removed by
  // another program: FillTree, keeping the months' expansion. Another
  // manuscript folder: every item goes, then FillTree. Another current entry
  // (or the same opened again): its item selected, its month open and in sight.
  // The selection follows the document's current entry after each of them.
  void OnUpdate(platform::ui::View* sender, int hint) override;

  // Asks the document to rescan and rebuilds every item, the current entry's
  // selected and in sight; keeps the items when the rescan found nothing.
  virtual void FillTree();
  // Appends an item under parent (null: the top level) with the label, the
  // expand button when hasChildren is 1, and the item data.
  virtual QTreeWidgetItem* InsertTreeItem(const CString& label, int hasChildren, QTreeWidgetItem* parent, int data);

  // Opens the entry of the next (step 1) or previous (-1) day in the tree's date
  // order, as a click on its item does; nothing past either end. Without a
  // current entry, the first or the last.
  void OpenAdjacentEntry(int step);

  // Groups the months by year (off: months directly under the root). A change
  // rebuilds the items, keeping the selected entry selected and in sight.
  void ShowYears(bool shown);
  bool YearsShown() const;

 protected:
  void updateGeometries() override;
  // A label cut at the pane's edge shows whole in its tool tip.
  bool viewportEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  CZemtaDoc* GetZemtaDoc() const;
  // A label's text, kept once: labels repeat (twelve months, thirty-one days),
  // and the items then share one text each. Its width, once measured.
  struct LabelText {
    QString text;
    int width = -1;
  };
  LabelText& Label(const QString& text);
  // InsertTreeItem with the label looked up already.
  QTreeWidgetItem* InsertLabeledItem(LabelText& label, int hasChildren, QTreeWidgetItem* parent, int data);
  // The new item's label counted in the widest of its depth, while they are known.
  void NoteLabelWidth(const QTreeWidgetItem* item, LabelText& label);
  // The entry of the selected day item, or null.
  CDiaryEntry* SelectedEntry() const;
  void OnSelchanged();
  bool OnRclick(const QPoint& position);
  void OnDeleteEntry();
  // After an entry that was not opened: the selection goes back to the current entry.
  void ReselectCurrentEntry();
  // Selects the item of the entry file without opening it; none when there is no such item.
  void SelectEntryQuietly(const CString& path);
  // The current entry's item selected, its year and month open, in sight.
  void ShowCurrentEntry();
  // The last year item of a fill, and its year while it takes more months.
  struct YearItem {
    static constexpr int kClosed = std::numeric_limits<int>::min();
    int tmYear = kClosed;
    QTreeWidgetItem* item = nullptr;
  };
  // The parent of the entry's month: the year's item, a new one when the year
  // changes; the root for an entry without a date (local null).
  QTreeWidgetItem* YearOf(const std::tm* local, QTreeWidgetItem* root, YearItem& year);
  // The day item of the entry file, or null.
  QTreeWidgetItem* ItemOf(const CString& path) const;
  void RefillKeepingView();
  // A year or month item: whether it is a year, and its year or year and month
  // by its first day (-1 for entries without a date): month labels name the month only.
  using GroupKey = std::pair<bool, int>;
  GroupKey KeyOf(const QTreeWidgetItem* group) const;
  // The year and month items.
  std::vector<QTreeWidgetItem*> GroupItems() const;
  // The day the tree shows at start: the last one of the last month.
  QTreeWidgetItem* NewestDay() const;
  // The width a label takes with the margins the items draw it in.
  int LabelWidth(const QString& text) const;
  // The widest label at each depth (the root's 0): kept up as items are
  // inserted, walked again after a change of font or a removal.
  const std::vector<int>& WidestLabels();
  // The indentation with which every label fits the pane's width, as far as
  // the expand buttons leave room.
  void FitIndentation();

  CZemtaDoc* m_document = nullptr;
  bool m_reselecting = false;
  bool m_yearsShown = false;
  bool m_newestShown = false;
  std::optional<std::vector<int>> m_widestLabels;
  std::unordered_map<QString, LabelText> m_labels;
};
