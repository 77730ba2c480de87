#include "app/left_view.h"

#include "app/zemta_doc.h"
#include "platform/io/file_io.h"
#include "platform/text/cp932_codec.h"
#include "platform/ui/command_actions.h"
#include "res/command_ids.h"
#include "res/commands.h"
#include "res/menus.h"

#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <map>

namespace {

constexpr int kDataRole = Qt::UserRole;
// Room for an expand button: the indentation shrinks no further.
constexpr int kLeastIndentation = 10;

int ItemData(const QTreeWidgetItem* item) { return item->data(0, kDataRole).toInt(); }

// A calendar field as strftime's "%m" and "%d" write it, two digits, with its unit
// ("%m月", "%d日"); the year as "%Y年". Made here, not formatted in CP932: a start
// then needs no code page tables.
QString FieldLabel(int value, char16_t unit) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')) + unit; }

QString YearLabel(const std::tm& local) { return QString::number(local.tm_year + 1900) + u'年'; }

}  // namespace

CLeftView::CLeftView(QWidget* parent) : QTreeWidget(parent), View(this) {
  setHeaderHidden(true);
  // The one column is as wide as the pane (see updateGeometries), so labels
  // need no scroll bar; a label too long for a narrow pane is shortened.
  header()->setStretchLastSection(false);
  setRootIsDecorated(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QTreeWidget::itemSelectionChanged, this, &CLeftView::OnSelchanged);
  connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { m_widestLabels.reset(); });
  connect(model(), &QAbstractItemModel::modelReset, this, [this] { m_widestLabels.emplace(); });
  AddHandler(ID_ENTRY_DELETE, [this] { OnDeleteEntry(); });
}

void CLeftView::AttachTo(CZemtaDoc& document) {
  m_document = &document;
  document.AttachView(this);
}

void CLeftView::Prepare() {
  FillTree();
  // At start the newest entries are in sight; nothing is selected or opened.
  if (QTreeWidgetItem* newest = m_newestShown ? nullptr : NewestDay()) {
    scrollToItem(newest);
    m_newestShown = true;
  }
}

void CLeftView::OnUpdate(platform::ui::View*, int hint) {
  if (hint == platform::ui::Document::kHintCurrentFile) ShowCurrentEntry();
  if (hint == CZemtaDoc::kHintEntriesChanged) FillTree();
  if (hint == CZemtaDoc::kHintEntriesChangedOutside) RefillKeepingView();
  // The old items would name entries of the old folder, also when the new one holds none.
  if (hint == CZemtaDoc::kHintManuscriptFolderChanged) {
    clear();
    FillTree();
  }
}

void CLeftView::FillTree() {
  CZemtaDoc* document = GetZemtaDoc();
  if (!document) return;
  // A folder that cannot be read keeps the items it showed; one that is gone
  // has no entries left to show.
  if (document->RefreshEntries() == -1) {
    if (!platform::FolderExists(document->GetManuscriptFolder())) clear();
    return;
  }
  clear();
  // Built away from the tree and handed over at once, so that a rebuild costs
  // one insertion per item and no layout in between.
  QTreeWidgetItem topLevel;
  QTreeWidgetItem* root = InsertLabeledItem(Label(QStringLiteral("原稿")), 1, &topLevel, -1);
  const LabelText* previousMonth = &Label(QString());
  QTreeWidgetItem* month = nullptr;
  YearItem year;
  // The labels of the months and days by their values, each looked up once per fill.
  std::array<LabelText*, 32> monthLabels{};
  std::array<LabelText*, 32> dayLabels{};
  const auto fieldLabel = [this](std::array<LabelText*, 32>& labels, int value, char16_t unit) -> LabelText& {
    LabelText*& label = labels[static_cast<size_t>(value)];
    if (!label) label = &Label(FieldLabel(value, unit));
    return *label;
  };
  const int count = document->GetEntryCount();
  for (int i = 0; i < count; ++i) {
    // All labels from one local-time conversion; an invalid time labels "".
    std::tm local{};
    const bool valid = document->GetEntry(i)->GetTime().GetLocalTm(local);
    QTreeWidgetItem* monthParent = m_yearsShown ? YearOf(valid ? &local : nullptr, root, year) : root;
    LabelText& monthLabel = valid ? fieldLabel(monthLabels, local.tm_mon + 1, u'月') : Label(QString());
    // A new year starts a new month too, even of the same month number.
    if (&monthLabel != previousMonth || (month && month->parent() != monthParent)) {
      previousMonth = &monthLabel;
      month = InsertLabeledItem(monthLabel, 1, monthParent, -1);
    }
    LabelText& dayLabel = valid ? fieldLabel(dayLabels, local.tm_mday, u'日') : Label(QString());
    InsertLabeledItem(dayLabel, 0, month ? month : &topLevel, i);
  }
  addTopLevelItems(topLevel.takeChildren());
  root->setExpanded(true);
  if (year.item) year.item->setExpanded(true);
  if (month) month->setExpanded(true);
  ShowCurrentEntry();
}

QTreeWidgetItem* CLeftView::YearOf(const std::tm* local, QTreeWidgetItem* root, YearItem& year) {
  // An entry without a date keeps the place it has without years, under the
  // root; a dated one after it starts a year item again.
  if (!local) {
    year.tmYear = YearItem::kClosed;
    return root;
  }
  if (year.tmYear != local->tm_year) {
    year.tmYear = local->tm_year;
    year.item = InsertLabeledItem(Label(YearLabel(*local)), 1, root, -1);
  }
  return year.item;
}

void CLeftView::ShowYears(bool shown) {
  if (shown == m_yearsShown) return;
  m_yearsShown = shown;
  FitIndentation();
  if (topLevelItemCount() == 0) return;
  const CDiaryEntry* selected = SelectedEntry();
  const CString selectedPath = selected ? selected->GetPath() : CString();
  FillTree();
  SelectEntryQuietly(selectedPath);
  if (QTreeWidgetItem* current = currentItem()) scrollToItem(current);
}

bool CLeftView::YearsShown() const { return m_yearsShown; }

QTreeWidgetItem* CLeftView::InsertTreeItem(const CString& label, int hasChildren, QTreeWidgetItem* parent, int data) {
  return InsertLabeledItem(Label(platform::ToQt(label)), hasChildren, parent, data);
}

QTreeWidgetItem* CLeftView::InsertLabeledItem(LabelText& label, int hasChildren, QTreeWidgetItem* parent, int data) {
  auto* item = new QTreeWidgetItem;
  item->setText(0, label.text);
  item->setChildIndicatorPolicy(hasChildren == 1 ? QTreeWidgetItem::ShowIndicator
                                                 : QTreeWidgetItem::DontShowIndicator);
  if (parent)
    parent->addChild(item);
  else
    addTopLevelItem(item);
  item->setData(0, kDataRole, data);
  NoteLabelWidth(item, label);
  return item;
}

CLeftView::LabelText& CLeftView::Label(const QString& text) {
  const auto [found, added] = m_labels.try_emplace(text);
  if (added) found->second.text = text;
  return found->second;
}

// A fill builds its items under a holder outside the tree, which is no level of it.
void CLeftView::NoteLabelWidth(const QTreeWidgetItem* item, LabelText& label) {
  if (!m_widestLabels) return;
  size_t depth = 0;
  const QTreeWidgetItem* top = item;
  for (; top->parent(); top = top->parent()) ++depth;
  if (!top->treeWidget() && depth > 0) --depth;
  if (label.width < 0) label.width = LabelWidth(label.text);
  if (m_widestLabels->size() <= depth) m_widestLabels->resize(depth + 1);
  (*m_widestLabels)[depth] = std::max((*m_widestLabels)[depth], label.width);
}

// A hidden header stretches nothing: the column follows the pane's width here.
void CLeftView::updateGeometries() {
  if (columnWidth(0) != viewport()->width()) setColumnWidth(0, viewport()->width());
  FitIndentation();
  QTreeWidget::updateGeometries();
}

// With years the days, one level deeper, start no further right than without.
void CLeftView::FitIndentation() {
  const int full = style()->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, this);
  int fitting = m_yearsShown ? full * 3 / 4 : full;
  // Items start one indentation in per level, the root's too (it has an expand button).
  const std::vector<int>& widest = WidestLabels();
  for (size_t depth = 0; depth < widest.size(); ++depth)
    fitting = std::min(fitting, (viewport()->width() - widest[depth]) / static_cast<int>(depth + 1));
  setIndentation(std::max(fitting, kLeastIndentation));
}

const std::vector<int>& CLeftView::WidestLabels() {
  if (m_widestLabels) return *m_widestLabels;
  m_widestLabels.emplace();
  // Labels repeat: each text measured once.
  QHash<QString, int> widths;
  const auto walk = [&](const auto& self, const QTreeWidgetItem* item, size_t depth) -> void {
    if (m_widestLabels->size() <= depth) m_widestLabels->resize(depth + 1);
    const QString label = item->text(0);
    auto width = widths.find(label);
    if (width == widths.end()) width = widths.insert(label, LabelWidth(label));
    (*m_widestLabels)[depth] = std::max((*m_widestLabels)[depth], *width);
    for (int i = 0; i < item->childCount(); ++i) self(self, item->child(i), depth + 1);
  };
  for (int i = 0; i < topLevelItemCount(); ++i) walk(walk, topLevelItem(i), 0);
  return *m_widestLabels;
}

// As an item draws its label: in the style's room for text, less a margin on either side.
int CLeftView::LabelWidth(const QString& text) const {
  constexpr int kWide = 1000;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.rect = QRect(0, 0, kWide, fontMetrics().height());
  option.text = text;
  option.features |= QStyleOptionViewItem::HasDisplay;
  const int room = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this).width();
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, this) + 1;
  // Whole pixels short of the text's fractional width elide it.
  const auto advance = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text)));
  return advance + 2 * margin + kWide - room;
}

bool CLeftView::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QTreeWidget::viewportEvent(event);
  const auto* help = static_cast<const QHelpEvent*>(event);
  const QTreeWidgetItem* item = itemAt(help->pos());
  const QRect label = item ? visualItemRect(item) : QRect();
  if (item && LabelWidth(item->text(0)) > label.width())
    QToolTip::showText(help->globalPos(), item->text(0), viewport(), label);
  else
    QToolTip::hideText();
  return true;
}

void CLeftView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    for (auto& [text, label] : m_labels) label.width = -1;
    m_widestLabels.reset();
  }
  QTreeWidget::changeEvent(event);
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

CZemtaDoc* CLeftView::GetZemtaDoc() const { return m_document; }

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
  for (QTreeWidgetItemIterator it(this); *it; ++it)
    if (ItemData(*it) != -1) days.push_back(*it);
  const auto found = std::find(days.begin(), days.end(), ItemOf(document->Path()));
  const int current = found == days.end() ? -1 : static_cast<int>(found - days.begin());
  const int next = current == -1 ? (step > 0 ? 0 : static_cast<int>(days.size()) - 1) : current + step;
  if (next < 0 || next >= static_cast<int>(days.size())) return;
  if (const CDiaryEntry* entry = document->GetEntry(ItemData(days[static_cast<size_t>(next)])))
    m_document->Open(entry->GetPath());
}

void CLeftView::OnSelchanged() {
  if (m_reselecting) return;
  if (CDiaryEntry* entry = SelectedEntry(); entry && !m_document->Open(entry->GetPath())) {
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
  platform::ui::FillContextMenu(menu, popup.items, res::Commands());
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

void CLeftView::ShowCurrentEntry() {
  if (!m_document) return;
  SelectEntryQuietly(m_document->Path());
  QTreeWidgetItem* current = currentItem();
  if (!current) return;
  for (QTreeWidgetItem* group = current->parent(); group; group = group->parent()) group->setExpanded(true);
  scrollToItem(current);
}

void CLeftView::RefillKeepingView() {
  std::map<GroupKey, bool> expanded;
  for (const QTreeWidgetItem* group : GroupItems()) expanded[KeyOf(group)] = group->isExpanded();
  FillTree();
  // A year or month that is new keeps the state FillTree gave it.
  for (QTreeWidgetItem* group : GroupItems())
    if (const auto found = expanded.find(KeyOf(group)); found != expanded.end()) group->setExpanded(found->second);
}

QTreeWidgetItem* CLeftView::NewestDay() const {
  QTreeWidgetItem* item = topLevelItemCount() > 0 ? topLevelItem(0) : nullptr;
  while (item && item->childCount() > 0) item = item->child(item->childCount() - 1);
  return item && ItemData(item) != -1 ? item : nullptr;
}

std::vector<QTreeWidgetItem*> CLeftView::GroupItems() const {
  std::vector<QTreeWidgetItem*> groups;
  for (int top = 0; top < topLevelItemCount(); ++top) {
    const QTreeWidgetItem* root = topLevelItem(top);
    for (int i = 0; i < root->childCount(); ++i) {
      QTreeWidgetItem* group = root->child(i);
      if (group->childCount() == 0) continue;
      groups.push_back(group);
      // A year item: its months.
      if (ItemData(group->child(0)) == -1)
        for (int j = 0; j < group->childCount(); ++j) groups.push_back(group->child(j));
    }
  }
  return groups;
}

CLeftView::GroupKey CLeftView::KeyOf(const QTreeWidgetItem* group) const {
  const bool isYear = ItemData(group->child(0)) == -1;
  const QTreeWidgetItem* firstDay = isYear ? group->child(0)->child(0) : group->child(0);
  const CDiaryEntry* first = GetZemtaDoc()->GetEntry(ItemData(firstDay));
  std::tm local{};
  if (!first || !first->GetTime().GetLocalTm(local)) return {isYear, -1};
  return {isYear, isYear ? local.tm_year : local.tm_year * 12 + local.tm_mon};
}
