#pragma once

#include <QString>

#include <vector>

class QTextCursor;
class QTextDocument;

namespace platform::ui {
class PlainTextView;
}

namespace zemta {

// A line far longer than any a person writes (base64, a long URL) is shown
// folded into pieces of a fixed width: the editor lays out only the lines in
// view, and one line of megabytes would stall it for minutes. A fold break is
// a block break whose character carries a mark of its own, so the document
// itself says which breaks are folds: edits, undo and redo keep the mark with
// its break, and every line break the user types or pastes goes in without it.
// Whatever reads the text for the user (save, counts, find, copy) reads it
// without the fold breaks.
//
// An object of the class holds the places of a document's fold breaks as they
// are, to translate between the text without them and the document.
class LongLineFolds {
 public:
  // Lines of more characters than this are folded, at this many characters.
  static constexpr qsizetype kLongestShown = 8192;
  static constexpr qsizetype kFoldWidth = 1024;

  // Shows the text in the editor with its long lines folded, as no edit of
  // the user's: nothing to undo, the document unmodified.
  static void Show(platform::ui::PlainTextView& editor, const QString& text);
  // The document's text, or the selection's, without the fold breaks; the
  // user's line breaks are "\n".
  static QString Text(QTextDocument& document);
  static QString Text(const QTextCursor& selection);
  // Inserts the text at the cursor (over its selection) as the user's own:
  // none of its line breaks is a fold.
  static void Insert(QTextCursor& cursor, const QString& text);

  explicit LongLineFolds(QTextDocument& document);
  // Where the character at the position of the text without fold breaks is
  // in the document.
  int DocumentPosition(qsizetype position) const;
  // The position in the text without fold breaks of the document's position.
  qsizetype TextPosition(int position) const;
  // The characters of the text from the position on, selected in the document.
  QTextCursor Select(qsizetype position, qsizetype length) const;

 private:
  QTextDocument& m_document;
  std::vector<int> m_breaks;      // document positions, ascending
  std::vector<qsizetype> m_cuts;  // the same places in the text without them
};

}  // namespace zemta
