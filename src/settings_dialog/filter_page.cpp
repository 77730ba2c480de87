/*
 * Edits the filter names as rows of a one-column list, with one edit field for adding a name or
 * showing the clicked one. Rows are filled from the generator config at start and go back to it in
 * StoreSettings; between the two, add and delete touch the list alone.
 */
#include "settings_dialog/filter_page.h"

#include "platform/ui/data_exchange.h"
#include "res/dialog_ids.h"
#include "res/dialog_templates.h"
#include "res/messages.h"

namespace {

constexpr int kColumnWidth = 300;

}  // namespace

CFilterPage::CFilterPage() : TemplateDialog(res::FindDialogTemplate(res::kFilterPage)) {
  MapClicked(res::kAddButton, [this] { OnAddFilter(); });
  MapClicked(res::kDeleteFilterButton, [this] { OnDeleteFilter(); });
  MapNotify(res::kListControl, platform::ui::Notification::Click,
            [this](const platform::ui::NotifyHeader& header, long* result) { OnClickFilterList(header, result); });
}

void CFilterPage::DoDataExchange(platform::ui::DataExchange& dx) {
  TemplateDialog::DoDataExchange(dx);
  dx.Control(res::kListControl, m_list);
  dx.Text(res::kFilterNameEdit, m_strFilterName);
}

// The base call comes first because m_list is nullptr until DoDataExchange has bound it.
bool CFilterPage::OnInitDialog() {
  TemplateDialog::OnInitDialog();
  m_list->InsertColumn(0, res::Message(res::MessageId::FilterNameColumn), kColumnWidth);
  for (int i = 0; i < m_config->GetFilterCount(); ++i) m_list->InsertRow(i, m_config->GetFilter(i));
  return true;
}

// Clearing first makes deleted rows disappear from the config. Three rows return 3 and an empty
// list returns 0, so the result is a count, not a status. A name typed but not added is no row and
// is not stored.
int CFilterPage::StoreSettings() {
  m_config->ClearFilters();
  int i = 0;
  for (; i < m_list->RowCount(); ++i) m_config->AddFilter(m_list->RowText(i, 0));
  return i;
}

int CFilterPage::GetSelectedRow() { return m_list->NextSelectedRow(-1); }

// A name that cannot be read stops the add, so that nothing typed is lost.
void CFilterPage::OnAddFilter() {
  if (!ReadControls()) return;
  m_list->InsertRow(-1, m_strFilterName);
  ShowEntry(CString());
}

void CFilterPage::OnDeleteFilter() {
  const int row = GetSelectedRow();
  // With no row selected the typed name stays in the edit field.
  if (row < 0) return;
  m_list->DeleteRow(row);
  ShowEntry(CString());
}

void CFilterPage::OnClickFilterList(const platform::ui::NotifyHeader&, long* result) {
  const int row = GetSelectedRow();
  ShowEntry(row < 0 ? CString() : m_list->RowText(row, 0));
  *result = 0;
}

void CFilterPage::ShowEntry(const CString& name) {
  m_strFilterName = name;
  SetControlText(res::kFilterNameEdit, m_strFilterName);
}
