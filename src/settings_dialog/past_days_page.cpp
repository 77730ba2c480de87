#include "settings_dialog/past_days_page.h"

#include "platform/ui/data_exchange.h"
#include "platform/ui/file_dialog.h"
#include "res/dialog_ids.h"
#include "res/dialog_templates.h"
#include "res/messages.h"
#include "settings_dialog/generator_folder.h"

CPastDaysPage::CPastDaysPage() : TemplateDialog(res::FindDialogTemplate(res::kPastDaysPage)) {
  MapClicked(res::kBrowseSkeltonPastdaysButton, [this] { OnBrowseSkeltonPastdays(); });
}

void CPastDaysPage::DoDataExchange(platform::ui::DataExchange& dx) {
  TemplateDialog::DoDataExchange(dx);
  dx.Text(res::kDateFormatEdit, m_strDateformatPastdays);
  dx.Text(res::kHeaderEdit, m_strHeaderPastdays);
  dx.Text(res::kMonthPartNamesEdit, m_strMonthPartNames);
  dx.Text(res::kSkeltonEdit, m_strSkeltonPastdays);
  dx.Text(res::kSplitEdit, m_strSplitPastdays);
}

bool CPastDaysPage::OnInitDialog() {
  TemplateDialog::OnInitDialog();
  m_strDateformatPastdays = m_config->GetDateformatPastdays();
  m_strHeaderPastdays = m_config->GetHeaderPastdays();
  m_strMonthPartNames = m_config->GetMonthPartNames();
  m_strSkeltonPastdays = m_config->GetSkeltonPastdays();
  m_strSplitPastdays = m_config->GetSplitPastdays();
  ShowMembers();
  return true;
}

int CPastDaysPage::StoreSettings() {
  if (!ReadControls()) return -1;
  m_config->SetDateformatPastdays(m_strDateformatPastdays);
  m_config->SetHeaderPastdays(m_strHeaderPastdays);
  m_config->SetMonthPartNames(m_strMonthPartNames);
  m_config->SetSkeltonPastdays(m_strSkeltonPastdays);
  m_config->SetSplitPastdays(m_strSplitPastdays);
  return 0;
}

void CPastDaysPage::OnBrowseSkeltonPastdays() {
  platform::ui::BrowseFileIntoMember(*this, res::MessageUtf8(res::MessageId::PastDaysSkeletonFilter),
                                     platform::ui::FilePart::FileName, m_strSkeltonPastdays,
                                     GeneratorManuscriptFolder(*m_config));
}
