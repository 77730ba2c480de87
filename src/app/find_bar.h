#pragma once

#include <QTextCursor>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QShortcut;

namespace platform::ui {
class CommandTarget;
}

namespace zemta {

// The bar under the editor that finds text in the entry and replaces it: find
// as the user types, next and previous (wrapping at the ends), replace one,
// replace all as one undo step. Letters match in either case. It finds in the
// entry's text, where a long line folded for display is the one line it is,
// and changes the text only through the editor's document, as typing does, so
// a replacement is saved, refused and undone like typed text.
class FindBar : public QWidget {
  Q_OBJECT

 public:
  // Hidden until asked for. Esc closes it while the focus is anywhere in
  // parent (the widget that holds the editor and the bar).
  FindBar(QPlainTextEdit& editor, QWidget* parent);

  // The find and replace commands join the table of commands (the frame's,
  // so that their keys work wherever the focus is).
  void AddCommands(platform::ui::CommandTarget& commands);

 private:
  // The fields, buttons and Esc, on the first Open.
  void MakeRows();
  void Open(bool withReplace);
  // Shows the bar without taking the focus from where it is.
  void Reveal();
  void Close();
  void FindNext();
  void FindPrevious();
  void FindAsTyped();
  void ReplaceOne();
  void ReplaceAll();

  // The first match from the editor's position on (backward: before it),
  // wrapping once at the end of the text; a null cursor when nothing matches.
  QTextCursor Match(int from, bool backward) const;
  // Selects the match in the editor, or says that there is none.
  void Show(const QTextCursor& match);
  // Opens the bar when there is nothing to find yet; true when there is.
  bool HasText();
  void SetResult(const QString& text);

  QPlainTextEdit& m_editor;
  // Null until the bar is first opened.
  QLineEdit* m_findField = nullptr;
  QLineEdit* m_replaceField = nullptr;
  QWidget* m_replaceRow = nullptr;
  QLabel* m_result = nullptr;
  QShortcut* m_close = nullptr;
};

}  // namespace zemta
