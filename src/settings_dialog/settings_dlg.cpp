#include "settings_dialog/settings_dlg.h"

#include "platform/io/file_io.h"
#include "platform/prompt/prompts.h"
#include "platform/text/cp932.h"
#include "platform/ui/data_exchange.h"
#include "res/dialog_ids.h"
#include "res/dialog_templates.h"
#include "res/messages.h"
#include "res/string_table.h"
#include "settings/ini_file.h"
#include "util/path_splitter.h"
#include "wording/wording.h"

#include <QFrame>
#include <QTreeWidgetItemIterator>

namespace {

// Why a whole-file write of path most likely failed (the stores report only that it did).
QString WriteFailureReason(const CString& path) {
  if (path.empty()) return res::Message(res::MessageId::SettingsPathNotSet);
  if (const platform::FileErrorKind name = platform::NameFault(path); name != platform::FileErrorKind::None) {
    return zemta::FileErrorReason(name);
  }
  // A file that is there but cannot be read is never replaced.
  std::string bytes;
  const platform::FileResult read = platform::ReadWholeFile(path, bytes);
  if (read.error != platform::FileErrorKind::None && read.error != platform::FileErrorKind::NotFound &&
      read.error != platform::FileErrorKind::IsFolder) {
    return res::Message(res::MessageId::UnreadableNotReplaced).arg(zemta::FileErrorReason(read.error));
  }
  if (platform::FolderExists(path)) return zemta::FileErrorReason(platform::FileErrorKind::IsFolder);
  const CString folder = CPathSplitter().GetDirectory(path);
  if (!folder.empty() && !platform::FolderExists(folder)) {
    return zemta::FileErrorReason(platform::FileErrorKind::FolderNotFound);
  }
  return zemta::FileErrorReason(platform::FileErrorKind::WriteFailed);
}

QString FailedWrite(const CString& path, const QString& reason) {
  return res::Message(res::MessageId::SettingsFileNotWritten).arg(platform::ToQt(path), reason);
}

}  // namespace

CSettingsDlg::CSettingsDlg() : TemplateDialog(res::FindDialogTemplate(res::kSettingsDialog)) {
  using platform::ui::Notification;
  MapNotify(res::kPageTree, Notification::SelectionChanging,
            [this](const platform::ui::NotifyHeader& header, long* result) { OnSelchangingTree(header, result); });
  MapNotify(res::kPageTree, Notification::SelectionChanged,
            [this](const platform::ui::NotifyHeader& header, long* result) { OnSelchangedTree(header, result); });
  for (platform::ui::TemplateDialog* page : std::initializer_list<platform::ui::TemplateDialog*>{
           &m_generalPage, &m_latestPage, &m_pastDaysPage, &m_topicPage, &m_pathsPage, &m_filterPage,
           &m_publishPage}) {
    connect(page, &platform::ui::TemplateDialog::RevealRequested, this,
            [this](platform::ui::TemplateDialog* refused) { SelectPage(refused); });
  }
}

void CSettingsDlg::DoDataExchange(platform::ui::DataExchange& dx) {
  TemplateDialog::DoDataExchange(dx);
  dx.Control(res::kPageFrame, m_tab);
  dx.Control(res::kPageTree, m_tree);
}

// The pages show the file as it is now: one changed outside since it was read
// is read again first.
bool CSettingsDlg::OnInitDialog() {
  if (m_config->ChangedOnDisk()) m_config->Reload();
  TemplateDialog::OnInitDialog();
  for (platform::ui::TemplateDialog* page :
       std::initializer_list<platform::ui::TemplateDialog*>{&m_generalPage, &m_latestPage, &m_pastDaysPage, &m_topicPage}) {
    page->CreateChild(m_tab);
    page->hide();
  }
  m_pathsPage.CreateChild(m_tab);
  m_pathsPage.show();
  m_filterPage.CreateChild(m_tab);
  m_publishPage.CreateChild(m_tab);
  m_publishPage.hide();
  QTreeWidgetItem* zemta = InsertPageItem(nullptr, res::LoadCp932String(res::kZemtaLabel), 0, 0);
  QTreeWidgetItem* velkin = InsertPageItem(nullptr, res::LoadCp932String(res::kVelkinLabel), 1, 0);
  for (int label : {res::kLatestLabel, res::kPastDaysLabel, res::kTopicLabel, res::kFilterLabel}) {
    InsertPageItem(velkin, res::LoadCp932String(label), 0, 0);
  }
  velkin->setExpanded(true);
  InsertPageItem(nullptr, res::LoadCp932String(res::kPublishLabel), 0, 0);
  m_tree->SelectItem(zemta);
  GuardUnreadConf();
  return true;
}

// A configuration that could not be read shows no values to edit, so that
// nothing the user does here can put empty ones over the file.
void CSettingsDlg::GuardUnreadConf() {
  const platform::FileErrorKind error = m_config->GetLoadError();
  for (platform::ui::TemplateDialog* page : GeneratorPages()) page->setEnabled(error == platform::FileErrorKind::None);
  if (error == platform::FileErrorKind::None) return;
  const QString path = platform::ToQt(m_config->GetConfPath());
  platform::CurrentPrompts().ShowError(
      this, res::Message(res::MessageId::ConfNotReadInDialog).arg(path, zemta::FileErrorReason(error)));
}

std::array<platform::ui::TemplateDialog*, 5> CSettingsDlg::GeneratorPages() {
  return {&m_generalPage, &m_latestPage, &m_pastDaysPage, &m_topicPage, &m_filterPage};
}

QTreeWidgetItem* CSettingsDlg::InsertPageItem(QTreeWidgetItem* parent, const CString& label, int nChildren,
                                              qintptr data) {
  QTreeWidgetItem* item = m_tree->InsertItem(parent, label, nChildren != 0);
  m_tree->SetItemData(item, data);
  return item;
}

platform::ui::TemplateDialog* CSettingsDlg::PageOfItem(const QTreeWidgetItem* item) {
  if (item == nullptr) return nullptr;
  const std::pair<int, platform::ui::TemplateDialog*> pages[] = {
      {res::kVelkinLabel, &m_generalPage}, {res::kLatestLabel, &m_latestPage}, {res::kPastDaysLabel, &m_pastDaysPage},
      {res::kTopicLabel, &m_topicPage},    {res::kZemtaLabel, &m_pathsPage},   {res::kFilterLabel, &m_filterPage},
      {res::kPublishLabel, &m_publishPage},
  };
  const CString text = m_tree->ItemText(item);
  for (const auto& [label, page] : pages) {
    if (platform::MbsCompare(text, res::LoadCp932String(label)) == 0) return page;
  }
  return nullptr;
}

void CSettingsDlg::OnSelchangingTree(const platform::ui::NotifyHeader&, long* result) {
  if (platform::ui::TemplateDialog* page = PageOfItem(m_tree->SelectedItem())) page->hide();
  *result = 0;
}

void CSettingsDlg::OnSelchangedTree(const platform::ui::NotifyHeader&, long* result) {
  if (platform::ui::TemplateDialog* page = PageOfItem(m_tree->SelectedItem())) page->show();
  *result = 0;
}

void CSettingsDlg::SelectPage(const platform::ui::TemplateDialog* page) {
  for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it) {
    if (PageOfItem(*it) == page) {
      m_tree->SelectItem(*it);
      return;
    }
  }
}

bool CSettingsDlg::CheckPages() {
  return m_generalPage.CheckControls() && m_latestPage.CheckControls() && m_pastDaysPage.CheckControls() &&
         m_topicPage.CheckControls() && m_pathsPage.CheckControls() && m_publishPage.CheckPort();
}

// Nothing is stored unless every page can be read; a file that could not be
// written keeps the dialog open with every edit.
void CSettingsDlg::OnOK() {
  if (m_config->GetLoadError() != platform::FileErrorKind::None) {
    StorePathsAlone();
    return;
  }
  if (!CheckPages() || !MayOverwriteConf()) return;
  m_generalPage.StoreSettings();
  m_latestPage.StoreSettings();
  m_pastDaysPage.StoreSettings();
  m_topicPage.StoreSettings();
  m_filterPage.StoreSettings();
  const bool bConfFailed = m_config->Save() != 0;
  const bool bPathsFailed = m_pathsPage.StoreSettings() != 0;
  if (bConfFailed || bPathsFailed) {
    ReportFailedWrites(bConfFailed ? WriteFailureReason(m_config->GetConfPath()) : QString(), bPathsFailed);
    return;
  }
  m_publishPage.StoreSettings();
  TemplateDialog::OnOK();
}

// Whatever was stored into the model and not written goes: the model is the
// file again, so nothing refused stays in force.
void CSettingsDlg::OnCancel() {
  m_config->Reload();
  TemplateDialog::OnCancel();
}

void CSettingsDlg::StorePathsAlone() {
  if (!m_pathsPage.CheckControls() || !m_publishPage.CheckPort()) return;
  if (m_pathsPage.StoreSettings() != 0) {
    ReportFailedWrites(res::Message(res::MessageId::ConfNotReadNotWritten)
                           .arg(zemta::FileErrorReason(m_config->GetLoadError())),
                       true);
    return;
  }
  m_publishPage.StoreSettings();
  TemplateDialog::OnOK();
}

// A file changed outside while the dialog was open is overwritten only on the
// user's word.
bool CSettingsDlg::MayOverwriteConf() {
  if (!m_config->ChangedOnDisk()) return true;
  const QStringList answers = {res::Message(res::MessageId::ConfOverwrite),
                               res::Message(res::MessageId::ConfKeepOutsideChanges)};
  const QString question = res::Message(res::MessageId::ConfChangedOutside).arg(platform::ToQt(m_config->GetConfPath()));
  return platform::CurrentPrompts().AskChoice(this, question, answers) == 0;
}

void CSettingsDlg::ReportFailedWrites(const QString& confFailure, bool bPathsFailed) {
  QString message = res::Message(res::MessageId::SettingsNotSaved);
  if (!confFailure.isEmpty()) message += FailedWrite(m_config->GetConfPath(), confFailure);
  if (bPathsFailed) {
    const CString iniPath = CIniFile().GetIniPath();
    message += FailedWrite(iniPath, WriteFailureReason(iniPath));
  }
  if (confFailure.isEmpty()) message += res::Message(res::MessageId::ConfSaved);
  if (!bPathsFailed) message += res::Message(res::MessageId::PathsSaved);
  message += res::Message(res::MessageId::EditsKept);
  platform::CurrentPrompts().ShowError(this, message);
}
