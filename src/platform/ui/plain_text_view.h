#pragma once

#include "platform/ui/view.h"

#include <QPlainTextEdit>

namespace platform::ui {

// A plain-text editor view: every change the user makes marks the document
// modified, text set by the program does not. Handles undo, cut, copy and
// paste, each enabled only when it can act,
// and prints its text.
class PlainTextView : public QPlainTextEdit, public View {
  Q_OBJECT

 public:
  explicit PlainTextView(QWidget* parent = nullptr);

  // Replaces the text without marking the document modified.
  void SetTextQuietly(const QString& text);

 protected:
  void PrintPages(QPrinter& printer) override;

 private:
  void OnContentsChanged();

  bool m_settingText = false;
};

}  // namespace platform::ui
