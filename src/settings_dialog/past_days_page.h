/*
 * Declares a page whose members hold a working copy of five config texts while the user edits
 * them.
 */
#pragma once

#include "platform/ui/template_dialog.h"
#include "settings/generator_config.h"

// The page of "過去日記": the pages of past entries.
class CPastDaysPage : public platform::ui::TemplateDialog {
 public:
  CPastDaysPage();

  // 0, or -1 when a control is refused, before the config is touched.
  virtual int StoreSettings();

 protected:
  void DoDataExchange(platform::ui::DataExchange& dx) override;
  bool OnInitDialog() override;

  void OnBrowseSkeltonPastdays();

 private:
  CString m_strDateformatPastdays;
  CString m_strHeaderPastdays;
  CString m_strMonthPartNames;
  CString m_strSkeltonPastdays;
  CString m_strSplitPastdays;
  GeneratorConfigHandle m_config;
};
