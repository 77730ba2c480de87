#include "app/history_dialog.h"

#include "history/char_diff.h"
#include "res/messages.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextCursor>
#include <QVBoxLayout>

namespace zemta {

namespace {

const QColor kRemovedBackground(255, 205, 205);
const QColor kAddedBackground(195, 240, 195);

QString SignedChange(qsizetype change) {
  if (change == 0) return QStringLiteral("±0");
  return change > 0 ? QStringLiteral("+%1").arg(change) : QString::number(change);
}

QString TimeText(const QDateTime& time) { return time.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")); }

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

}  // namespace

HistoryDialog::HistoryDialog(const QString& fileName, std::vector<EntryVersion> versions, TextOf textOf,
                             const QString& current, QWidget* parent)
    : QDialog(parent),
      m_versions(std::move(versions)),
      m_textOf(std::move(textOf)),
      m_current(current),
      m_list(new QListWidget),
      m_versionCaption(new QLabel),
      m_versionText(ReadOnlyPane(QStringLiteral("historyVersionText"))),
      m_currentText(ReadOnlyPane(QStringLiteral("historyCurrentText"))),
      m_restore(new QPushButton(res::Message(res::MessageId::HistoryRestore))) {
  setWindowTitle(res::Message(res::MessageId::HistoryTitle).arg(fileName));
  m_list->setObjectName(QStringLiteral("historyVersions"));
  m_restore->setObjectName(QStringLiteral("historyRestore"));
  auto* texts = new QSplitter(Qt::Horizontal);
  texts->addWidget(Captioned(m_versionCaption, m_versionText));
  texts->addWidget(Captioned(new QLabel(res::Message(res::MessageId::HistoryCurrentCaption)), m_currentText));
  auto* sides = new QSplitter(Qt::Horizontal);
  sides->addWidget(m_list);
  sides->addWidget(texts);
  sides->setStretchFactor(1, 1);
  // The list needs a date and a count; the texts take the rest.
  sides->setSizes({240, 720});
  auto* buttons = new QDialogButtonBox;
  buttons->addButton(m_restore, QDialogButtonBox::ActionRole);
  buttons->addButton(res::Message(res::MessageId::HistoryClose), QDialogButtonBox::RejectRole);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sides);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(m_restore, &QPushButton::clicked, this, [this] {
    emit Restore(m_shown);
    accept();
  });
  connect(m_list, &QListWidget::currentRowChanged, this, &HistoryDialog::ShowVersion);
  resize(960, 560);
  FillVersionList();
}

void HistoryDialog::FillVersionList() {
  for (size_t index = 0; index < m_versions.size(); ++index) {
    const qsizetype older = index + 1 < m_versions.size() ? m_versions[index + 1].characters : 0;
    const qsizetype change = m_versions[index].characters - older;
    m_list->addItem(
        res::Message(res::MessageId::HistoryVersionRow).arg(TimeText(m_versions[index].time), SignedChange(change)));
  }
  if (m_versions.empty()) m_list->addItem(res::Message(res::MessageId::HistoryNone));
  m_list->setCurrentRow(0);
  ShowVersion(m_versions.empty() ? -1 : 0);
}

void HistoryDialog::ShowVersion(int row) {
  const bool chosen = row >= 0 && static_cast<size_t>(row) < m_versions.size();
  m_restore->setEnabled(chosen);
  if (!chosen) {
    m_versionCaption->clear();
    m_versionText->clear();
    m_currentText->setPlainText(m_current);
    return;
  }
  const EntryVersion& version = m_versions[static_cast<size_t>(row)];
  m_versionCaption->setText(res::Message(res::MessageId::HistoryVersionCaption).arg(TimeText(version.time)));
  m_shown = m_textOf(version);
  const std::vector<DiffPiece> pieces = CharDiff(m_shown, m_current);
  ShowSide(*m_versionText, pieces, DiffPiece::Kind::Removed, kRemovedBackground);
  ShowSide(*m_currentText, pieces, DiffPiece::Kind::Added, kAddedBackground);
}

}  // namespace zemta
