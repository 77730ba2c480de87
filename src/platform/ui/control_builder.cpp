#include "platform/ui/control_builder.h"

#include "platform/ui/list_control.h"
#include "platform/ui/tree_control.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace platform::ui {

namespace {

// Icons are drawn at their own size, as the template's icon controls are.
constexpr int kIconSize = 32;
// Dialog units of one line of text in a label.
constexpr int kOneLineHeight = 12;

// A label wraps only where its rectangle has room for a second line; a
// one-line label that is a little too narrow loses a pixel, not a character.
QWidget* BuildLabel(const ControlTemplate& control, const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(control.rect.height > kOneLineHeight);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QWidget* BuildEdit(const ControlTemplate& control) {
  if ((control.style & kStyleMultiLine) == 0) return new QLineEdit;
  auto* edit = new QPlainTextEdit;
  edit->setTabChangesFocus(true);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->document()->setDocumentMargin(1);
  return edit;
}

QWidget* BuildPushButton(const ControlTemplate& control, const QString& text) {
  auto* button = new QPushButton(text);
  const bool isDefault = (control.style & kStyleDefaultButton) != 0;
  button->setAutoDefault(false);
  button->setDefault(isDefault);
  return button;
}

QWidget* BuildIcon(const QString& resource) {
  auto* label = new QLabel;
  label->setPixmap(QIcon(resource).pixmap(kIconSize, kIconSize));
  return label;
}

QWidget* BuildFrame() {
  auto* frame = new QFrame;
  frame->setFrameShape(QFrame::StyledPanel);
  return frame;
}

QWidget* Bordered(const ControlTemplate& control, QFrame* view) {
  if ((control.style & kStyleBorder) == 0) view->setFrameShape(QFrame::NoFrame);
  return view;
}

QWidget* BuildWidget(const ControlTemplate& control) {
  const QString text = QString::fromUtf8(control.text);
  switch (control.kind) {
    case ControlKind::Label: return BuildLabel(control, text);
    case ControlKind::Edit: return BuildEdit(control);
    case ControlKind::PushButton: return BuildPushButton(control, text);
    case ControlKind::CheckBox: return new QCheckBox(text);
    case ControlKind::RadioButton: return new QRadioButton(text);
    case ControlKind::GroupBox: return new QGroupBox(text);
    case ControlKind::ListView:
      return Bordered(control, new ListControl((control.style & kStyleMultiSelection) != 0, nullptr));
    case ControlKind::TreeView: return Bordered(control, new TreeControl(control.style, nullptr));
    case ControlKind::Frame: return BuildFrame();
    case ControlKind::Icon: return BuildIcon(text);
  }
  return nullptr;
}

}  // namespace

QWidget* BuildControl(const ControlTemplate& control, const DialogUnits& units, QWidget* parent) {
  QWidget* widget = BuildWidget(control);
  widget->setParent(parent);
  QRect rect = units.ToPixels(control.rect);
  if (control.kind == ControlKind::Icon) rect.setSize(QSize(kIconSize, kIconSize));
  widget->setGeometry(rect);
  widget->show();
  return widget;
}

}  // namespace platform::ui
