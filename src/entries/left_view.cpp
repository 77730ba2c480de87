#include "entries/left_view.h"

#include "app/zemta_doc.h"
#include "platform/text/cp932.h"
#include "platform/text/cp932_codec.h"
#include "platform/ui/command_actions.h"
#include "res/command_ids.h"
#include "res/menus.h"
#include "res/string_table.h"

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <array>
#include <ctime>
#include <map>
#include <optional>

namespace {

constexpr int kDataRole = Qt::UserRole;

const CString& MonthPattern() {
  static const CString pattern = platform::EncodeCp932(QStringLiteral("%m月")).bytes;
  return pattern;
}

const CString& DayPattern() {
  static const CString pattern = platform::EncodeCp932(QStringLiteral("%d日")).bytes;
  return pattern;
}

int ItemData(const QTreeWidgetItem* item) { return item->data(0, kDataRole).toInt(); }

// The texts of a pattern that reads one calendar field ("%m月" the month, "%d日"
// the day), by the field's value: each is formatted once per fill.
using FieldTexts = std::array<std::optional<CString>, 32>;

const CString& FieldText(FieldTexts& texts, int field, const std::tm& local, const CString& pattern) {
  std::optional<CString>& text = texts[static_cast<size_t>(field)];
  if (!text) text = CTime::Format(local, pattern.c_str());
  return *text;
}

}  // namespace

CLeftView::CLeftView(QWidget* parent) : QTreeWidget(parent), View(this) {
  setHeaderHidden(true);
  // The one column is as wide as the pane (see updateGeometries), so labels
  // need no scroll bar; a label too long for a narrow pane is shortened.
  header()->setStretchLastSection(false);
  setRootIsDecorated(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QTreeWidget::itemSelectionChanged, this, &CLeftView::OnSelchanged);
  AddHandler(ID_ENTRY_DELETE, [this] { OnDeleteEntry(); });
  // The tree draws nothing for printing: its pages are empty.
  AddPrintCommands();
}

void CLeftView::Prepare() { FillTree(); }

void CLeftView::OnUpdate(platform::ui::View*, int hint) {
  if (hint == CZemtaDoc::kHintEntriesChanged) FillTree();
  if (hint == CZemtaDoc::kHintEntriesChangedOutside) RefillKeepingView();
}

void CLeftView::FillTree() {
  CZemtaDoc* document = GetZemtaDoc();
  if (!document || document->RefreshEntries() == -1) return;
  clear();
  // Built away from the tree and handed over at once, so that a rebuild costs
  // one insertion per item and no layout in between.
  QTreeWidgetItem topLevel;
  QTreeWidgetItem* root = InsertTreeItem(platform::EncodeCp932(QStringLiteral("原稿")).bytes, 1, &topLevel, -1);
  CString previousMonth;
  QTreeWidgetItem* month = nullptr;
  FieldTexts monthTexts;
  FieldTexts dayTexts;
  const int count = document->GetEntryCount();
  for (int i = 0; i < count; ++i) {
    // Both labels from one local-time conversion; an invalid time labels "".
    std::tm local{};
    const bool valid = document->GetEntry(i)->GetTime().GetLocalTm(local);
    const CString monthText = valid ? FieldText(monthTexts, local.tm_mon, local, MonthPattern()) : CString();
    if (platform::MbsCompare(monthText, previousMonth) != 0) {
      previousMonth = monthText;
      month = InsertTreeItem(monthText, 1, root, -1);
    }
    const CString dayText = valid ? FieldText(dayTexts, local.tm_mday, local, DayPattern()) : CString();
    InsertTreeItem(dayText, 0, month ? month : &topLevel, i);
  }
  addTopLevelItems(topLevel.takeChildren());
  root->setExpanded(true);
  if (month) month->setExpanded(true);
}

QTreeWidgetItem* CLeftView::InsertTreeItem(const CString& label, int hasChildren, QTreeWidgetItem* parent, int data) {
  auto* item = new QTreeWidgetItem;
  item->setText(0, Label(label));
  item->setChildIndicatorPolicy(hasChildren == 1 ? QTreeWidgetItem::ShowIndicator
                                                 : QTreeWidgetItem::DontShowIndicator);
  if (parent)
    parent->addChild(item);
  else
    addTopLevelItem(item);
  item->setData(0, kDataRole, data);
  return item;
}

const QString& CLeftView::Label(const CString& label) {
  const auto [found, added] = m_labels.try_emplace(label);
  if (added) found->second = platform::ToQt(label);
  return found->second;
}

// A hidden header stretches nothing: the column follows the pane's width here.
void CLeftView::updateGeometries() {
  if (columnWidth(0) != viewport()->width()) setColumnWidth(0, viewport()->width());
  QTreeWidget::updateGeometries();
}

void CLeftView::mousePressEvent(QMouseEvent* event) {
  // A right click leaves the selection where it is.
  if (event->button() == Qt::RightButton) {
    event->accept();
    return;
  }
  QTreeWidget::mousePressEvent(event);
}

void CLeftView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    event->setAccepted(OnRclick(event->position().toPoint()));
    return;
  }
  QTreeWidget::mouseReleaseEvent(event);
}

void CLeftView::contextMenuEvent(QContextMenuEvent* event) {
  // The right click has shown the menu already.
  event->accept();
}

CZemtaDoc* CLeftView::GetZemtaDoc() const { return dynamic_cast<CZemtaDoc*>(AttachedDocument()); }

CDiaryEntry* CLeftView::SelectedEntry() const {
  const QList<QTreeWidgetItem*> selected = selectedItems();
  if (selected.isEmpty() || ItemData(selected.first()) == -1) return nullptr;
  const CZemtaDoc* document = GetZemtaDoc();
  return document ? document->GetEntry(ItemData(selected.first())) : nullptr;
}

void CLeftView::OpenAdjacentEntry(int step) {
  const CZemtaDoc* document = GetZemtaDoc();
  if (!document) return;
  std::vector<QTreeWidgetItem*> days;
  int current = -1;
  for (QTreeWidgetItemIterator it(this); *it; ++it) {
    if (ItemData(*it) == -1) continue;
    const CDiaryEntry* entry = document->GetEntry(ItemData(*it));
    if (entry && !document->Path().empty() && entry->GetPath() == document->Path()) current = static_cast<int>(days.size());
    days.push_back(*it);
  }
  const int next = current == -1 ? (step > 0 ? 0 : static_cast<int>(days.size()) - 1) : current + step;
  if (next < 0 || next >= static_cast<int>(days.size())) return;
  if (QTreeWidgetItem* month = days[static_cast<size_t>(next)]->parent()) month->setExpanded(true);
  setCurrentItem(days[static_cast<size_t>(next)]);
}

void CLeftView::OnSelchanged() {
  if (m_reselecting) return;
  if (CDiaryEntry* entry = SelectedEntry(); entry && !GetZemtaDoc()->OnOpenDocument(entry->GetPath())) {
    QTreeWidgetItem* refused = currentItem();
    ReselectCurrentEntry();
    // The cursor stays on the entry that did not open, so the arrow keys move on past it.
    if (refused) selectionModel()->setCurrentIndex(indexFromItem(refused), QItemSelectionModel::NoUpdate);
  }
}

bool CLeftView::OnRclick(const QPoint& position) {
  QTreeWidgetItem* item = itemAt(position);
  // The items of the context menu's one popup.
  const platform::ui::MenuItem& popup = res::FindMenu(res::kEntryTreeMenu).front();
  QMenu menu(QString::fromUtf8(popup.text), this);
  platform::ui::FillMenu(menu, popup.items, res::FindUiString, nullptr);
  if (const QAction* chosen = menu.exec(viewport()->mapToGlobal(position)))
    RunOwnCommand(platform::ui::CommandOf(chosen));
  // On the expand button the click is the button's.
  return item && position.x() >= visualItemRect(item).left();
}

void CLeftView::OnDeleteEntry() {
  CDiaryEntry* entry = SelectedEntry();
  if (!entry) return;
  GetZemtaDoc()->DeleteEntry(*entry);
  FillTree();
}

void CLeftView::ReselectCurrentEntry() { SelectEntryQuietly(GetZemtaDoc()->Path()); }

bool CLeftView::OpenEntry(const CString& path) {
  QTreeWidgetItem* item = ItemOf(path);
  if (!item) return false;
  for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent()) parent->setExpanded(true);
  // The entry being edited is not loaded again: its unsaved text stays.
  if (GetZemtaDoc()->Path() == path) {
    SelectEntryQuietly(path);
    return true;
  }
  setCurrentItem(item);
  return GetZemtaDoc()->Path() == path;
}

QTreeWidgetItem* CLeftView::ItemOf(const CString& path) const {
  const CZemtaDoc* document = GetZemtaDoc();
  if (!document || path.empty()) return nullptr;
  for (QTreeWidgetItemIterator it(const_cast<CLeftView*>(this)); *it; ++it) {
    const CDiaryEntry* entry = ItemData(*it) == -1 ? nullptr : document->GetEntry(ItemData(*it));
    if (entry && entry->GetPath() == path) return *it;
  }
  return nullptr;
}

void CLeftView::SelectEntryQuietly(const CString& path) {
  QTreeWidgetItem* current = ItemOf(path);
  m_reselecting = true;
  setCurrentItem(current);
  if (!current) clearSelection();
  m_reselecting = false;
}

void CLeftView::RefillKeepingView() {
  const CDiaryEntry* selected = SelectedEntry();
  const CString selectedPath = selected ? selected->GetPath() : CString();
  std::map<int, bool> expanded;
  for (const QTreeWidgetItem* month : MonthItems()) expanded[MonthKey(month)] = month->isExpanded();
  FillTree();
  // A month that is new keeps the state FillTree gave it.
  for (QTreeWidgetItem* month : MonthItems())
    if (const auto found = expanded.find(MonthKey(month)); found != expanded.end()) month->setExpanded(found->second);
  SelectEntryQuietly(selectedPath);
}

std::vector<QTreeWidgetItem*> CLeftView::MonthItems() const {
  std::vector<QTreeWidgetItem*> months;
  for (int top = 0; top < topLevelItemCount(); ++top) {
    const QTreeWidgetItem* root = topLevelItem(top);
    for (int i = 0; i < root->childCount(); ++i)
      if (root->child(i)->childCount() > 0) months.push_back(root->child(i));
  }
  return months;
}

int CLeftView::MonthKey(const QTreeWidgetItem* month) const {
  const CDiaryEntry* first = GetZemtaDoc()->GetEntry(ItemData(month->child(0)));
  std::tm local{};
  if (!first || !first->GetTime().GetLocalTm(local)) return -1;
  return local.tm_year * 12 + local.tm_mon;
}
