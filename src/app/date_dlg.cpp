#include "app/date_dlg.h"

#include "platform/ui/data_exchange.h"
#include "res/dialog_ids.h"
#include "res/dialog_templates.h"

CDateDlg::CDateDlg() : TemplateDialog(res::FindDialogTemplate(res::kDateDialog)) {}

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
  return true;
}

void CDateDlg::OnOK() {
  if (!ReadControls()) return;
  m_time = CTime::FromLocal(m_nYear, m_nMonth, m_nDay);
  Finish(platform::ui::kIdOk);
}
