#include "platform/ui/whole_text_tip.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>

namespace platform::ui {

namespace {

// The room a line edit leaves its text: inside its frame, its text margins
// and the two pixels it keeps on either side.
constexpr int kInnerMargin = 2;

int TextRoom(const QLineEdit& field) {
  const int frame = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field) : 0;
  const QMargins margins = field.textMargins();
  return field.width() - 2 * (frame + kInnerMargin) - margins.left() - margins.right();
}

}  // namespace

WholeTextTip::WholeTextTip(QLineEdit* field) : QObject(field), m_field(field) {
  connect(field, &QLineEdit::textChanged, this, &WholeTextTip::Update);
  field->installEventFilter(this);
  Update();
}

bool WholeTextTip::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_field && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) Update();
  return QObject::eventFilter(watched, event);
}

void WholeTextTip::Update() {
  const QString text = m_field->text();
  const bool cut = m_field->fontMetrics().horizontalAdvance(text) > TextRoom(*m_field);
  m_field->setToolTip(cut ? text : QString());
}

}  // namespace platform::ui
