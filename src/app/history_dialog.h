#pragma once

#include "history/entry_history.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QListWidget;
class QPlainTextEdit;
class QLabel;
class QPushButton;

namespace zemta {

// The kept versions of the open entry, newest first, each with its date, time
// and the characters it gained or lost against the one before; the chosen one
// shows beside the current text, what differs marked by character on both sides.
// Modeless, so that the user can read it beside the editor; it writes nothing.
class HistoryDialog : public QDialog {
  Q_OBJECT

 public:
  // A version's text as the editor would show it, read when the version is chosen.
  using TextOf = std::function<QString(const EntryVersion&)>;

  HistoryDialog(const QString& fileName, std::vector<EntryVersion> versions, TextOf textOf, const QString& current,
                QWidget* parent);

 signals:
  // "この版に戻す": the chosen version's text, for the editor.
  void Restore(const QString& text);

 private:
  void ShowVersion(int row);
  void FillVersionList();

  std::vector<EntryVersion> m_versions;
  TextOf m_textOf;
  QString m_current;
  // The chosen version's text.
  QString m_shown;
  QListWidget* m_list;
  QLabel* m_versionCaption;
  QPlainTextEdit* m_versionText;
  QPlainTextEdit* m_currentText;
  QPushButton* m_restore;
};

}  // namespace zemta
