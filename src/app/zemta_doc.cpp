#include "app/zemta_doc.h"

#include "app/date_dlg.h"
#include "app/entry_editor.h"
#include "platform/io/dir_search.h"
#include "platform/io/native_path.h"
#include "platform/text/zone_offset_memo.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/command_target.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/file_error_report.h"
#include "res/command_ids.h"
#include "util/path_splitter.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace {

constexpr char kEntryPattern[] = "*.diary";

}  // namespace

CZemtaDoc::CZemtaDoc() {
  AddUpdateHandler(platform::ui::kCommandFileSave,
                   [this](platform::ui::CommandState& state) { OnUpdateFileSave(state); });
  AddHandler(ID_FILE_NEW_DATE, [this] { OnFileNewDate(); });
}

void CZemtaDoc::SetTitle(const QString&) { Document::ProposeTitle(QStringLiteral("Zemta v1.00")); }

bool CZemtaDoc::OnNewDocument() {
  if (CEntryEditor* editor = FindView<CEntryEditor>()) editor->ClearEntryText();
  if (!m_bStarted) {
    m_bStarted = true;
    return true;
  }
  CreateEntry(CTime::GetCurrentTime());
  return true;
}

bool CZemtaDoc::OnOpenDocument(const CString& path) {
  CEntryEditor* editor = FindView<CEntryEditor>();
  if (!editor || editor->LoadEntryText(path) != 0) return false;
  AssignPath(path);
  // Text set by the program is no edit of the user's.
  SetModified(false);
  return true;
}

bool CZemtaDoc::OnSaveDocument(const CString& path) {
  CEntryEditor* editor = FindView<CEntryEditor>();
  if (!editor) return false;
  editor->SaveEntryText(path);
  SetModified(false);
  return true;
}

CDiaryEntry* CZemtaDoc::GetEntry(int index) const {
  if (index < 0 || index >= static_cast<int>(m_entries.size())) return nullptr;
  return m_entries[static_cast<size_t>(index)].get();
}

CDiaryEntry* CZemtaDoc::FindEntryByTime(CTime time) const {
  for (const auto& entry : m_entries)
    if (entry->GetTime() == time) return entry.get();
  return nullptr;
}

int CZemtaDoc::GetEntryCount() const { return m_nEntryCount; }

int CZemtaDoc::RefreshEntries() {
  m_nEntryCount = 0;
  ClearEntries();
  std::set<QString> visited;
  // Entry dates come day after day: neighbours share their zone look-ups.
  const ZoneOffsetMemo zoneOffsets;
  return ScanFolder(GetManuscriptFolder(), visited);
}

void CZemtaDoc::ClearEntries() { m_entries.clear(); }

void CZemtaDoc::DeleteEntry(CDiaryEntry& entry) {
  const CString path = entry.GetPath();
  entry.Delete();
  emit EntryDeleted(path);
}

CString CZemtaDoc::GetManuscriptFolder() const { return ResolveGeneratorFolder(m_config->GetLogDirectory()); }

CString CZemtaDoc::ResolveGeneratorFolder(const CString& folder) const {
  if (!QDir::isRelativePath(platform::ToNativePath(folder))) return folder;
  const CString script = m_settings->GetScriptPath();
  const CString base = script.empty() ? CString() : CPathSplitter().GetDirectory(script);
  // An empty folder is the base folder itself, never the root of the drive.
  if (base.empty() && folder.empty()) return ".";
  return base + folder;
}

bool CZemtaDoc::StartNew() { return OnNewDocument(); }

bool CZemtaDoc::ReadFrom(const CString& path) { return OnOpenDocument(path); }

bool CZemtaDoc::WriteTo(const CString& path) { return OnSaveDocument(path); }

void CZemtaDoc::ProposeTitle(const QString& title) { SetTitle(title); }

void CZemtaDoc::OnFileNewDate() {
  CDateDlg dialog;
  if (dialog.DoModal() != platform::ui::kIdOk) return;
  CreateEntry(dialog.m_time);
  UpdateAllViews(nullptr, kHintEntriesChanged);
}

void CZemtaDoc::OnUpdateFileSave(platform::ui::CommandState& state) const { state.enabled = Modified(); }

int CZemtaDoc::ScanFolder(const CString& folder, std::set<QString>& visited) {
  const QString canonical = QFileInfo(platform::ToNativePath(folder)).canonicalFilePath();
  if (!canonical.isEmpty() && !visited.insert(canonical).second) return 0;
  std::vector<platform::FoundItem> found;
  if (!platform::SearchFolder(folder, kEntryPattern, found)) return -1;
  for (platform::FoundItem& item : found) {
    if (item.isFolder) {
      ScanFolder(item.fullPath, visited);
      continue;
    }
    auto entry = std::make_unique<CDiaryEntry>();
    entry->SetPath(std::move(item.fullPath));
    m_entries.push_back(std::move(entry));
    ++m_nEntryCount;
  }
  return 0;
}

// A file that could not be made is named to the user, with why; the list
// keeps only entries whose file is there.
void CZemtaDoc::CreateEntry(CTime time) {
  auto entry = std::make_unique<CDiaryEntry>();
  entry->SetFolder(GetManuscriptFolder());
  if (entry->Create(time) != 0) {
    QWidget* owner = Views().empty() ? nullptr : Views().front()->Widget()->window();
    platform::ui::ReportFileError(platform::FileError(entry->GetPath(), entry->GetCreateError()), owner);
    return;
  }
  m_entries.push_back(std::move(entry));
}
