#include "platform/ui/plain_text_view.h"

#include "platform/ui/command_ids.h"
#include "platform/ui/document.h"

#include <QApplication>
#include <QClipboard>
#include <QScopedValueRollback>
#include <QWheelEvent>

#include <algorithm>

namespace platform::ui {

namespace {

constexpr int kSmallestZoom = -8;
constexpr int kLargestZoom = 40;
constexpr qreal kSmallestPointSize = 4;

}  // namespace

PlainTextView::PlainTextView(QWidget* parent) : QPlainTextEdit(parent), View(this) {
  connect(document(), &QTextDocument::modificationChanged, this, &PlainTextView::OnModificationChanged);
  const auto statesChanged = [this] { CommandStatesChanged(); };
  connect(this, &QPlainTextEdit::copyAvailable, this, statesChanged);
  connect(this, &QPlainTextEdit::undoAvailable, this, statesChanged);
  connect(this, &QPlainTextEdit::redoAvailable, this, statesChanged);
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, statesChanged);

  AddHandler(kCommandUndo, [this] { undo(); });
  AddUpdateHandler(kCommandUndo, [this](CommandState& state) { state.enabled = document()->isUndoAvailable(); });
  AddHandler(kCommandRedo, [this] { redo(); });
  AddUpdateHandler(kCommandRedo, [this](CommandState& state) { state.enabled = document()->isRedoAvailable(); });
  AddHandler(kCommandCut, [this] { cut(); });
  AddHandler(kCommandCopy, [this] { copy(); });
  const auto hasSelection = [this](CommandState& state) { state.enabled = textCursor().hasSelection(); };
  AddUpdateHandler(kCommandCut, hasSelection);
  AddUpdateHandler(kCommandCopy, hasSelection);
  AddHandler(kCommandPaste, [this] { paste(); });
  AddUpdateHandler(kCommandPaste, [this](CommandState& state) { state.enabled = canPaste(); });
  m_baseFont = font();
}

void PlainTextView::SetTextQuietly(const QString& text) {
  ChangeQuietly([&] { setPlainText(text); });
}

void PlainTextView::ChangeQuietly(const std::function<void()>& change) {
  const QScopedValueRollback quiet(m_quiet, true);
  change();
  document()->setModified(false);
}

void PlainTextView::SetBaseFont(const QFont& font) {
  m_baseFont = font;
  ApplyFont();
}

const QFont& PlainTextView::BaseFont() const { return m_baseFont; }

void PlainTextView::SetZoom(int steps) {
  m_zoom = std::clamp(steps, kSmallestZoom, kLargestZoom);
  ApplyFont();
}

int PlainTextView::Zoom() const { return m_zoom; }

void PlainTextView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QPlainTextEdit::wheelEvent(event);
    return;
  }
  const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
  if (notches != 0) {
    SetZoom(m_zoom + notches);
    emit ZoomChanged(m_zoom);
  }
  event->accept();
}

void PlainTextView::ApplyFont() {
  QFont shown = m_baseFont;
  const qreal size = m_baseFont.pointSizeF() > 0 ? m_baseFont.pointSizeF() : QFontInfo(m_baseFont).pointSizeF();
  shown.setPointSizeF(std::max(kSmallestPointSize, size + m_zoom));
  setFont(shown);
}

void PlainTextView::OnModificationChanged(bool modified) {
  if (m_quiet) return;
  const QScopedValueRollback quiet(m_quiet, true);
  if (Document* attached = AttachedDocument()) attached->SetModified(modified);
}

// Saved or loaded, the text is the one to undo back to; modified by the
// program's word (its file gone), no text in the history is.
void PlainTextView::OnModifiedSet(bool modified) {
  if (m_quiet) return;
  const QScopedValueRollback quiet(m_quiet, true);
  if (modified) document()->setModified(false);
  document()->setModified(modified);
}

}  // namespace platform::ui
