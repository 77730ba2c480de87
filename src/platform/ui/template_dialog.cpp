/*
 * Builds a dialog's widgets from its template, lays them out, wires the mapped handlers and moves
 * data between controls and members. DoModal and CreateChild both go through BuildControls, which
 * clears what an earlier building left, makes the widgets, fits them and connects them before
 * OnInitDialog runs. m_built runs parallel to the template's controls, so one index serves both of
 * them and m_layout. Size changes end in FollowSize, which hands them down to the child dialogs
 * inside the controls.
 */
#include "platform/ui/template_dialog.h"

#include "platform/ui/control_builder.h"
#include "platform/ui/control_layout.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/field_text.h"
#include "platform/ui/list_control.h"
#include "platform/ui/tree_control.h"
#include "platform/ui/whole_text_tip.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QResizeEvent>

#include <algorithm>

namespace platform::ui {

// The template is kept by reference and must outlive the dialog. The font is set here because
// building converts dialog units by it.
TemplateDialog::TemplateDialog(const DialogTemplate& dialogTemplate) : QDialog(nullptr), m_template(dialogTemplate) {
  setWindowTitle(QString::fromUtf8(m_template.caption));
  setFont(DialogFont(m_template.fontFace, m_template.pointSize));
}

// Child dialogs are unhooked here, before QWidget's destructor would delete them along with the
// rest of the children.
TemplateDialog::~TemplateDialog() { DestroyControls(); }

int TemplateDialog::DoModal() {
  BuildControls();
  // A dialog that closes without passing through Finish reports kIdCancel, not the result of an
  // earlier opening.
  m_result = kIdCancel;
  // An OnInitDialog that returns false keeps the focus where it put it.
  if (OnInitDialog()) FocusFirstControl();
  exec();
  DestroyControls();
  return m_result;
}

bool TemplateDialog::CreateChild(QWidget* parent) {
  setParent(parent, Qt::Widget);
  hide();
  BuildControls();
  move(0, 0);
  const QSize templateSize = DialogUnits(font()).ToPixels(m_template.width, m_template.height);
  // The host is the dialog whose control is parent. If the template asks for 200x100 pixels and
  // fitting made this dialog 220x100, the host's layout is told of a growth of 20x0.
  if (auto* host = qobject_cast<TemplateDialog*>(parent->parentWidget())) host->HoldChild(parent, size() - templateSize);
  return OnInitDialog();
}

void TemplateDialog::HoldChild(QWidget* holder, QSize childGrowth) {
  const auto found = std::find(m_built.begin(), m_built.end(), holder);
  // A holder that is not one of this dialog's own controls is ignored.
  if (found == m_built.end() || m_layout == nullptr) return;
  m_layout->Hold(static_cast<size_t>(found - m_built.begin()), childGrowth);
  PlaceControls();
}

// Every control starts at its template rectangle and grows, in tab order,
// until its text shows whole.
void TemplateDialog::FitControls(const DialogUnits& units) {
  std::vector<QRect> rects;
  for (const QWidget* widget : m_built) rects.push_back(widget->geometry());
  m_layout = std::make_unique<ControlLayout>(m_template, units, std::move(rects));
  for (size_t i = 0; i < m_built.size(); ++i) {
    // The widget takes the layout's present rectangle first, so its shortfall is measured with the
    // growth of earlier controls already counted.
    m_built[i]->setGeometry(m_layout->Rect(i));
    m_layout->Grow(i, TextShortfall(m_built[i]));
  }
  PlaceControls();
}

void TemplateDialog::PlaceControls() {
  const QSize natural = m_layout->DialogSize();
  if (isWindow() && (m_layout->StretchesX() || m_layout->StretchesY())) {
    setMinimumSize(natural);
    // With a natural size of 400x300 and stretch in x alone, the width may go from 400 upwards
    // while the height stays 300.
    setMaximumSize(m_layout->StretchesX() ? QWIDGETSIZE_MAX : natural.width(),
                   m_layout->StretchesY() ? QWIDGETSIZE_MAX : natural.height());
    // Brings back the growth the user gave at an earlier opening; the maximum size cuts it off in
    // a direction that does not stretch.
    resize(natural + m_growth);
  } else {
    setFixedSize(natural);
  }
  // Needed even after a resize, because resizeEvent does nothing while the dialog is hidden or is
  // a child.
  FollowSize();
}

void TemplateDialog::FollowSize() {
  // Only room beyond the natural size is shared out: 430x290 against a natural 400x300 stretches
  // by 30x0.
  const ControlLayout placed = m_layout->Stretched((size() - m_layout->DialogSize()).expandedTo(QSize(0, 0)));
  for (size_t i = 0; i < m_built.size(); ++i) {
    m_built[i]->setGeometry(placed.Rect(i));
    // Direct children only: dialogs nested deeper are reached by the FollowSize of the child that
    // holds them.
    for (auto* child : m_built[i]->findChildren<TemplateDialog*>(Qt::FindDirectChildrenOnly))
      child->FillHolder(m_built[i]->size());
  }
}

void TemplateDialog::FillHolder(QSize holderSize) {
  if (m_layout == nullptr) return;
  // The larger measure wins in each direction: a 300x150 holder and a 320x100 layout give 320x150.
  setFixedSize(holderSize.expandedTo(m_layout->DialogSize()));
  FollowSize();
}

// The user's hand on the frame: the controls follow, and the size is kept.
void TemplateDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Sizes set before the dialog is visible are PlaceControls' own and must not overwrite m_growth.
  if (!isWindow() || m_layout == nullptr || !isVisible()) return;
  m_growth = (size() - m_layout->DialogSize()).expandedTo(QSize(0, 0));
  FollowSize();
}

void TemplateDialog::BuildControls() {
  DestroyControls();
  const DialogUnits units(font());
  QButtonGroup* group = nullptr;
  for (const ControlTemplate& control : m_template.controls) {
    // A control that starts a group ends the radio group before it; the next QButtonGroup is made
    // only when a radio button turns up.
    if ((control.style & kStyleGroupStart) != 0) group = nullptr;
    QWidget* widget = BuildControl(control, units, this);
    m_built.push_back(widget);
    if (control.id != kNoId) m_controls.insert(control.id, widget);
    if (auto* field = qobject_cast<QLineEdit*>(widget)) new WholeTextTip(field);
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
      if (group == nullptr) m_groups.push_back(group = new QButtonGroup(this));
      group->addButton(radio);
    }
  }
  // A label may stand before its buddy in the template, so buddies are set only once every control
  // exists.
  for (size_t i = 0; i < m_built.size(); ++i) {
    const int buddy = m_template.controls[i].buddy;
    if (auto* label = qobject_cast<QLabel*>(m_built[i]); label != nullptr && buddy != kNoId) {
      label->setBuddy(Control(buddy));
    }
  }
  FitControls(units);
  Connect();
}

void TemplateDialog::DestroyControls() {
  // Child dialogs are detached, not deleted, since they would otherwise die with the controls that
  // hold them. The list includes dialogs nested deeper; one already detached by its own host is
  // met again with nothing left to destroy.
  for (TemplateDialog* child : findChildren<TemplateDialog*>()) {
    child->DestroyControls();
    child->setParent(nullptr);
  }
  qDeleteAll(m_groups);
  m_groups.clear();
  qDeleteAll(m_built);
  m_built.clear();
  m_controls.clear();
  m_layout.reset();
  // The keys are pointers to the widgets just deleted. m_clicked and m_notify stay, as Connect
  // needs them at the next building.
  m_killFocusIds.clear();
  m_forms.clear();
}

void TemplateDialog::Connect() {
  if (auto* ok = qobject_cast<QAbstractButton*>(Control(kIdOk))) {
    connect(ok, &QAbstractButton::clicked, this, [this] { OnOK(); });
  }
  if (auto* cancel = qobject_cast<QAbstractButton*>(Control(kIdCancel))) {
    connect(cancel, &QAbstractButton::clicked, this, [this] { OnCancel(); });
  }
  // Slots run in the order of connection, so a handler mapped to kIdOk or kIdCancel runs after
  // OnOK or OnCancel. Ids without a button are passed over.
  for (const auto& [id, handler] : m_clicked) {
    if (auto* button = qobject_cast<QAbstractButton*>(Control(id))) {
      connect(button, &QAbstractButton::clicked, this, [handler = handler] { handler(); });
    }
  }
  for (const MappedNotify& mapped : m_notify) {
    if (QWidget* control = Control(mapped.id)) ConnectNotify(control, mapped.id, mapped.code, mapped.handler);
  }
}

// A code that does not suit the control's type connects nothing, such as Click on a tree. The
// handler's result is dropped.
void TemplateDialog::ConnectNotify(QWidget* control, int id, Notification code, const NotifyHandler& handler) {
  const auto call = [control, id, handler] {
    long result = 0;
    handler(NotifyHeader{control, id}, &result);
  };
  auto* list = qobject_cast<ListControl*>(control);
  auto* tree = qobject_cast<TreeControl*>(control);
  if (code == Notification::Click && list != nullptr) connect(list, &ListControl::Clicked, this, call);
  if (code == Notification::HeaderClick && list != nullptr) connect(list, &ListControl::HeaderClicked, this, call);
  if (code == Notification::SelectionChanging && tree != nullptr) {
    connect(tree, &TreeControl::SelectionChanging, this, call);
  }
  if (code == Notification::SelectionChanged && tree != nullptr) {
    connect(tree, &TreeControl::SelectionChanged, this, call);
  }
  if (code == Notification::KillFocus) {
    // Focus loss has no signal to connect, so eventFilter looks up the id here and runs each
    // KillFocus handler mapped to it.
    control->installEventFilter(this);
    m_killFocusIds.insert(control, id);
  }
}

bool TemplateDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && m_killFocusIds.contains(watched)) {
    const int id = m_killFocusIds.value(watched);
    for (const MappedNotify& mapped : m_notify) {
      if (mapped.id != id || mapped.code != Notification::KillFocus) continue;
      long result = 0;
      mapped.handler(NotifyHeader{Control(id), id}, &result);
    }
  }
  // The event goes on to the control, which still has to handle its own loss of focus.
  return QDialog::eventFilter(watched, event);
}

// A mapping made while the controls exist is connected only at the next building.
void TemplateDialog::MapClicked(int id, Handler handler) { m_clicked.emplace_back(id, std::move(handler)); }

void TemplateDialog::MapNotify(int id, Notification code, NotifyHandler handler) {
  m_notify.push_back(MappedNotify{id, code, std::move(handler)});
}

void TemplateDialog::FocusFirstControl() {
  for (QWidget* widget : m_built) {
    // Goes in template order and passes over disabled controls and those the Tab key does not
    // reach. The tab reason makes a line edit select its text.
    if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isEnabled()) {
      widget->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void TemplateDialog::SetControlText(int id, const CString& text) {
  if (QWidget* field = Control(id)) SetFieldText(field, DecodeCp932(text, &FormsOf(id)));
}

// A label " Host  name: " gives "Host name"; a field that no label has as its buddy is named by
// its number.
QString TemplateDialog::FieldName(int id) const {
  for (const ControlTemplate& control : m_template.controls) {
    if (control.kind != ControlKind::Label || control.buddy != id) continue;
    QString name = QString::fromUtf8(control.text).simplified();
    while (name.endsWith(u':')) name.chop(1);
    return name;
  }
  return QString::number(id);
}

// Gives the first match, or -1, which must not be passed to ControlAt.
int TemplateDialog::IndexOf(int id) const {
  for (size_t i = 0; i < m_template.controls.size(); ++i) {
    if (m_template.controls[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

bool TemplateDialog::Exchange(ExchangeDirection direction) {
  // Without controls there is nothing to copy or refuse, so the members stay as they are and the
  // exchange succeeds.
  if (m_built.empty()) return true;
  DataExchange dx(*this, direction);
  DoDataExchange(dx);
  return !dx.Failed();
}

bool TemplateDialog::ReadControls() { return Exchange(ExchangeDirection::Save); }

void TemplateDialog::ShowMembers() { Exchange(ExchangeDirection::Load); }

bool TemplateDialog::CheckControls() { return Exchange(ExchangeDirection::Check); }

void TemplateDialog::DoDataExchange(DataExchange&) {}

bool TemplateDialog::OnInitDialog() {
  ShowMembers();
  return true;
}

void TemplateDialog::OnOK() {
  // A refused field keeps the dialog open.
  if (ReadControls()) Finish(kIdOk);
}

void TemplateDialog::OnCancel() { Finish(kIdCancel); }

void TemplateDialog::Finish(int result) {
  // Stored before done, which ends exec and lets DoModal return m_result.
  m_result = result;
  done(result);
}

// Only the dialog's own OK and Cancel end it: a child passes Enter and Escape on.
void TemplateDialog::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (!isWindow() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) {
    // An ignored key event travels to the parent widget and so up to the host dialog.
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}

// QDialog calls this for Escape and for closing the window, so both pass through the virtual
// OnCancel. A child ignores it and stays in place.
void TemplateDialog::reject() {
  if (isWindow()) OnCancel();
}

void TemplateDialog::accept() {
  if (isWindow()) OnOK();
}

}  // namespace platform::ui
