#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

namespace testsupport {

// Answers the next modal dialog (or popup menu) while the code under test waits
// in its event loop: a short re-arming timer polls for it and hands it to the
// answer, which closes it. Assert afterwards, outside the timer.
class ModalAnswer : public QObject {
 public:
  using Answer = std::function<void(QWidget* dialog)>;

  explicit ModalAnswer(Answer answer);
  // True once the answer has run.
  bool Answered() const;
  // The class name of the widget that was answered.
  const QString& AnsweredClass() const;

 private:
  void Poll();

  Answer m_answer;
  QTimer m_timer;
  bool m_answered = false;
  QString m_class;
};

}  // namespace testsupport
