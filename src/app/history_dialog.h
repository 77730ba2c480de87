#pragma once

#include "history/entry_history.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace zemta {

class VersionList;

// The history in two tabs. "この日記": the open entry's kept versions; the chosen
// one shows beside the current text, what differs marked by character on both
// sides. "削除した日記": the entries whose files are gone from the manuscript
// folder, newest day first, each with its last version's first line; the chosen
// one's versions show as the open entry's do, beside its last version. Modeless,
// so that the user can read it beside the editor; it writes nothing itself.
class HistoryDialog : public QDialog {
  Q_OBJECT

 public:
  // entryPath is the open entry's file ("" while none is open: its tab is off);
  // current is the editor's text.
  HistoryDialog(const QString& entryPath, const QString& manuscriptFolder, const QString& current, QWidget* parent);
  ~HistoryDialog() override;

 signals:
  // "この版に戻す": the chosen version's text, for the editor.
  void Restore(const QString& text);
  // "この版で日記を復元": the deleted entry's path and the chosen version's bytes.
  void RestoreDeleted(const QString& path, const QByteArray& bytes);

 private:
  QWidget* DeletedPage();
  QWidget* TextPanes();
  QWidget* Buttons();
  void FillDeletedList();
  void ShowDeletedEntry(int row);
  // The chosen version of the tab in sight, beside what it is compared with.
  void ShowChosen();
  void OnTabChanged();
  bool OnDeletedTab() const;
  void OnRestoreDeleted();

  QString m_manuscriptFolder;
  QString m_current;
  // Null while no entry is open.
  std::unique_ptr<EntryHistory> m_entryHistory;
  std::vector<DeletedEntry> m_deleted;
  bool m_deletedListed = false;
  // The chosen deleted entry's; null while none is chosen.
  std::unique_ptr<EntryHistory> m_deletedHistory;
  // Its last version's text, beside the chosen one.
  QString m_deletedLast;
  // The chosen version's text.
  QString m_shown;
  QTabWidget* m_tabs;
  VersionList* m_versions;
  QListWidget* m_deletedEntries;
  VersionList* m_deletedVersions;
  QLabel* m_versionCaption;
  QLabel* m_comparedCaption;
  QPlainTextEdit* m_versionText;
  QPlainTextEdit* m_comparedText;
  QPushButton* m_restore;
  QPushButton* m_restoreDeleted;
};

}  // namespace zemta
