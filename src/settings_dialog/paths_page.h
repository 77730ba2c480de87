#pragma once

#include "platform/ui/template_dialog.h"
#include "settings/tool_settings.h"

// The page of "Zemtaの設定": the three paths of "data.ini".
class CPathsPage : public platform::ui::TemplateDialog {
 public:
  CPathsPage();

  // Writes the three keys at once: 0, or -1 when a write failed (the keys after
  // it are then not written).
  virtual int StoreSettings();

 protected:
  void DoDataExchange(platform::ui::DataExchange& dx) override;
  bool OnInitDialog() override;

  void OnBrowseConfPath();
  void OnBrowseRubyPath();
  void OnBrowseScriptPath();

 private:
  CString m_strConfPath;
  CString m_strScriptPath;
  CString m_strRubyPath;
  ToolSettingsHandle m_settings;
};
