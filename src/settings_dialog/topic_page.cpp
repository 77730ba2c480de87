/*
 * Edits two date formats and a list of topics, each row pairing a file name with a condition. The
 * list is filled from the generator config at start and replaces the config's topics in
 * StoreSettings. Two edit fields show the clicked row or take the text for a new one; adding and
 * deleting change the list, not the config.
 */
#include "settings_dialog/topic_page.h"

#include "platform/ui/data_exchange.h"
#include "res/dialog_ids.h"
#include "res/dialog_templates.h"
#include "res/messages.h"

namespace {

constexpr int kColumnWidth = 150;

}  // namespace

CTopicPage::CTopicPage() : TemplateDialog(res::FindDialogTemplate(res::kTopicPage)) {
  using platform::ui::Notification;
  MapNotify(res::kListControl, Notification::HeaderClick,
            [this](const platform::ui::NotifyHeader& header, long* result) { OnHeaderClickTopicList(header, result); });
  MapNotify(res::kListControl, Notification::Click,
            [this](const platform::ui::NotifyHeader& header, long* result) { OnClickTopicList(header, result); });
  MapClicked(res::kDeleteTopicButton, [this] { OnDeleteTopic(); });
  MapClicked(res::kAddButton, [this] { OnAddTopic(); });
  for (int edit : {res::kConditionEdit, res::kFileNameEdit}) {
    MapNotify(edit, Notification::KillFocus, [this](const platform::ui::NotifyHeader&, long*) { OnKillFocusTopicEdit(); });
  }
}

void CTopicPage::DoDataExchange(platform::ui::DataExchange& dx) {
  TemplateDialog::DoDataExchange(dx);
  dx.Control(res::kListControl, m_list);
  dx.Text(res::kDateFormatEdit, m_strTopicDateFormat);
  dx.Text(res::kFileNameEdit, m_strFileName);
  dx.Text(res::kConditionEdit, m_strCondition);
  dx.Text(res::kTopicMonthFormatEdit, m_strTopicMonthFormat);
}

bool CTopicPage::OnInitDialog() {
  // Binds m_list, which is nullptr before this call, so the columns and rows have to come after
  // it.
  TemplateDialog::OnInitDialog();
  m_list->InsertColumn(0, res::Message(res::MessageId::TopicFileNameColumn), kColumnWidth);
  m_list->InsertColumn(1, res::Message(res::MessageId::TopicConditionColumn), kColumnWidth);
  m_strTopicDateFormat = m_config->GetTopicDateFormat();
  m_strTopicMonthFormat = m_config->GetTopicMonthFormat();
  for (int i = 0; i < m_config->GetTopicCount(); ++i) {
    CString condition;
    CString fileName;
    // The config gives the condition first, while the list shows the file name first;
    // InsertTopicRow takes them in list order. A -1 ends the filling and keeps the rows already
    // inserted.
    if (m_config->GetTopic(i, condition, fileName) == -1) break;
    InsertTopicRow(fileName, condition, -1);
  }
  ShowMembers();
  return true;
}

int CTopicPage::StoreSettings() {
  // Comes before ClearTopics, so refused input cannot empty the stored topics.
  if (!ReadControls()) return -1;
  m_config->SetTopicDateFormat(m_strTopicDateFormat);
  m_config->SetTopicMonthFormat(m_strTopicMonthFormat);
  m_config->ClearTopics();
  // Column 1 is passed before column 0 to return to the config's order: a row showing "a.html" and
  // "x" is stored as condition "x", file name "a.html". Text typed but not added is no row and is
  // left out.
  for (int i = 0; i < m_list->RowCount(); ++i) m_config->AddTopic(m_list->RowText(i, 1), m_list->RowText(i, 0));
  return 0;
}

void CTopicPage::InsertTopicRow(const CString& fileName, const CString& condition, int nPosition) {
  // The second column is set through the returned index, since nPosition may be -1 and then names
  // no row.
  const int row = m_list->InsertRow(nPosition, fileName);
  m_list->SetRowText(row, 1, condition);
}

int CTopicPage::GetSelectedRow() { return m_list->NextSelectedRow(-1); }

// The columns are never sorted.
void CTopicPage::OnHeaderClickTopicList(const platform::ui::NotifyHeader&, long* result) { *result = 0; }

void CTopicPage::OnClickTopicList(const platform::ui::NotifyHeader&, long* result) {
  const int row = GetSelectedRow();
  if (row < 0) {
    // A click that leaves no row selected empties both fields.
    ShowEntry(CString(), CString());
  } else {
    ShowEntry(m_list->RowText(row, 0), m_list->RowText(row, 1));
  }
  *result = 0;
}

void CTopicPage::OnDeleteTopic() {
  const int row = GetSelectedRow();
  if (row >= 0) m_list->DeleteRow(row);
  // Runs even when no row was deleted, so the fields are emptied either way.
  ShowEntry(CString(), CString());
}

// A field that cannot be read stops the add, so that nothing typed is lost.
void CTopicPage::OnAddTopic() {
  // Reads the whole page, so a refused format field stops the add as well.
  if (!ReadControls()) return;
  InsertTopicRow(m_strFileName, m_strCondition, -1);
  ShowEntry(CString(), CString());
}

void CTopicPage::OnKillFocusTopicEdit() {}

// Members and controls are set together so that they agree; the two format fields keep what was
// typed.
void CTopicPage::ShowEntry(const CString& fileName, const CString& condition) {
  m_strFileName = fileName;
  m_strCondition = condition;
  SetControlText(res::kFileNameEdit, m_strFileName);
  SetControlText(res::kConditionEdit, m_strCondition);
}
