#pragma once

#include <QString>

class QWidget;

namespace platform::ui {

// The text of an edit as data exchange holds it: a multi-line edit shows LF
// line breaks and holds CR LF.
QString FieldText(QWidget* field);
void SetFieldText(QWidget* field, const QString& text);

}  // namespace platform::ui
