#include "app/history_dialog.h"

#include "app/entry_heading.h"
#include "app/version_list.h"
#include "entries/entry_file.h"
#include "history/char_diff.h"
#include "platform/io/native_path.h"
#include "res/messages.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace zemta {

namespace {

using res::MessageId;

constexpr int kEntryTab = 0;
constexpr int kDeletedTab = 1;

const QColor kRemovedBackground(255, 205, 205);
const QColor kAddedBackground(195, 240, 195);

QPlainTextEdit* ReadOnlyPane(const QString& name) {
  auto* pane = new QPlainTextEdit;
  pane->setObjectName(name);
  pane->setReadOnly(true);
  pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  return pane;
}

QWidget* Captioned(QLabel* caption, QWidget* pane) {
  auto* side = new QWidget;
  auto* layout = new QVBoxLayout(side);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(caption);
  layout->addWidget(pane);
  return side;
}

// The pieces of one side, what the other lacks on the background given.
void ShowSide(QPlainTextEdit& pane, const std::vector<DiffPiece>& pieces, DiffPiece::Kind own, const QColor& mark) {
  pane.clear();
  QTextCursor cursor(pane.document());
  QTextCharFormat marked;
  marked.setBackground(mark);
  for (const DiffPiece& piece : pieces) {
    if (piece.kind == DiffPiece::Kind::Same)
      cursor.insertText(piece.text, QTextCharFormat());
    else if (piece.kind == own)
      cursor.insertText(piece.text, marked);
  }
  pane.moveCursor(QTextCursor::Start);
}

QString TextOf(const QByteArray& bytes) { return EntryFile::EditorText(bytes.toStdString()); }

QString FileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

HistoryDialog::HistoryDialog(const QString& entryPath, const QString& manuscriptFolder, const QString& current,
                             QWidget* parent)
    : QDialog(parent),
      m_manuscriptFolder(manuscriptFolder),
      m_current(current),
      m_tabs(new QTabWidget),
      m_versions(new VersionList(QStringLiteral("historyVersions"))),
      m_deletedEntries(new QListWidget),
      m_deletedVersions(new VersionList(QStringLiteral("historyDeletedVersions"))),
      m_versionCaption(new QLabel),
      m_comparedCaption(new QLabel),
      m_versionText(ReadOnlyPane(QStringLiteral("historyVersionText"))),
      m_comparedText(ReadOnlyPane(QStringLiteral("historyCurrentText"))),
      m_restore(new QPushButton(res::Message(MessageId::HistoryRestore))),
      m_restoreDeleted(new QPushButton(res::Message(MessageId::HistoryRestoreDeleted))) {
  const bool entryOpen = !entryPath.isEmpty();
  setWindowTitle(entryOpen ? res::Message(MessageId::HistoryTitle).arg(FileNameOf(entryPath))
                           : res::Message(MessageId::HistoryTitleNoEntry));
  m_tabs->setObjectName(QStringLiteral("historyTabs"));
  m_tabs->addTab(m_versions, res::Message(MessageId::HistoryEntryTab));
  m_tabs->addTab(DeletedPage(), res::Message(MessageId::HistoryDeletedTab));
  auto* sides = new QSplitter(Qt::Horizontal);
  sides->addWidget(m_tabs);
  sides->addWidget(TextPanes());
  sides->setStretchFactor(1, 1);
  // The lists need a date and a first line; the texts take the rest.
  sides->setSizes({280, 680});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sides);
  layout->addWidget(Buttons());
  connect(m_versions, &QListWidget::currentRowChanged, this, &HistoryDialog::ShowChosen);
  connect(m_deletedVersions, &QListWidget::currentRowChanged, this, &HistoryDialog::ShowChosen);
  connect(m_deletedEntries, &QListWidget::currentRowChanged, this, &HistoryDialog::ShowDeletedEntry);
  connect(m_tabs, &QTabWidget::currentChanged, this, &HistoryDialog::OnTabChanged);
  resize(960, 560);
  if (entryOpen) m_entryHistory = std::make_unique<EntryHistory>(entryPath, manuscriptFolder);
  m_versions->Show(entryOpen ? m_entryHistory->Versions() : std::vector<EntryVersion>(),
                   res::Message(MessageId::HistoryNone));
  m_tabs->setTabEnabled(kEntryTab, entryOpen);
  m_tabs->setCurrentIndex(entryOpen ? kEntryTab : kDeletedTab);
}

HistoryDialog::~HistoryDialog() = default;

QWidget* HistoryDialog::DeletedPage() {
  m_deletedEntries->setObjectName(QStringLiteral("historyDeletedEntries"));
  auto* page = new QSplitter(Qt::Vertical);
  page->addWidget(m_deletedEntries);
  page->addWidget(m_deletedVersions);
  return page;
}

QWidget* HistoryDialog::TextPanes() {
  auto* texts = new QSplitter(Qt::Horizontal);
  texts->addWidget(Captioned(m_versionCaption, m_versionText));
  texts->addWidget(Captioned(m_comparedCaption, m_comparedText));
  return texts;
}

QWidget* HistoryDialog::Buttons() {
  m_restore->setObjectName(QStringLiteral("historyRestore"));
  m_restoreDeleted->setObjectName(QStringLiteral("historyRestoreDeleted"));
  auto* buttons = new QDialogButtonBox;
  buttons->addButton(m_restore, QDialogButtonBox::ActionRole);
  buttons->addButton(m_restoreDeleted, QDialogButtonBox::ActionRole);
  buttons->addButton(res::Message(MessageId::HistoryClose), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(m_restore, &QPushButton::clicked, this, [this] {
    emit Restore(m_shown);
    accept();
  });
  connect(m_restoreDeleted, &QPushButton::clicked, this, &HistoryDialog::OnRestoreDeleted);
  return buttons;
}

void HistoryDialog::FillDeletedList() {
  m_deleted = EntryHistory::DeletedEntries(m_manuscriptFolder);
  // Entries are named by their day: the newest day first.
  std::sort(m_deleted.begin(), m_deleted.end(),
            [](const DeletedEntry& a, const DeletedEntry& b) { return FileNameOf(a.path) > FileNameOf(b.path); });
  for (const DeletedEntry& entry : m_deleted)
    m_deletedEntries->addItem(res::Message(MessageId::HistoryDeletedRow)
                                  .arg(EntryHeading::TextOf(platform::FromNativePath(entry.path)),
                                       EntryFile::FirstLine(TextOf(entry.lastBytes))));
  if (m_deleted.empty()) m_deletedEntries->addItem(res::Message(MessageId::HistoryDeletedNone));
  m_deletedEntries->setCurrentRow(m_deleted.empty() ? -1 : 0);
}

void HistoryDialog::ShowDeletedEntry(int row) {
  const bool chosen = row >= 0 && static_cast<size_t>(row) < m_deleted.size();
  const DeletedEntry* entry = chosen ? &m_deleted[static_cast<size_t>(row)] : nullptr;
  m_deletedHistory = entry ? std::make_unique<EntryHistory>(entry->path, m_manuscriptFolder) : nullptr;
  m_deletedLast = entry ? TextOf(entry->lastBytes) : QString();
  m_deletedVersions->Show(chosen ? m_deletedHistory->Versions() : std::vector<EntryVersion>(), QString());
}

// The deleted entries are looked for once their tab is first shown: that
// looks up every entry the store has ever kept.
void HistoryDialog::OnTabChanged() {
  if (OnDeletedTab() && !m_deletedListed) {
    m_deletedListed = true;
    FillDeletedList();
  }
  ShowChosen();
}

bool HistoryDialog::OnDeletedTab() const { return m_tabs->currentIndex() == kDeletedTab; }

void HistoryDialog::ShowChosen() {
  const bool deleted = OnDeletedTab();
  const EntryVersion* version = (deleted ? m_deletedVersions : m_versions)->Chosen();
  const EntryHistory* history = deleted ? m_deletedHistory.get() : m_entryHistory.get();
  const QString& compared = deleted ? m_deletedLast : m_current;
  m_comparedCaption->setText(res::Message(deleted ? MessageId::HistoryLastCaption : MessageId::HistoryCurrentCaption));
  m_restore->setVisible(!deleted);
  m_restoreDeleted->setVisible(deleted);
  m_restore->setEnabled(version && history);
  m_restoreDeleted->setEnabled(version && history);
  if (!version || !history) {
    m_shown.clear();
    m_versionCaption->clear();
    m_versionText->clear();
    m_comparedText->setPlainText(compared);
    return;
  }
  m_shown = TextOf(history->Bytes(*version));
  m_versionCaption->setText(res::Message(MessageId::HistoryVersionCaption).arg(VersionTimeText(*version)));
  const std::vector<DiffPiece> pieces = CharDiff(m_shown, compared);
  ShowSide(*m_versionText, pieces, DiffPiece::Kind::Removed, kRemovedBackground);
  ShowSide(*m_comparedText, pieces, DiffPiece::Kind::Added, kAddedBackground);
}

void HistoryDialog::OnRestoreDeleted() {
  const int row = m_deletedEntries->currentRow();
  const EntryVersion* version = m_deletedVersions->Chosen();
  if (!version || !m_deletedHistory || row < 0 || static_cast<size_t>(row) >= m_deleted.size()) return;
  emit RestoreDeleted(m_deleted[static_cast<size_t>(row)].path, m_deletedHistory->Bytes(*version));
}

}  // namespace zemta
