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

// One line high, as narrow as the layout likes: no measuring of the text.
QSize ElidedLabel::minimumSizeHint() const {
  const QMargins margins = contentsMargins();
  return QSize(0, fontMetrics().height() + margins.top() + margins.bottom() + 2 * margin());
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  ShowFitting();
}

void ElidedLabel::ShowFitting() {
  // A short text fits without being measured: measuring shapes the text, which
  // a status message would otherwise pay for twice.
  const int width = contentsRect().width();
  if (fontMetrics().maxWidth() * m_fullText.size() <= width) {
    setText(m_fullText);
    setToolTip(QString());
    return;
  }
  const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideMiddle, width);
  setText(shown);
  setToolTip(shown == m_fullText ? QString() : m_fullText);
}

}  // namespace platform::ui
