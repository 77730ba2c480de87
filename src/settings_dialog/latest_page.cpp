#include "settings_dialog/latest_page.h"

#include "platform/ui/data_exchange.h"
#include "platform/ui/file_dialog.h"
#include "res/dialog_ids.h"
#include "res/dialog_templates.h"
#include "res/messages.h"
#include "settings_dialog/generator_folder.h"

CLatestPage::CLatestPage() : TemplateDialog(res::FindDialogTemplate(res::kLatestPage)) {
  MapClicked(res::kBrowseSkeltonLastestButton, [this] { OnBrowseSkeltonLastest(); });
}

void CLatestPage::DoDataExchange(platform::ui::DataExchange& dx) {
  TemplateDialog::DoDataExchange(dx);
  dx.Text(res::kFileNameEdit, m_strLastestFilename);
  dx.Text(res::kHeaderEdit, m_strHeaderLastest);
  dx.Integer(res::kMaxDiaryEdit, m_nMaxDiary);
  dx.Text(res::kSkeltonEdit, m_strSkeltonLastest);
  dx.Text(res::kSplitEdit, m_strSplitLastest);
  dx.Text(res::kDateFormatEdit, m_strDateformatLastest);
}

bool CLatestPage::OnInitDialog() {
  TemplateDialog::OnInitDialog();
  m_strLastestFilename = m_config->GetLastestFilename();
  m_strHeaderLastest = m_config->GetHeaderLastest();
  m_strSkeltonLastest = m_config->GetSkeltonLastest();
  m_strSplitLastest = m_config->GetSplitLastest();
  m_nMaxDiary = m_config->GetMaxDiary();
  m_strDateformatLastest = m_config->GetDateformatLastest();
  ShowMembers();
  return true;
}

int CLatestPage::StoreSettings() {
  if (!ReadControls()) return -1;
  m_config->SetLastestFilename(m_strLastestFilename);
  m_config->SetHeaderLastest(m_strHeaderLastest);
  m_config->SetSkeltonLastest(m_strSkeltonLastest);
  m_config->SetSplitLastest(m_strSplitLastest);
  m_config->SetMaxDiary(m_nMaxDiary);
  m_config->SetDateformatLastest(m_strDateformatLastest);
  return 0;
}

void CLatestPage::OnBrowseSkeltonLastest() {
  platform::ui::BrowseFileIntoMember(*this, res::MessageUtf8(res::MessageId::LatestSkeletonFilter),
                                     platform::ui::FilePart::FileName, m_strSkeltonLastest,
                                     GeneratorManuscriptFolder(*m_config));
}
