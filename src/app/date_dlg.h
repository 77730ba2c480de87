#pragma once

#include "platform/text/ctime.h"
#include "platform/ui/template_dialog.h"

#include <QDate>

#include <set>

namespace zemta {
class DayCalendar;
}  // namespace zemta

// Asks for a calendar date as year, month and day; after OK, m_time is that
// date at local midnight (-1 when it cannot be held). A month calendar beside
// the fields helps to pick the day: choosing a day there fills the fields,
// typing in them moves the calendar; the fields alone are the dialog's data.
class CDateDlg : public platform::ui::TemplateDialog {
 public:
  CDateDlg();

  // The days that have an entry, which the calendar shows in bold; before DoModal.
  void SetEntryDays(std::set<QDate> days);

  CTime m_time;
  int m_nMonth = 0;
  int m_nDay = 0;
  int m_nYear = 0;

 protected:
  void DoDataExchange(platform::ui::DataExchange& dx) override;
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void PlaceCalendar();
  void FillFieldsFromCalendar();
  void MoveCalendarToFields();

  zemta::DayCalendar* m_calendar;
  std::set<QDate> m_entryDays;
  bool m_movingCalendar = false;
};
