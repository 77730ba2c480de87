#pragma once

#include "platform/text/cstring.h"
#include "platform/ui/template_dialog.h"

class QString;
class QWidget;

namespace platform::ui {

// One transfer between a dialog's controls and the members bound to them, in
// the order of the calls. The first field that cannot be read is refused: the
// user is told, the focus goes to it, and the rest of the transfer is skipped.
class DataExchange {
 public:
  DataExchange(TemplateDialog& dialog, ExchangeDirection direction);

  bool Loading() const { return m_direction == ExchangeDirection::Load; }
  bool Failed() const { return m_failed; }

  // Text as CP932; a multi-line edit holds CR LF line breaks.
  void Text(int id, CString& value);
  // A whole decimal number, blanks around it allowed.
  void Integer(int id, int& value);
  // 0 unchecked, 1 checked.
  void CheckBox(int id, int& value);
  // The index, in template order, of the checked radio button of the group that
  // starts at firstId; -1 for none.
  void RadioGroup(int firstId, int& index);

  template <class T>
  void Control(int id, T*& control) {
    if (!m_failed) control = m_dialog.ControlAs<T>(id);
  }

 private:
  bool Stores() const { return m_direction != ExchangeDirection::Load; }
  bool Assigns() const { return m_direction != ExchangeDirection::Check; }
  void Refuse(QWidget* field, const QString& message);

  TemplateDialog& m_dialog;
  ExchangeDirection m_direction;
  bool m_failed = false;
};

// Parses a whole decimal number: blanks around it, an optional sign, digits
// only, within the range of int.
bool ParseWholeNumber(const QString& text, int& value);

}  // namespace platform::ui
