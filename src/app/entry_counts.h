#pragma once

#include <QString>
#include <QTimer>

#include <functional>

class QPlainTextEdit;

namespace zemta {

// The entry's character count (line breaks not counted) and line count, kept
// up to date while the user types: a small entry is counted again after each
// change, a large one once the typing pauses, so that no keystroke waits for a
// whole recount.
class EntryCounts {
 public:
  struct Counts {
    qsizetype characters = 0;
    qsizetype lines = 0;
  };

  // Shows the counts of the editor's text through show, now and after every change.
  EntryCounts(QPlainTextEdit& editor, std::function<void(const QString&)> show);

  // Characters are code points: a character beyond the 16-bit range counts once.
  // A last line without its line break is a line too.
  static Counts Count(const QString& text);

 private:
  void Recount();

  QPlainTextEdit& m_editor;
  std::function<void(const QString&)> m_show;
  QTimer m_pause;
};

}  // namespace zemta
