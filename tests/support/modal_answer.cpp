/*
 * Looks every 20 ms, from inside whatever event loop is running, for a popup or else a modal
 * dialog, and passes the first visible one to the callback.
 */
#include "modal_answer.h"

#include <QApplication>
#include <QWidget>

namespace testsupport {

ModalAnswer::ModalAnswer(Answer answer) : m_answer(std::move(answer)) {
  m_timer.setInterval(20);
  // Single shot: Poll rearms it only while nothing is found, so the callback runs at most once.
  m_timer.setSingleShot(true);
  connect(&m_timer, &QTimer::timeout, this, &ModalAnswer::Poll);
  m_timer.start();
}

bool ModalAnswer::Answered() const { return m_answered; }

const QString& ModalAnswer::AnsweredClass() const { return m_class; }

void ModalAnswer::Poll() {
  QWidget* dialog = QApplication::activePopupWidget();
  if (!dialog) dialog = QApplication::activeModalWidget();
  if (!dialog || !dialog->isVisible()) {
    m_timer.start();
    return;
  }
  m_answered = true;
  m_class = QString::fromLatin1(dialog->metaObject()->className());
  m_answer(dialog);
}

}  // namespace testsupport
