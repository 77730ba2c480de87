#pragma once

#include <QLabel>

namespace platform::ui {

// A one-line label that never asks for more width than it is given: a text too
// long for it is shortened with an ellipsis in the middle and shown whole in
// its tool tip.
class ElidedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);

  void SetFullText(const QString& text);
  const QString& FullText() const;

  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowFitting();

  QString m_fullText;
};

}  // namespace platform::ui
