#pragma once

#include "app/recovery_store.h"
#include "platform/io/file_io.h"
#include "platform/text/cstring.h"

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class CZemtaDoc;
class CZemtaView;
class QWidget;

namespace zemta {

// Keeps a recovery copy of the unsaved text: a while after typing rests, and
// when the window loses the focus, the text goes to the store; a keystroke
// only restarts the wait. A copy is written only under its lock, so that no
// other Zemta takes it for one left behind; while none can be kept, the status
// bar says so once. The copy goes when the text is saved or given up, and
// when its entry is deleted. At start-up it offers the copies left behind.
class RecoveryKeeper : public QObject {
  Q_OBJECT

 public:
  // How long typing rests before the copy is written.
  static constexpr int kRestMilliseconds = 3000;

  // The window's deactivation, other than by a dialog of the program's own,
  // writes a waiting copy at once.
  RecoveryKeeper(CZemtaDoc& document, CZemtaView& editor, QWidget& window,
                  QString folder = RecoveryStore::DefaultFolder());

  // Asks about each copy that no running program keeps: restore it, remove
  // it, or keep it for the next start. A file that is no whole copy is set
  // aside under another name and named in the status bar.
  void OfferCopies();
  // The unsaved text was given up (the program ends after the save question).
  void Discard();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnTextChanged();
  void OnModifiedChanged(bool modified);
  void OnEntryDeleted(const CString& path);
  void WriteCopy();
  // Why no copy can be kept, the first time since the last copy was kept.
  void ReportUnkept(platform::FileErrorKind error);
  // The copy may go back into its file: an entry of the manuscript folder.
  bool RestoresIntoEntry(const RecoveryCopy& copy) const;
  // Opens the copy's entry with the copy's text, modified; the copy becomes
  // this program's own. A copy of any other file comes back as a text
  // without a name. Nothing changes when the user cancels the save question
  // or the entry cannot be read: the copy stays for the next start.
  void Restore(const QString& file, const RecoveryCopy& copy, std::unique_ptr<QLockFile>& lock);

  CZemtaDoc& m_document;
  CZemtaView& m_editor;
  QWidget& m_window;
  RecoveryStore m_store;
  QTimer m_rest;
  // The copy this program writes, "" while there is none, and its lock.
  QString m_copyFile;
  std::unique_ptr<QLockFile> m_lock;
  // The status bar said that no copy can be kept, and none was kept since.
  bool m_unkeptReported = false;
};

}  // namespace zemta
