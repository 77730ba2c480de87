#include "app/find_bar.h"

#include "app/long_line_folds.h"
#include "platform/ui/command_target.h"
#include "res/command_ids.h"
#include "res/messages.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextDocument>
#include <QVBoxLayout>

#include <vector>

namespace zemta {

namespace {

using res::MessageId;

QPushButton* AddButton(QHBoxLayout& row, MessageId text, QWidget* parent) {
  auto* button = new QPushButton(res::Message(text), parent);
  button->setAutoDefault(false);
  row.addWidget(button);
  return button;
}

QLineEdit* AddField(QHBoxLayout& row, MessageId label, QWidget* parent) {
  auto* name = new QLabel(res::Message(label), parent);
  auto* field = new QLineEdit(parent);
  name->setBuddy(field);
  row.addWidget(name);
  row.addWidget(field, 1);
  return field;
}

}  // namespace

FindBar::FindBar(QPlainTextEdit& editor, QWidget* parent) : QWidget(parent), m_editor(editor) { hide(); }

// Made when first asked for: its buttons and labels look their fonts up, which
// a start that does not show the bar need not wait for.
void FindBar::MakeRows() {
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(4, 2, 4, 2);
  rows->setSpacing(2);

  auto* findRow = new QHBoxLayout;
  m_findField = AddField(*findRow, MessageId::FindLabel, this);
  m_findField->setObjectName(QStringLiteral("findField"));
  connect(AddButton(*findRow, MessageId::FindPreviousButton, this), &QPushButton::clicked, this,
          [this] { FindPrevious(); });
  connect(AddButton(*findRow, MessageId::FindNextButton, this), &QPushButton::clicked, this, [this] { FindNext(); });
  m_result = new QLabel(this);
  m_result->setObjectName(QStringLiteral("findResult"));
  m_result->setMinimumWidth(m_result->fontMetrics().horizontalAdvance(res::Message(MessageId::TextNotFound)));
  findRow->addWidget(m_result);
  connect(AddButton(*findRow, MessageId::CloseFindBarButton, this), &QPushButton::clicked, this, [this] { Close(); });
  rows->addLayout(findRow);

  m_replaceRow = new QWidget(this);
  auto* replaceRow = new QHBoxLayout(m_replaceRow);
  replaceRow->setContentsMargins(0, 0, 0, 0);
  m_replaceField = AddField(*replaceRow, MessageId::ReplaceLabel, m_replaceRow);
  m_replaceField->setObjectName(QStringLiteral("replaceField"));
  connect(AddButton(*replaceRow, MessageId::ReplaceButton, m_replaceRow), &QPushButton::clicked, this,
          [this] { ReplaceOne(); });
  connect(AddButton(*replaceRow, MessageId::ReplaceAllButton, m_replaceRow), &QPushButton::clicked, this,
          [this] { ReplaceAll(); });
  rows->addWidget(m_replaceRow);

  connect(m_findField, &QLineEdit::textEdited, this, [this] { FindAsTyped(); });
  // Enter finds onwards, Shift+Enter backwards.
  connect(m_findField, &QLineEdit::returnPressed, this, [this] {
    if (QApplication::keyboardModifiers() & Qt::ShiftModifier) {
      FindPrevious();
    } else {
      FindNext();
    }
  });
  connect(m_replaceField, &QLineEdit::returnPressed, this, [this] { ReplaceOne(); });
  // What the bar said was about the text before the change.
  connect(m_editor.document(), &QTextDocument::contentsChanged, this, [this] { SetResult(QString()); });

  m_close = new QShortcut(
      QKeySequence(Qt::Key_Escape), parentWidget(), [this] { Close(); }, Qt::WidgetWithChildrenShortcut);
}

void FindBar::AddCommands(platform::ui::CommandTarget& commands) {
  commands.AddHandler(ID_EDIT_FIND, [this] { Open(false); });
  commands.AddHandler(ID_EDIT_REPLACE, [this] { Open(true); });
  commands.AddHandler(ID_EDIT_FIND_NEXT, [this] { FindNext(); });
  commands.AddHandler(ID_EDIT_FIND_PREVIOUS, [this] { FindPrevious(); });
}

// A selection within one line is what the user most likely wants to find.
void FindBar::Open(bool withReplace) {
  if (m_findField == nullptr) MakeRows();
  const QString selected = LongLineFolds::Text(m_editor.textCursor());
  if (!selected.isEmpty() && !selected.contains(u'\n')) m_findField->setText(selected);
  m_replaceRow->setVisible(withReplace);
  Reveal();
  SetResult(QString());
  m_findField->setFocus(Qt::ShortcutFocusReason);
  m_findField->selectAll();
}

void FindBar::Reveal() {
  show();
  m_close->setEnabled(true);
}

void FindBar::Close() {
  hide();
  m_close->setEnabled(false);
  m_editor.setFocus(Qt::OtherFocusReason);
}

void FindBar::FindNext() {
  if (!HasText()) return;
  Show(Match(m_editor.textCursor().selectionEnd(), false));
}

void FindBar::FindPrevious() {
  if (!HasText()) return;
  Show(Match(m_editor.textCursor().selectionStart(), true));
}

// The match under way grows as the text grows: the search starts where it begins.
void FindBar::FindAsTyped() {
  if (m_findField->text().isEmpty()) {
    SetResult(QString());
    return;
  }
  Show(Match(m_editor.textCursor().selectionStart(), false));
}

// The first press finds; once the match is selected, a press replaces it and finds the next.
void FindBar::ReplaceOne() {
  if (!HasText()) return;
  QTextCursor selection = m_editor.textCursor();
  const QTextCursor match = Match(selection.selectionStart(), false);
  if (selection.hasSelection() && !match.isNull() && match.selectionStart() == selection.selectionStart() &&
      match.selectionEnd() == selection.selectionEnd()) {
    LongLineFolds::Insert(selection, m_replaceField->text());
    m_editor.setTextCursor(selection);
  }
  FindNext();
}

void FindBar::ReplaceAll() {
  if (!HasText()) return;
  QTextDocument* document = m_editor.document();
  const QString text = LongLineFolds::Text(*document);
  const QString wanted = m_findField->text();
  // Each search starts after the last match, so a replacement that holds the text is not found again.
  std::vector<qsizetype> matches;
  for (qsizetype at = text.indexOf(wanted, 0, Qt::CaseInsensitive); at >= 0;
       at = text.indexOf(wanted, at + wanted.size(), Qt::CaseInsensitive))
    matches.push_back(at);
  // Even an empty edit step would mark the entry modified.
  if (matches.empty()) {
    SetResult(res::Message(MessageId::TextNotFound));
    return;
  }
  // From the last, so that the places of the earlier ones stay where they were.
  const LongLineFolds folds(*document);
  QTextCursor step(document);
  step.beginEditBlock();
  for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
    QTextCursor found = folds.Select(*match, wanted.size());
    LongLineFolds::Insert(found, m_replaceField->text());
  }
  step.endEditBlock();
  SetResult(res::Message(MessageId::TextReplaced).arg(matches.size()));
}

QTextCursor FindBar::Match(int from, bool backward) const {
  QTextDocument* document = m_editor.document();
  const QString text = LongLineFolds::Text(*document);
  const QString wanted = m_findField->text();
  const LongLineFolds folds(*document);
  const qsizetype start = folds.TextPosition(from);
  qsizetype found = -1;
  if (backward) {
    // A match that starts before the position; lastIndexOf takes -1 for the end.
    if (start > 0) found = text.lastIndexOf(wanted, start - 1, Qt::CaseInsensitive);
    if (found < 0) found = text.lastIndexOf(wanted, -1, Qt::CaseInsensitive);
  } else {
    found = text.indexOf(wanted, start, Qt::CaseInsensitive);
    if (found < 0) found = text.indexOf(wanted, 0, Qt::CaseInsensitive);
  }
  return found < 0 ? QTextCursor() : folds.Select(found, wanted.size());
}

void FindBar::Show(const QTextCursor& match) {
  if (match.isNull()) {
    SetResult(res::Message(MessageId::TextNotFound));
    return;
  }
  m_editor.setTextCursor(match);
  SetResult(QString());
}

// Next, previous and replace with nothing to find open the bar to ask for it.
bool FindBar::HasText() {
  if (m_findField == nullptr || m_findField->text().isEmpty()) {
    Open(m_replaceRow != nullptr && m_replaceRow->isVisibleTo(this));
    return false;
  }
  Reveal();
  return true;
}

void FindBar::SetResult(const QString& text) { m_result->setText(text); }

}  // namespace zemta
