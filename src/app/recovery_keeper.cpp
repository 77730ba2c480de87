#include "app/recovery_keeper.h"

#include "app/recovery_question.h"
#include "app/zemta_doc.h"
#include "app/zemta_view.h"
#include "entries/diary_entry.h"
#include "platform/io/file_io.h"
#include "platform/io/native_path.h"
#include "res/messages.h"
#include "wording/wording.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

namespace zemta {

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

bool HasEntryName(const QString& path) {
  CDiaryEntry entry;
  entry.SetPath(platform::FromNativePath(path));
  return entry.HasEntryName();
}

// The path with every ".." and link resolved, also for a file not there
// (yet); "" when its folder is not there or it is a link to nothing, which a
// save would write through to wherever it points.
QString ResolvedPath(const QString& path) {
  const QFileInfo file(path);
  if (file.exists()) return file.canonicalFilePath();
  if (file.isSymLink()) return QString();
  const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
  return folder.isEmpty() ? QString() : QDir(folder).filePath(file.fileName());
}

bool IsInside(const QString& path, const QString& folder) {
  if (folder.isEmpty() || path.isEmpty()) return false;
  return path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(CZemtaDoc& document, CZemtaView& editor, QWidget& window, QString folder)
    : m_document(document), m_editor(editor), m_window(window), m_store(std::move(folder)) {
  m_rest.setSingleShot(true);
  m_rest.setInterval(kRestMilliseconds);
  connect(&m_rest, &QTimer::timeout, this, &RecoveryKeeper::WriteCopy);
  connect(editor.document(), &QTextDocument::contentsChanged, this, &RecoveryKeeper::OnTextChanged);
  connect(&document, &CZemtaDoc::ModifiedChanged, this, &RecoveryKeeper::OnModifiedChanged);
  connect(&document, &CZemtaDoc::EntryDeleted, this, &RecoveryKeeper::OnEntryDeleted);
  window.installEventFilter(this);
}

void RecoveryKeeper::OfferCopies() {
  QStringList setAside;
  for (const QString& file : m_store.List()) {
    platform::FileErrorKind lockError = platform::FileErrorKind::None;
    std::unique_ptr<QLockFile> lock = m_store.Lock(file, &lockError);
    if (!lock) {
      // Without its lock no copy could be restored and later removed.
      if (lockError != platform::FileErrorKind::None) ReportUnkept(lockError);
      continue;
    }
    const std::optional<RecoveryCopy> copy = m_store.Read(file);
    if (!copy) {
      const QString aside = m_store.SetAside(file);
      if (!aside.isEmpty()) setAside.append(QDir::toNativeSeparators(aside));
      continue;
    }
    switch (RecoveryQuestion::Ask(*copy, RestoresIntoEntry(*copy), &m_window)) {
      case RecoveryQuestion::Answer::Restore:
        Restore(file, *copy, lock);
        break;
      case RecoveryQuestion::Answer::Discard:
        m_store.Remove(file);
        break;
      case RecoveryQuestion::Answer::Later:
        break;
    }
  }
  if (!setAside.isEmpty())
    m_editor.ShowEntryStatus(
        res::Message(res::MessageId::RecoveryCopiesSetAside).arg(setAside.join(QStringLiteral("、"))));
}

void RecoveryKeeper::Discard() {
  m_rest.stop();
  if (!m_copyFile.isEmpty()) m_store.Remove(m_copyFile);
  m_copyFile.clear();
  m_lock.reset();
}

// A dialog of the program's own is part of the same work; any other window
// taking the focus may be the last the user sees of this one.
bool RecoveryKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowDeactivate && m_rest.isActive() && !FocusWentToOwnDialog()) {
    m_rest.stop();
    WriteCopy();
  }
  return QObject::eventFilter(watched, event);
}

void RecoveryKeeper::OnTextChanged() {
  if (m_document.Modified()) m_rest.start();
}

// Unmodified, the editor holds what the file holds: nothing left to recover.
void RecoveryKeeper::OnModifiedChanged(bool modified) {
  if (modified)
    m_rest.start();
  else
    Discard();
}

void RecoveryKeeper::OnEntryDeleted(const CString& path) {
  if (m_document.Path() == path) Discard();
  m_store.RemoveCopiesOf(path);
}

void RecoveryKeeper::WriteCopy() {
  if (!m_document.Modified()) return;
  if (m_copyFile.isEmpty()) m_copyFile = m_store.NewCopyFile();
  // A copy without its lock looks left behind to a second Zemta, which would
  // offer it while this one still keeps it: no lock, no copy.
  platform::FileErrorKind error = platform::FileErrorKind::None;
  if (!m_lock) m_lock = m_store.Lock(m_copyFile, &error);
  // A copy that cannot be written is tried again after the next pause.
  if (m_lock)
    error = m_store
                .Write(m_copyFile,
                       {m_document.Path(), m_document.LoadedHash(), QDateTime::currentDateTime(), m_editor.EntryText()})
                .error;
  if (m_lock && error == platform::FileErrorKind::None)
    m_unkeptReported = false;
  else
    ReportUnkept(error);
}

void RecoveryKeeper::ReportUnkept(platform::FileErrorKind error) {
  if (m_unkeptReported) return;
  m_unkeptReported = true;
  m_editor.ShowEntryStatus(res::Message(res::MessageId::RecoveryNotKept)
                               .arg(QDir::toNativeSeparators(m_store.Folder()), zemta::FileErrorReason(error)));
}

// Resolved, since a copy's file is anything its copy names, also through ".."
// or a link; the name too, so that Save never writes a file of another kind.
bool RecoveryKeeper::RestoresIntoEntry(const RecoveryCopy& copy) const {
  if (copy.entryPath.empty()) return false;
  const QString given = platform::ToNativePath(copy.entryPath);
  const QString resolved = ResolvedPath(given);
  const QString folder = QFileInfo(platform::ToNativePath(m_document.GetManuscriptFolder())).canonicalFilePath();
  return IsInside(resolved, folder) && HasEntryName(given) && HasEntryName(resolved);
}

void RecoveryKeeper::Restore(const QString& file, const RecoveryCopy& copy, std::unique_ptr<QLockFile>& lock) {
  // The text in the editor first, as before opening any entry; No gives it up.
  const bool intoEntry = RestoresIntoEntry(copy);
  if (intoEntry && platform::FileExists(copy.entryPath)) {
    if (!m_document.Open(copy.entryPath)) return;
  } else {
    if (!m_document.AskToSave()) return;
    m_document.SetModified(false);
    m_editor.ClearEntryText();
    if (!intoEntry)
      m_document.ClearPath();
    else
      m_document.AssignPath(copy.entryPath);
  }
  m_copyFile = file;
  m_lock = std::move(lock);
  // As the user's own edit: the document is modified and the copy kept.
  m_editor.SetTextAsEdit(copy.text);
  if (!intoEntry) m_document.SaveAs();
}

}  // namespace zemta
