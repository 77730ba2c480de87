/*
 * Moves values between a dialog's controls and the variables bound to them, in one direction for
 * the whole transfer. A load writes to the controls; the other directions read them, and a check
 * converts the fields as a store does but leaves the variables alone. A call does nothing when its
 * control is missing or an earlier call has failed. Refuse sets that failure, so the user gets one
 * message per transfer.
 */
#include "platform/ui/data_exchange.h"

#include "platform/prompt/prompts.h"
#include "platform/ui/field_text.h"
#include "platform/ui/ui_texts.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <limits>

namespace platform::ui {

bool ParseWholeNumber(const QString& text, int& value) {
  const QString trimmed = text.trimmed();
  qsizetype pos = 0;
  const bool negative = trimmed.startsWith(u'-');
  if (negative || trimmed.startsWith(u'+')) pos = 1;
  // Empty text or a lone sign has no digits; the output is left untouched here as on every other
  // failure.
  if (pos == trimmed.size()) return false;
  long long number = 0;
  for (; pos < trimmed.size(); ++pos) {
    const QChar c = trimmed[pos];
    if (c < u'0' || c > u'9') return false;
    number = number * 10 + (c.unicode() - u'0');
    // One more than the largest int may pass for now, because -2147483648 is valid; the check
    // after the sign is applied rejects it as a positive number. Stopping here also keeps a long
    // run of digits from overflowing the long long.
    if (number > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
  }
  if (negative) number = -number;
  if (number > std::numeric_limits<int>::max()) return false;
  value = static_cast<int>(number);
  return true;
}

DataExchange::DataExchange(TemplateDialog& dialog, ExchangeDirection direction)
    : m_dialog(dialog), m_direction(direction) {}

void DataExchange::Text(int id, CString& value) {
  QWidget* field = m_dialog.Control(id);
  if (m_failed || field == nullptr) return;
  Cp932Forms& forms = m_dialog.FormsOf(id);
  if (!Stores()) {
    SetFieldText(field, DecodeCp932(value, &forms));
    return;
  }
  const Cp932EncodeResult encoded = EncodeCp932(FieldText(field), &forms);
  if (!encoded.ok) {
    Refuse(field, CurrentUiTexts().fieldUnholdable(m_dialog.FieldName(id), encoded.badCharacter));
    return;
  }
  // The text has been encoded by now even for a check, so a check finds the same unholdable
  // characters as a store.
  if (Assigns()) value = encoded.bytes;
}

void DataExchange::Integer(int id, int& value) {
  QWidget* field = m_dialog.Control(id);
  if (m_failed || field == nullptr) return;
  if (!Stores()) {
    SetFieldText(field, QString::number(value));
    return;
  }
  int number = 0;
  if (!ParseWholeNumber(FieldText(field), number)) {
    // The empty message makes Refuse show the prompt that asks for an integer.
    Refuse(field, QString());
    return;
  }
  if (Assigns()) value = number;
}

void DataExchange::CheckBox(int id, int& value) {
  auto* box = m_dialog.ControlAs<QAbstractButton>(id);
  if (m_failed || box == nullptr) return;
  if (!Stores()) {
    box->setChecked(value != 0);
  } else if (Assigns()) {
    value = box->isChecked() ? 1 : 0;
  }
}

void DataExchange::RadioGroup(int firstId, int& index) {
  const int first = m_dialog.IndexOf(firstId);
  if (m_failed || first < 0) return;
  const auto& controls = m_dialog.Template().controls;
  int found = -1;
  int radio = 0;
  for (size_t i = static_cast<size_t>(first); i < controls.size(); ++i) {
    // The first control normally carries the group-start bit itself, so the search for the next
    // group begins after it.
    if (i != static_cast<size_t>(first) && (controls[i].style & kStyleGroupStart) != 0) break;
    auto* button = qobject_cast<QRadioButton*>(m_dialog.ControlAt(static_cast<int>(i)));
    // Other controls between the buttons take no index: in radio, label, radio the second button
    // is number 1.
    if (button == nullptr) continue;
    if (!Stores()) {
      QButtonGroup* group = button->group();
      // An exclusive group refuses to uncheck its checked button, so without lifting this an index
      // of -1 could not clear the group.
      if (group != nullptr) group->setExclusive(false);
      button->setChecked(radio == index);
      if (group != nullptr) group->setExclusive(true);
    } else if (button->isChecked() && found < 0) {
      found = radio;
    }
    ++radio;
  }
  // With no button checked, this stores the initial -1.
  if (Stores() && Assigns()) index = found;
}

void DataExchange::Refuse(QWidget* field, const QString& message) {
  m_failed = true;
  // Comes before the prompt and the focus change, so that a listener can bring a hidden dialog
  // into view first.
  if (!m_dialog.isVisible()) emit m_dialog.RevealRequested(&m_dialog);
  if (message.isEmpty()) {
    CurrentPrompts().ShowIntegerRequired(field);
  } else {
    CurrentPrompts().ShowError(&m_dialog, message);
  }
  // The focus moves once the prompt has returned, and the selection lets the user type over the
  // refused text at once.
  field->setFocus(Qt::OtherFocusReason);
  if (auto* line = qobject_cast<QLineEdit*>(field)) line->selectAll();
  if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) plain->selectAll();
}

}  // namespace platform::ui
