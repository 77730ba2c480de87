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
#include <QStyle>
#include <QStyleOption>

namespace platform::ui {

namespace {

// Icons are drawn at their own size, as the template's icon controls are.
constexpr int kIconSize = 32;
// A label breaks its text only where the text does: a word is never split,
// the label grows instead.
QWidget* BuildLabel(const QString& text) {
  auto* label = new QLabel(text);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QWidget* BuildEdit(const ControlTemplate& control) {
  if ((control.style & kStyleMultiLine) == 0) {
    auto* line = new QLineEdit;
    if ((control.style & kStylePassword) != 0) line->setEchoMode(QLineEdit::Password);
    return line;
  }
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
    case ControlKind::Label: return BuildLabel(text);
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

QSize Shortfall(const QSize& needed, const QSize& room) { return (needed - room).expandedTo(QSize(0, 0)); }

QSize TextSize(const QWidget* widget, const QString& text) {
  return widget->fontMetrics().size(Qt::TextShowMnemonic, text);
}

// Check boxes, radio buttons and push buttons draw their text in the contents
// rectangle their style gives them; a push button's text keeps the style's
// margin as well, or it would touch the button's edges.
QSize ButtonShortfall(const QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  QSize text = TextSize(button, button->text());
  if (qobject_cast<const QCheckBox*>(button) != nullptr) {
    contents = QStyle::SE_CheckBoxContents;
  } else if (qobject_cast<const QRadioButton*>(button) != nullptr) {
    contents = QStyle::SE_RadioButtonContents;
  } else {
    text.rwidth() += button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
  }
  const QRect room = button->style()->subElementRect(contents, &option, button);
  return Shortfall(text, room.size());
}

// The title stands at the top left; its right end must lie inside the box.
QSize GroupBoxShortfall(const QGroupBox* box) {
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
  return Shortfall(QSize(title.x() + TextSize(box, box->title()).width(), 0), QSize(box->width(), 0));
}

}  // namespace

QSize TextShortfall(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control); label != nullptr && !label->text().isEmpty()) {
    return Shortfall(label->sizeHint(), label->size());
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return ButtonShortfall(button);
  if (const auto* box = qobject_cast<const QGroupBox*>(control)) return GroupBoxShortfall(box);
  return QSize(0, 0);
}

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
