#include "settings_dialog/general_page.h"

#include "platform/ui/data_exchange.h"
#include "platform/ui/file_dialog.h"
#include "res/dialog_ids.h"
#include "res/dialog_templates.h"
#include "settings_dialog/generator_folder.h"
#include "util/shell_helper.h"

CGeneralPage::CGeneralPage() : TemplateDialog(res::FindDialogTemplate(res::kGeneralPage)) {
  MapClicked(res::kBrowseLogDirectoryButton, [this] { OnBrowseLogDirectory(); });
  MapClicked(res::kBrowseOutputDirectoryButton, [this] { OnBrowseOutputDirectory(); });
}

void CGeneralPage::DoDataExchange(platform::ui::DataExchange& dx) {
  TemplateDialog::DoDataExchange(dx);
  dx.Text(res::kLogDirectoryEdit, m_strLogDirectory);
  dx.Text(res::kOutputDirectoryEdit, m_strOutputDirectory);
  dx.Text(res::kTopicCharEdit, m_strTopicChar);
  dx.CheckBox(res::kLf2brCheck, m_bLf2br);
  dx.CheckBox(res::kShowVersionCheck, m_bShowVersion);
  dx.CheckBox(res::kParagraphAnchorCheck, m_bParagraphAnchor);
  dx.CheckBox(res::kAnchorEachTopicCheck, m_bAnchorEachTopic);
  dx.RadioGroup(res::kJisRadio, m_nKcodeIndex);
}

bool CGeneralPage::OnInitDialog() {
  TemplateDialog::OnInitDialog();
  m_strLogDirectory = m_config->GetLogDirectory();
  m_strOutputDirectory = m_config->GetOutputDirectory();
  m_bParagraphAnchor = m_config->GetParagraphAnchor();
  m_bAnchorEachTopic = m_config->GetAnchorEachTopic();
  m_nKcodeIndex = m_config->GetOutputKcode() - 1;
  m_bLf2br = m_config->GetLf2br();
  m_bShowVersion = m_config->GetShowVersion();
  m_strTopicChar = m_config->GetTopicChar();
  ShowMembers();
  return true;
}

int CGeneralPage::StoreSettings() {
  if (!ReadControls()) return -1;
  m_config->SetLogDirectory(m_strLogDirectory);
  m_config->SetOutputDirectory(m_strOutputDirectory);
  m_config->SetAnchorEachTopic(m_bAnchorEachTopic);
  m_config->SetOutputKcode(m_nKcodeIndex + 1);
  m_config->SetLf2br(m_bLf2br);
  m_config->SetShowVersion(m_bShowVersion);
  m_config->SetTopicChar(m_strTopicChar);
  m_config->SetParagraphAnchor(m_bParagraphAnchor);
  return 0;
}

void CGeneralPage::OnBrowseLogDirectory() { BrowseFolderInto(res::kLogDirectoryEdit, m_strLogDirectory); }

void CGeneralPage::OnBrowseOutputDirectory() { BrowseFolderInto(res::kOutputDirectoryEdit, m_strOutputDirectory); }

void CGeneralPage::BrowseFolderInto(int id, CString& member) {
  // The browser starts at the folder in the field, as typed.
  if (!ReadControls()) return;
  const CString start = platform::ui::BrowseStartFolder(member, platform::ui::FieldKind::Folder, GeneratorFolder());
  CShellHelper shell;
  const CString folder = shell.BrowseForFolder(platform::HandleOf(this), start);
  if (folder.empty()) return;
  member = folder;
  SetControlText(id, member);
}
