#include "app/date_dlg.h"

#include "app/day_calendar.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/field_text.h"
#include "res/dialog_ids.h"
#include "res/dialog_templates.h"

#include <QLineEdit>

#include <algorithm>

namespace {

constexpr int kFields[] = {res::kYearEdit, res::kMonthEdit, res::kDayEdit};
// The margin around the calendar, in dialog units.
constexpr int kCalendarMargin = 7;

}  // namespace

CDateDlg::CDateDlg() : TemplateDialog(res::FindDialogTemplate(res::kDateDialog)), m_calendar(new zemta::DayCalendar(this)) {
  connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] { FillFieldsFromCalendar(); });
}

void CDateDlg::SetEntryDays(std::set<QDate> days) { m_entryDays = std::move(days); }

void CDateDlg::DoDataExchange(platform::ui::DataExchange& dx) {
  TemplateDialog::DoDataExchange(dx);
  dx.Integer(res::kMonthEdit, m_nMonth);
  dx.Integer(res::kDayEdit, m_nDay);
  dx.Integer(res::kYearEdit, m_nYear);
}

// Always opens on today, whatever the dialog held before.
bool CDateDlg::OnInitDialog() {
  TemplateDialog::OnInitDialog();
  m_time = CTime::GetCurrentTime();
  m_nDay = m_time.GetDay();
  m_nMonth = m_time.GetMonth();
  m_nYear = m_time.GetYear();
  ShowMembers();
  PlaceCalendar();
  m_calendar->SetEntryDays(m_entryDays);
  MoveCalendarToFields();
  for (int id : kFields) {
    connect(ControlAs<QLineEdit>(id), &QLineEdit::textEdited, this, [this] { MoveCalendarToFields(); });
  }
  return true;
}

void CDateDlg::OnOK() {
  if (!ReadControls()) return;
  m_time = CTime::FromLocal(m_nYear, m_nMonth, m_nDay);
  Finish(platform::ui::kIdOk);
}

// Right of the template's controls, which are built afresh at every opening;
// the calendar comes after the fields in the tab order.
void CDateDlg::PlaceCalendar() {
  const platform::ui::DialogUnits units(font());
  const QSize controls = size();
  const QSize calendar = m_calendar->sizeHint();
  const int marginX = units.ToPixelsX(kCalendarMargin);
  const int marginY = units.ToPixelsY(kCalendarMargin);
  m_calendar->setGeometry(controls.width(), marginY, calendar.width(), calendar.height());
  setFixedSize(controls.width() + calendar.width() + marginX,
               std::max(controls.height(), calendar.height() + 2 * marginY));
  setTabOrder(Control(res::kDayEdit), m_calendar);
}

void CDateDlg::FillFieldsFromCalendar() {
  if (m_movingCalendar) return;
  const QDate day = m_calendar->selectedDate();
  SetControlText(res::kYearEdit, std::to_string(day.year()));
  SetControlText(res::kMonthEdit, std::to_string(day.month()));
  SetControlText(res::kDayEdit, std::to_string(day.day()));
}

// The calendar shows the day that OK would take, carries included; it stays
// where it is while the fields hold no such day.
void CDateDlg::MoveCalendarToFields() {
  int numbers[3] = {};
  for (int i = 0; i < 3; ++i) {
    if (!platform::ui::ParseWholeNumber(platform::ui::FieldText(Control(kFields[i])), numbers[i])) return;
  }
  const CTime time = CTime::FromLocal(numbers[0], numbers[1], numbers[2]);
  if (!time.IsValid()) return;
  m_movingCalendar = true;
  m_calendar->setSelectedDate(QDate(time.GetYear(), time.GetMonth(), time.GetDay()));
  m_movingCalendar = false;
}
