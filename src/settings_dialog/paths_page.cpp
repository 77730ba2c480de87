#include "settings_dialog/paths_page.h"

#include "platform/ui/data_exchange.h"
#include "platform/ui/file_dialog.h"
#include "res/dialog_ids.h"
#include "res/dialog_templates.h"
#include "res/messages.h"

CPathsPage::CPathsPage() : TemplateDialog(res::FindDialogTemplate(res::kPathsPage)) {
  MapClicked(res::kBrowseConfPathButton, [this] { OnBrowseConfPath(); });
  MapClicked(res::kBrowseRubyPathButton, [this] { OnBrowseRubyPath(); });
  MapClicked(res::kBrowseScriptPathButton, [this] { OnBrowseScriptPath(); });
}

void CPathsPage::DoDataExchange(platform::ui::DataExchange& dx) {
  TemplateDialog::DoDataExchange(dx);
  dx.Text(res::kConfPathEdit, m_strConfPath);
  dx.Text(res::kScriptPathEdit, m_strScriptPath);
  dx.Text(res::kRubyPathEdit, m_strRubyPath);
}

bool CPathsPage::OnInitDialog() {
  TemplateDialog::OnInitDialog();
  m_strConfPath = m_settings->GetConfPath();
  m_strScriptPath = m_settings->GetScriptPath();
  m_strRubyPath = m_settings->GetRubyPath();
  ShowMembers();
  return true;
}

int CPathsPage::StoreSettings() {
  if (!ReadControls()) return -1;
  const bool stored = m_settings->SetConfPath(m_strConfPath) == 0 && m_settings->SetScriptPath(m_strScriptPath) == 0 &&
                      m_settings->SetRubyPath(m_strRubyPath) == 0;
  return stored ? 0 : -1;
}

void CPathsPage::OnBrowseConfPath() {
  platform::ui::BrowseFileIntoMember(*this, res::MessageUtf8(res::MessageId::ConfFileFilter),
                                     platform::ui::FilePart::PathName, m_strConfPath, CString());
}

void CPathsPage::OnBrowseRubyPath() {
  platform::ui::BrowseFileIntoMember(*this, res::MessageUtf8(res::MessageId::RubyFileFilter),
                                     platform::ui::FilePart::PathName, m_strRubyPath, CString());
}

void CPathsPage::OnBrowseScriptPath() {
  platform::ui::BrowseFileIntoMember(*this, res::MessageUtf8(res::MessageId::ScriptFileFilter),
                                     platform::ui::FilePart::PathName, m_strScriptPath, CString());
}
