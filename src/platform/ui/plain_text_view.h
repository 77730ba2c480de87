#pragma once

#include "platform/ui/view.h"

#include <QFont>
#include <QPlainTextEdit>

namespace platform::ui {

// A plain-text editor view: every change the user makes marks the document
// modified, text set by the program does not. Handles undo, redo, cut, copy and
// paste, each enabled only when it can act.
class PlainTextView : public QPlainTextEdit, public View {
  Q_OBJECT

 public:
  explicit PlainTextView(QWidget* parent = nullptr);

  // Replaces the text without marking the document modified.
  void SetTextQuietly(const QString& text);

  // The font the text is shown in at zoom 0; each zoom step adds a point.
  void SetBaseFont(const QFont& font);
  const QFont& BaseFont() const;
  // Kept within the steps that leave the text readable.
  void SetZoom(int steps);
  int Zoom() const;

 signals:
  // Ctrl and the wheel changed the zoom.
  void ZoomChanged(int steps);

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  void OnContentsChanged();

  void ApplyFont();

  bool m_settingText = false;
  QFont m_baseFont;
  int m_zoom = 0;
};

}  // namespace platform::ui
