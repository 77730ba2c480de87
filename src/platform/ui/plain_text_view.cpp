#include "platform/ui/plain_text_view.h"

#include "platform/ui/command_ids.h"
#include "platform/ui/document.h"

#include <QApplication>
#include <QClipboard>
#include <QPrinter>

namespace platform::ui {

PlainTextView::PlainTextView(QWidget* parent) : QPlainTextEdit(parent), View(this) {
  connect(document(), &QTextDocument::contentsChanged, this, &PlainTextView::OnContentsChanged);
  const auto statesChanged = [this] { CommandStatesChanged(); };
  connect(this, &QPlainTextEdit::copyAvailable, this, statesChanged);
  connect(this, &QPlainTextEdit::undoAvailable, this, statesChanged);
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, statesChanged);

  AddHandler(kCommandUndo, [this] { undo(); });
  AddUpdateHandler(kCommandUndo, [this](CommandState& state) { state.enabled = document()->isUndoAvailable(); });
  AddHandler(kCommandCut, [this] { cut(); });
  AddHandler(kCommandCopy, [this] { copy(); });
  const auto hasSelection = [this](CommandState& state) { state.enabled = textCursor().hasSelection(); };
  AddUpdateHandler(kCommandCut, hasSelection);
  AddUpdateHandler(kCommandCopy, hasSelection);
  AddHandler(kCommandPaste, [this] { paste(); });
  AddUpdateHandler(kCommandPaste, [this](CommandState& state) { state.enabled = canPaste(); });
  AddPrintCommands();
}

void PlainTextView::SetTextQuietly(const QString& text) {
  m_settingText = true;
  setPlainText(text);
  m_settingText = false;
}

void PlainTextView::PrintPages(QPrinter& printer) { document()->print(&printer); }

void PlainTextView::OnContentsChanged() {
  if (m_settingText) return;
  if (Document* attached = AttachedDocument()) attached->SetModified(true);
}

}  // namespace platform::ui
