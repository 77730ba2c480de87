#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QTextDocument;

// A line far longer than any a person writes (base64, a long URL) is shown
// folded into pieces of a fixed width: the editor lays out only the lines in
// view, and one line of megabytes would stall it for minutes. The fold breaks
// are the editor's alone: their places follow every edit, one the user removed
// is forgotten, and the text given back for saving has the rest taken out again.
class LongLineFolds : public QObject {
  Q_OBJECT

 public:
  // Lines of more characters than this are folded, at this many characters.
  static constexpr qsizetype kLongestShown = 8192;
  static constexpr qsizetype kFoldWidth = 1024;

  // The text with its long lines folded (the text itself when none is long);
  // Follow then keeps the breaks' places in the document that shows it.
  QString Fold(const QString& text);
  void Follow(QTextDocument* document);
  // The document's text without the fold breaks.
  QString Unfold(const QString& shown) const;
  // Where the place in the text without the fold breaks is in the document.
  qsizetype ShownPosition(qsizetype position) const;
  void Clear();

 private:
  void OnContentsChange(int from, int removed, int added);

  QTextDocument* m_document = nullptr;
  std::vector<qsizetype> m_breaks;  // in ascending order
};
