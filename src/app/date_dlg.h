#pragma once

#include "platform/text/ctime.h"
#include "platform/ui/template_dialog.h"

// Asks for a calendar date as year, month and day; after OK, m_time is that
// date at local midnight (-1 when it cannot be held).
class CDateDlg : public platform::ui::TemplateDialog {
 public:
  CDateDlg();

  CTime m_time;
  int m_nMonth = 0;
  int m_nDay = 0;
  int m_nYear = 0;

 protected:
  void DoDataExchange(platform::ui::DataExchange& dx) override;
  bool OnInitDialog() override;
  void OnOK() override;
};
