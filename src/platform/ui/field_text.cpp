/*
 * Converts between the text shown by an edit widget and the line-break form that data exchange
 * holds, choosing the path by the widget's run-time type.
 */
#include "platform/ui/field_text.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace platform::ui {

QString FieldText(QWidget* field) {
  if (auto* line = qobject_cast<QLineEdit*>(field)) return line->text();
  if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
    return plain->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  }
  // Any other widget, or null, reads as empty; SetFieldText leaves such a widget untouched.
  return QString();
}

void SetFieldText(QWidget* field, const QString& text) {
  if (auto* line = qobject_cast<QLineEdit*>(field)) {
    line->setText(text);
    line->setCursorPosition(0);  // the start of a long path stays in sight
  }
  if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
    plain->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  }
}

}  // namespace platform::ui
