#pragma once

#include <QObject>

class QLineEdit;

namespace platform::ui {

// A field too narrow for its text shows the whole text as its tool tip,
// following the text and the field's width as they change; a field whose text
// fits has none. Lives as long as the field.
class WholeTextTip : public QObject {
 public:
  explicit WholeTextTip(QLineEdit* field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Update();

  QLineEdit* m_field;
};

}  // namespace platform::ui
