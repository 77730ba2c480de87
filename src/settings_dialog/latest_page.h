/*
 * Declares a page whose members hold a working copy of six config values while the user edits
 * them.
 */
#pragma once

#include "platform/ui/template_dialog.h"
#include "settings/generator_config.h"

// The page of "最新日記": the page of the latest entries.
class CLatestPage : public platform::ui::TemplateDialog {
 public:
  CLatestPage();

  // 0, or -1 when a control is refused; the config then stays as it was.
  virtual int StoreSettings();

 protected:
  void DoDataExchange(platform::ui::DataExchange& dx) override;
  bool OnInitDialog() override;

  void OnBrowseSkeltonLastest();

 private:
  CString m_strLastestFilename;
  CString m_strHeaderLastest;
  int m_nMaxDiary = 0;
  CString m_strSkeltonLastest;
  CString m_strSplitLastest;
  CString m_strDateformatLastest;
  GeneratorConfigHandle m_config;
};
