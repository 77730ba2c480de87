/*
 * Fills in a modal date dialog for a test. The constructor gives m_answer a callback with the
 * texts and the button; once the dialog is up, Answer records what the fields showed, types over
 * them and clicks.
 */
#include "tests/support/date_dialog_answer.h"

#include "platform/text/ctime.h"
#include "platform/ui/template_dialog.h"
#include "res/dialog_ids.h"
#include "tests/support/window_input.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

constexpr int kFields[] = {res::kYearEdit, res::kMonthEdit, res::kDayEdit};

}  // namespace

// The texts are copied into the callback, but it also holds this, so the object must outlive the
// dialog.
DateDialogAnswer::DateDialogAnswer(const char* year, const char* month, const char* day, int button)
    : m_answer([this, typed = QStringList{QString::fromUtf8(year), QString::fromUtf8(month), QString::fromUtf8(day)},
                button](QWidget* dialog) { Answer(dialog, typed, button); }) {}

bool DateDialogAnswer::Answered() const { return m_answer.Answered(); }

const std::string& DateDialogAnswer::Shown() const { return m_shown; }

void DateDialogAnswer::Answer(QWidget* dialog, const QStringList& typed, int button) {
  auto* date = qobject_cast<platform::ui::TemplateDialog*>(dialog);
  // A failed check leaves Answer early, with no button clicked and m_shown not set.
  ASSERT_NE(date, nullptr) << "no date dialog but " << dialog->metaObject()->className();
  QStringList shown;
  for (int i = 0; i < 3; ++i) {
    auto* field = date->ControlAs<QLineEdit>(kFields[i]);
    ASSERT_NE(field, nullptr) << kFields[i];
    shown << field->text();
    ReplaceText(field, typed[i]);
  }
  m_shown = shown.join(u'-').toStdString();
  date->ControlAs<QPushButton>(button)->click();
}

// No zero padding: 5 March 2024 gives "2024-3-5".
std::string TodayAsTheDateDialogShowsIt() {
  const CTime now = CTime::GetCurrentTime();
  return std::to_string(now.GetYear()) + "-" + std::to_string(now.GetMonth()) + "-" + std::to_string(now.GetDay());
}

}  // namespace testsupport
