#pragma once

#include "platform/ui/list_control.h"
#include "platform/ui/template_dialog.h"
#include "settings/generator_config.h"

// The page of "トピックス": the two formats of the topic pages and the list of
// TOPIC entries, a file name and a condition each.
class CTopicPage : public platform::ui::TemplateDialog {
 public:
  CTopicPage();

  virtual int StoreSettings();
  // At index, or at the end for -1.
  virtual void InsertTopicRow(const CString& fileName, const CString& condition, int nPosition);
  // The first selected row, -1 when none is.
  virtual int GetSelectedRow();

 protected:
  void DoDataExchange(platform::ui::DataExchange& dx) override;
  bool OnInitDialog() override;

  void OnHeaderClickTopicList(const platform::ui::NotifyHeader& header, long* result);
  void OnClickTopicList(const platform::ui::NotifyHeader& header, long* result);
  void OnDeleteTopic();
  void OnAddTopic();
  void OnKillFocusTopicEdit();

 private:
  // Both entry edits show the given texts (members and controls).
  void ShowEntry(const CString& fileName, const CString& condition);

  platform::ui::ListControl* m_list = nullptr;
  CString m_strTopicDateFormat;
  CString m_strFileName;
  CString m_strCondition;
  CString m_strTopicMonthFormat;
  GeneratorConfigHandle m_config;
};
