#pragma once

#include "platform/ui/view.h"

#include <QFont>
#include <QPlainTextEdit>

#include <functional>

namespace platform::ui {

// A plain-text editor view. The document is modified while the editor's text
// differs from the text last loaded or saved, as the undo history tells it:
// undoing back to that text clears the mark, redoing away sets it again; text
// set by the program is no change. Handles undo, redo, cut, copy and paste,
// each enabled only when it can act.
class PlainTextView : public QPlainTextEdit, public View {
  Q_OBJECT

 public:
  explicit PlainTextView(QWidget* parent = nullptr);

  // Replaces the text without marking the document modified; nothing to undo.
  void SetTextQuietly(const QString& text);
  // Runs the change of the program's own: afterwards the text is the one
  // loaded or saved, and the document is not told of the change.
  void ChangeQuietly(const std::function<void()>& change);

  // The font the text is shown in at zoom 0; each zoom step adds a point.
  void SetBaseFont(const QFont& font);
  const QFont& BaseFont() const;
  // Kept within the steps that leave the text readable.
  void SetZoom(int steps);
  int Zoom() const;

  void OnModifiedSet(bool modified) override;

 signals:
  // Ctrl and the wheel changed the zoom.
  void ZoomChanged(int steps);

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  void OnModificationChanged(bool modified);

  void ApplyFont();

  // While the program changes the text, or the view tells the document.
  bool m_quiet = false;
  QFont m_baseFont;
  int m_zoom = 0;
};

}  // namespace platform::ui
