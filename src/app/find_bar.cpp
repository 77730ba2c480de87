#include "app/find_bar.h"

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
#include <QVBoxLayout>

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

CFindBar::CFindBar(QPlainTextEdit& editor, QWidget* parent) : QWidget(parent), m_editor(editor) {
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
      QKeySequence(Qt::Key_Escape), parent, [this] { Close(); }, Qt::WidgetWithChildrenShortcut);
  m_close->setEnabled(false);
  hide();
}

void CFindBar::AddCommands(platform::ui::CommandTarget& commands) {
  commands.AddHandler(ID_EDIT_FIND, [this] { Open(false); });
  commands.AddHandler(ID_EDIT_REPLACE, [this] { Open(true); });
  commands.AddHandler(ID_EDIT_FIND_NEXT, [this] { FindNext(); });
  commands.AddHandler(ID_EDIT_FIND_PREVIOUS, [this] { FindPrevious(); });
}

// A selection within one line is what the user most likely wants to find.
void CFindBar::Open(bool withReplace) {
  const QString selected = m_editor.textCursor().selectedText();
  if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator)) m_findField->setText(selected);
  m_replaceRow->setVisible(withReplace);
  Reveal();
  SetResult(QString());
  m_findField->setFocus(Qt::ShortcutFocusReason);
  m_findField->selectAll();
}

void CFindBar::Reveal() {
  show();
  m_close->setEnabled(true);
}

void CFindBar::Close() {
  hide();
  m_close->setEnabled(false);
  m_editor.setFocus(Qt::OtherFocusReason);
}

void CFindBar::FindNext() {
  if (!HasText()) return;
  Show(Match(m_editor.textCursor().selectionEnd(), {}));
}

void CFindBar::FindPrevious() {
  if (!HasText()) return;
  Show(Match(m_editor.textCursor().selectionStart(), QTextDocument::FindBackward));
}

// The match under way grows as the text grows: the search starts where it begins.
void CFindBar::FindAsTyped() {
  if (m_findField->text().isEmpty()) {
    SetResult(QString());
    return;
  }
  Show(Match(m_editor.textCursor().selectionStart(), {}));
}

// The first press finds; once the match is selected, a press replaces it and finds the next.
void CFindBar::ReplaceOne() {
  if (!HasText()) return;
  QTextCursor selection = m_editor.textCursor();
  const QTextCursor match = Match(selection.selectionStart(), {});
  if (selection.hasSelection() && !match.isNull() && match.selectionStart() == selection.selectionStart() &&
      match.selectionEnd() == selection.selectionEnd()) {
    selection.insertText(m_replaceField->text());
    m_editor.setTextCursor(selection);
  }
  FindNext();
}

void CFindBar::ReplaceAll() {
  if (!HasText()) return;
  QTextDocument* document = m_editor.document();
  const QString text = m_findField->text();
  const QString replacement = m_replaceField->text();
  QTextCursor found = document->find(text, 0);
  // Even an empty edit step would mark the entry modified.
  if (found.isNull()) {
    SetResult(res::Message(MessageId::TextNotFound));
    return;
  }
  int replaced = 0;
  QTextCursor step(document);
  step.beginEditBlock();
  // Each search starts after the last replacement, so a replacement that holds the text is not found again.
  for (; !found.isNull(); found = document->find(text, found)) {
    found.insertText(replacement);
    ++replaced;
  }
  step.endEditBlock();
  SetResult(res::Message(MessageId::TextReplaced).arg(replaced));
}

QTextCursor CFindBar::Match(int from, QTextDocument::FindFlags flags) const {
  const QTextDocument* document = m_editor.document();
  const QString text = m_findField->text();
  const QTextCursor found = document->find(text, from, flags);
  if (!found.isNull()) return found;
  const bool backward = flags.testFlag(QTextDocument::FindBackward);
  return document->find(text, backward ? document->characterCount() - 1 : 0, flags);
}

void CFindBar::Show(const QTextCursor& match) {
  if (match.isNull()) {
    SetResult(res::Message(MessageId::TextNotFound));
    return;
  }
  m_editor.setTextCursor(match);
  SetResult(QString());
}

// Next, previous and replace with nothing to find open the bar to ask for it.
bool CFindBar::HasText() {
  if (m_findField->text().isEmpty()) {
    Open(m_replaceRow->isVisibleTo(this));
    return false;
  }
  Reveal();
  return true;
}

void CFindBar::SetResult(const QString& text) { m_result->setText(text); }
