#include "platform/ui/elided_label.h"

#include <QResizeEvent>

namespace platform::ui {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(parent) {
  // The layout gives the label what room there is; its text never widens the window.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  SetFullText(text);
}

void ElidedLabel::SetFullText(const QString& text) {
  m_fullText = text;
  ShowFitting();
}

const QString& ElidedLabel::FullText() const { return m_fullText; }

QSize ElidedLabel::minimumSizeHint() const { return QSize(0, QLabel::minimumSizeHint().height()); }

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  ShowFitting();
}

void ElidedLabel::ShowFitting() {
  const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideMiddle, contentsRect().width());
  setText(shown);
  setToolTip(shown == m_fullText ? QString() : m_fullText);
}

}  // namespace platform::ui
