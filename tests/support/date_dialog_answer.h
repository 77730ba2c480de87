#pragma once

#include "platform/ui/dialog_template.h"
#include "tests/support/modal_answer.h"

#include <QStringList>

#include <string>

namespace testsupport {

// Answers the next date dialog as the user does: notes the date it opened on,
// types the year, month and day into their fields and presses the button.
class DateDialogAnswer {
 public:
  DateDialogAnswer(const char* year, const char* month, const char* day, int button = platform::ui::kIdOk);

  bool Answered() const;
  // Year, month and day as the dialog showed them when it opened, "2002-9-16".
  const std::string& Shown() const;

 private:
  void Answer(QWidget* dialog, const QStringList& typed, int button);

  std::string m_shown;
  ModalAnswer m_answer;
};

// Today as DateDialogAnswer::Shown gives it: the date dialog shows no leading zeros.
std::string TodayAsTheDateDialogShowsIt();

}  // namespace testsupport
