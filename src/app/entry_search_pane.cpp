#include "app/entry_search_pane.h"

#include "app/search_result_delegate.h"
#include "app/user_settings.h"
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "app/left_view.h"
#include "platform/ui/command_target.h"
#include "res/command_ids.h"
#include "res/messages.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QShortcut>
#include <QSplitter>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace zemta {

namespace {

using res::MessageId;

// Long enough for a word typed at a normal pace, short enough to feel at once.
constexpr int kTypingPause = 300;
// The tree's narrow pane shows no more than the dates: the list takes this
// much of the window, at most half of it.
constexpr int kResultsWidth = 420;

bool IsEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// The splitter that sets the pane's width, also with the calendar's column between them.
QSplitter* WidthSplitterOf(QWidget* pane) {
  for (QWidget* above = pane->parentWidget(); above; above = above->parentWidget()) {
    auto* splitter = qobject_cast<QSplitter*>(above);
    if (splitter && splitter->orientation() == Qt::Horizontal) return splitter;
  }
  return nullptr;
}

}  // namespace

EntrySearchPane::EntrySearchPane(CLeftView& tree, CZemtaDoc& document, CZemtaView& editor,
                                   std::function<void(const QString&)> showStatus, QWidget* parent)
    : QWidget(parent), m_tree(tree), m_document(document), m_editor(editor), m_showStatus(std::move(showStatus)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  m_stack = new QStackedLayout;
  m_stack->addWidget(&m_tree);
  layout->addLayout(m_stack, 1);

  m_pause.setSingleShot(true);
  m_pause.setInterval(kTypingPause);
  connect(&m_pause, &QTimer::timeout, this, [this] { SearchNow(); });
  connect(&m_search, &EntrySearch::Found, this, &EntrySearchPane::OnFound);
  connect(&m_search, &EntrySearch::Finished, this, &EntrySearchPane::OnFinished);

  m_newestFirst = UserSettings().SearchNewestFirst();
}

void EntrySearchPane::AddCommands(platform::ui::CommandTarget& commands) {
  commands.AddHandler(ID_EDIT_SEARCH_ENTRIES, [this] { Open(); });
}

// Made when first asked for: the field's clear button looks its icon up in
// the icon theme, which a start that shows only the tree need not wait for.
void EntrySearchPane::MakeField() {
  m_fieldRow = new QWidget(this);
  m_field = new QLineEdit(m_fieldRow);
  m_field->setObjectName(QStringLiteral("entrySearchField"));
  m_field->setPlaceholderText(res::Message(MessageId::SearchPlaceholder));
  m_field->setClearButtonEnabled(true);
  m_field->installEventFilter(this);
  m_order = new QToolButton(m_fieldRow);
  m_order->setObjectName(QStringLiteral("entrySearchOrder"));
  m_order->setAutoRaise(true);
  m_order->setToolTip(res::Message(MessageId::SearchOrderTip));
  // Only beside the list, which makes the pane wide enough for it.
  m_order->hide();
  connect(m_order, &QToolButton::clicked, this, [this] { SwitchOrder(); });
  ShowOrder();
  auto* fieldLayout = new QHBoxLayout(m_fieldRow);
  fieldLayout->setContentsMargins(0, 0, 0, 0);
  fieldLayout->setSpacing(0);
  fieldLayout->addWidget(m_field, 1);
  fieldLayout->addWidget(m_order);

  connect(m_field, &QLineEdit::textChanged, this, [this] { m_pause.start(); });
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, m_fieldRow);
  m_close = new QShortcut(
      QKeySequence(Qt::Key_Escape), this, [this] { Close(); }, Qt::WidgetWithChildrenShortcut);
  MakeResults();
}

void EntrySearchPane::MakeResults() {
  m_results = new QListView(this);
  m_results->setObjectName(QStringLiteral("entrySearchResults"));
  m_results->setModel(&m_model);
  m_results->setItemDelegate(new SearchResultDelegate(m_results));
  m_results->setUniformItemSizes(true);
  m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Rows are cut at the pane's edge (the delegate elides), never scrolled sideways.
  m_results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_results->installEventFilter(this);

  connect(m_results, &QListView::doubleClicked, this, [this](const QModelIndex& index) { OpenResult(index.row()); });
  m_stack->addWidget(m_results);
}

void EntrySearchPane::Open() {
  if (m_field == nullptr) MakeField();
  m_fieldRow->show();
  m_close->setEnabled(true);
  m_field->setFocus(Qt::ShortcutFocusReason);
  m_field->selectAll();
}

// The tree as it was, its selection following any entry opened from the list.
void EntrySearchPane::Close() {
  m_pause.stop();
  m_search.Cancel();
  m_searching = false;
  // The search's words, "searching" and the count alike, go with its list.
  if (m_statusShown) ShowStatus(QString());
  m_fieldRow->hide();
  m_close->setEnabled(false);
  ShowTree();
  m_tree.setFocus(Qt::OtherFocusReason);
}

void EntrySearchPane::ShowTree() {
  if (m_stack->currentWidget() == &m_tree) return;
  m_stack->setCurrentWidget(&m_tree);
  m_order->hide();
  QSplitter* splitter = WidthSplitterOf(this);
  if (splitter && !m_treeSizes.isEmpty()) splitter->setSizes(m_treeSizes);
  m_treeSizes.clear();
}

void EntrySearchPane::ShowResults() {
  if (m_stack->currentWidget() == m_results) return;
  m_stack->setCurrentWidget(m_results);
  QSplitter* splitter = WidthSplitterOf(this);
  if (splitter && splitter->count() == 2) {
    const QList<int> sizes = splitter->sizes();
    const int wanted = std::min(kResultsWidth, (sizes[0] + sizes[1]) / 2);
    if (sizes[0] < wanted) {
      m_treeSizes = sizes;
      splitter->setSizes({wanted, sizes[0] + sizes[1] - wanted});
    }
  }
  m_order->show();
}

void EntrySearchPane::SearchNow() {
  m_pause.stop();
  const QString query = m_field->text();
  m_model.Reset(query);
  if (query.isEmpty()) {
    m_search.Cancel();
    m_searching = false;
    ShowTree();
    ShowStatus(QString());
    return;
  }
  ShowResults();
  TakeEntries();
  ShowStatus(res::Message(MessageId::SearchRunning));
  m_searching = true;
  m_search.Start(m_paths, query, kMostResults);
}

void EntrySearchPane::SwitchOrder() {
  m_newestFirst = !m_newestFirst;
  UserSettings().SetSearchNewestFirst(m_newestFirst);
  ShowOrder();
  // The list again from its new start: with the limit reached, other lines.
  if (!m_field->text().isEmpty()) SearchNow();
}

// The button names the order the list is in.
void EntrySearchPane::ShowOrder() {
  m_order->setText(res::Message(m_newestFirst ? MessageId::SearchNewestFirst : MessageId::SearchOldestFirst));
}

void EntrySearchPane::ShowStatus(const QString& text) {
  m_showStatus(text);
  m_statusShown = !text.isEmpty();
}

void EntrySearchPane::TakeEntries() {
  m_paths.clear();
  m_times.clear();
  const int count = m_document.GetEntryCount();
  std::vector<const CDiaryEntry*> entries;
  for (int i = 0; i < count; ++i)
    if (const CDiaryEntry* entry = m_document.GetEntry(i)) entries.push_back(entry);
  // The folder's order is by name; subfolders can put a day out of its place.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const CDiaryEntry* a, const CDiaryEntry* b) { return a->GetTime().GetTime() < b->GetTime().GetTime(); });
  // Newest first by entry; within an entry the lines still go from its top.
  if (m_newestFirst) std::reverse(entries.begin(), entries.end());
  for (const CDiaryEntry* entry : entries) {
    m_paths.push_back(entry->GetPath());
    m_times.push_back(entry->GetTime());
  }
}

QString EntrySearchPane::DateOf(int entry) const {
  std::tm local{};
  if (!m_times[static_cast<size_t>(entry)].GetLocalTm(local)) return QString();
  const auto twoDigits = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
  return res::Message(MessageId::SearchResultDate)
      .arg(QString::number(local.tm_year + 1900), twoDigits(local.tm_mon + 1), twoDigits(local.tm_mday));
}

void EntrySearchPane::OnFound(const std::vector<SearchHit>& hits) {
  std::vector<SearchResultsModel::Row> rows;
  rows.reserve(hits.size());
  int lastEntry = -1;
  QString date;
  for (const SearchHit& hit : hits) {
    if (hit.entry != lastEntry) date = DateOf(lastEntry = hit.entry);
    rows.push_back({date, hit.excerpt, m_paths[static_cast<size_t>(hit.entry)], hit.position, hit.length});
  }
  const bool first = m_model.rowCount() == 0;
  m_model.Append(std::move(rows));
  if (first) m_results->setCurrentIndex(m_model.index(0));
}

void EntrySearchPane::OnFinished(const EntrySearch::Summary& summary) {
  m_searching = false;
  QString text = summary.hits == 0 ? res::Message(MessageId::TextNotFound)
                                   : res::Message(MessageId::SearchFound).arg(summary.hits);
  if (summary.found > summary.hits) {
    text = res::Message(m_newestFirst ? MessageId::SearchLimitedNewest : MessageId::SearchLimitedOldest)
               .arg(summary.found)
               .arg(summary.hits);
  }
  if (summary.skipped > 0) text += res::Message(MessageId::SearchSkipped).arg(summary.skipped);
  ShowStatus(text);
}

// As a click in the tree opens it, the save question first; a cancelled
// question leaves the list and the editor as they were.
void EntrySearchPane::OpenResult(int row) {
  if (row < 0 || row >= m_model.rowCount()) return;
  const SearchResultsModel::Row& result = m_model.RowAt(row);
  if (m_document.Open(result.path)) m_editor.SelectEntryText(result.position, result.length);
}

bool EntrySearchPane::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (watched == m_results && IsEnter(key)) {
    OpenResult(m_results->currentIndex().row());
    return true;
  }
  if (watched == m_field && IsEnter(key)) {
    SearchNow();
    return true;
  }
  // From the field down into the list, as in a browser's address bar.
  if (watched == m_field && key.key() == Qt::Key_Down && m_stack->currentWidget() == m_results) {
    m_results->setFocus(Qt::TabFocusReason);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zemta
