#pragma once

#include "platform/ui/list_control.h"
#include "platform/ui/template_dialog.h"
#include "settings/generator_config.h"

// The page of "フィルタ": the list of FILTER entries, one name each.
class CFilterPage : public platform::ui::TemplateDialog {
 public:
  CFilterPage();

  // Replaces the FILTER entries with the rows; returns the row count.
  virtual int StoreSettings();
  // The first selected row (the lowest index), -1 when none is.
  virtual int GetSelectedRow();

 protected:
  void DoDataExchange(platform::ui::DataExchange& dx) override;
  bool OnInitDialog() override;

  void OnAddFilter();
  void OnDeleteFilter();
  void OnClickFilterList(const platform::ui::NotifyHeader& header, long* result);

 private:
  void ShowEntry(const CString& name);

  platform::ui::ListControl* m_list = nullptr;
  CString m_strFilterName;
  GeneratorConfigHandle m_config;
};
