#pragma once

#include "app/entry_editor.h"
#include "platform/text/cstring.h"
#include "platform/ui/plain_text_view.h"

// The editor pane: the text of the entry being edited, wrapped at the window
// edge. Each editor line break stands for the CR LF of the entry's text and
// reaches the file as CR CR LF, but for the fold breaks of a very long line,
// which are the editor's alone: what the user copies, cuts or drags has none,
// and every line break typed, pasted or dropped is the user's.
class CZemtaView : public platform::ui::PlainTextView, public zemta::EntryEditor {
  Q_OBJECT

 public:
  explicit CZemtaView(QWidget* parent = nullptr);

  void SaveEntryText(const CString& path, zemta::EntryFile& file) override;
  int LoadEntryText(const CString& path, zemta::EntryFile& file) override;
  int ReloadEntryText(const CString& path, zemta::EntryFile& file) override;
  // The entry's text as it would be saved: the fold breaks of long lines taken out.
  QString EntryText() const;
  // The text as the user's own edit: the document becomes modified; long lines fold.
  void SetTextAsEdit(const QString& text);
  // The whole text replaced by the user's own edit, one step that undo takes back.
  void ReplaceTextAsOneEdit(const QString& text);
  // Selects that many characters from the position of the entry's text (as
  // EntryText gives it) and scrolls them into the middle of the view.
  void SelectEntryText(qsizetype position, qsizetype length);
  void ClearEntryText() override;
  void ShowEntryStatus(const QString& text) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void InsertAsTyped(const QString& text);
  void ShowLoadStatus(const QString& text);

  // The message pane speaks of the entry loaded: the next load takes it away.
  bool m_statusOfEntry = false;
};
