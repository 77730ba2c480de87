#include "app/recovery_keeper.h"

#include "app/recovery_question.h"
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "platform/io/file_io.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

namespace {

// A dialog of Zemta's own that takes the focus is shown and modal before the
// window hears that it lost the focus, though not always the active modal one
// yet; and on a busy machine the news may come after a quick dialog has
// already closed, when the window that took the focus is that dialog.
bool FocusWentToOwnDialog() {
  if (qobject_cast<const QDialog*>(QApplication::activeWindow())) return true;
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
    return window->isVisible() && window->isModal();
  });
}

}  // namespace

CRecoveryKeeper::CRecoveryKeeper(CZemtaDoc& document, CZemtaView& editor, QWidget& window, QString folder)
    : m_document(document), m_editor(editor), m_window(window), m_store(std::move(folder)) {
  m_rest.setSingleShot(true);
  m_rest.setInterval(kRestMilliseconds);
  connect(&m_rest, &QTimer::timeout, this, &CRecoveryKeeper::WriteCopy);
  connect(editor.document(), &QTextDocument::contentsChanged, this, &CRecoveryKeeper::OnTextChanged);
  connect(&document, &CZemtaDoc::ModifiedChanged, this, &CRecoveryKeeper::OnModifiedChanged);
  connect(&document, &CZemtaDoc::EntryDeleted, this, &CRecoveryKeeper::OnEntryDeleted);
  window.installEventFilter(this);
}

void CRecoveryKeeper::OfferCopies() {
  for (const QString& file : m_store.List()) {
    std::unique_ptr<QLockFile> lock = m_store.Lock(file);
    const std::optional<RecoveryCopy> copy = lock ? m_store.Read(file) : std::nullopt;
    if (!copy) continue;
    switch (CRecoveryQuestion::Ask(*copy, &m_window)) {
      case CRecoveryQuestion::Answer::Restore:
        Restore(file, *copy, lock);
        break;
      case CRecoveryQuestion::Answer::Discard:
        m_store.Remove(file);
        break;
      case CRecoveryQuestion::Answer::Later:
        break;
    }
  }
}

void CRecoveryKeeper::Discard() {
  m_rest.stop();
  if (!m_copyFile.isEmpty()) m_store.Remove(m_copyFile);
  m_copyFile.clear();
  m_lock.reset();
}

// A dialog of the program's own is part of the same work; any other window
// taking the focus may be the last the user sees of this one.
bool CRecoveryKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowDeactivate && m_rest.isActive() && !FocusWentToOwnDialog()) {
    m_rest.stop();
    WriteCopy();
  }
  return QObject::eventFilter(watched, event);
}

void CRecoveryKeeper::OnTextChanged() {
  if (m_document.Modified()) m_rest.start();
}

// Unmodified, the editor holds what the file holds: nothing left to recover.
void CRecoveryKeeper::OnModifiedChanged(bool modified) {
  if (modified)
    m_rest.start();
  else
    Discard();
}

void CRecoveryKeeper::OnEntryDeleted(const CString& path) {
  if (m_document.Path() == path) Discard();
  m_store.RemoveCopiesOf(path);
}

void CRecoveryKeeper::WriteCopy() {
  if (!m_document.Modified()) return;
  if (m_copyFile.isEmpty()) {
    m_copyFile = m_store.NewCopyFile();
    m_lock = m_store.Lock(m_copyFile);
  }
  // A copy that cannot be written is tried again after the next pause.
  m_store.Write(m_copyFile, {m_document.Path(), m_document.LoadedHash(), QDateTime::currentDateTime(),
                             m_editor.EntryText()});
}

void CRecoveryKeeper::Restore(const QString& file, const RecoveryCopy& copy, std::unique_ptr<QLockFile>& lock) {
  // The text in the editor first, as before opening any entry; No gives it up.
  if (platform::FileExists(copy.entryPath)) {
    if (!m_document.Open(copy.entryPath)) return;
  } else {
    if (!m_document.AskToSave()) return;
    m_document.SetModified(false);
    m_editor.ClearEntryText();
    if (copy.entryPath.empty())
      m_document.ClearPath();
    else
      m_document.AssignPath(copy.entryPath);
  }
  m_copyFile = file;
  m_lock = std::move(lock);
  // As the user's own edit: the document is modified and the copy kept.
  m_editor.SetTextAsEdit(copy.text);
  if (!CRecoveryQuestion::HasFolder(copy)) m_document.SaveAs();
}
