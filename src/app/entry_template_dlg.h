#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QPlainTextEdit;

namespace zemta {

// The small dialog that edits the templates of new entries: the one for every
// day or a weekday's, chosen above the text. OK writes the templates that
// changed (an emptied one is removed, so that no template applies); one that
// cannot be written is named and the dialog stays open.
class EntryTemplateDlg : public QDialog {
  Q_OBJECT

 public:
  explicit EntryTemplateDlg(QWidget* parent);

  void accept() override;

 private:
  void ShowChoice(int choice);
  // false, after telling the user why, when the template could not be written.
  bool Store(int choice);

  QComboBox* m_choice = nullptr;
  QPlainTextEdit* m_text = nullptr;
  QStringList m_loaded;
  QStringList m_edited;
  int m_shown = 0;
};

}  // namespace zemta
