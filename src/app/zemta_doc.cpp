#include "app/zemta_doc.h"

#include "app/date_dlg.h"
#include "app/entry_editor.h"
#include "platform/io/dir_search.h"
#include "platform/io/file_io.h"
#include "platform/io/native_path.h"
#include "platform/prompt/prompts.h"
#include "platform/text/zone_offset_memo.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/command_target.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/file_error_report.h"
#include "res/command_ids.h"
#include "res/messages.h"
#include "util/path_splitter.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>
#include <ctime>

namespace {

using Difference = platform::FileStamp::Difference;

constexpr char kEntryPattern[] = "*.diary";

// The answers of the question about a change made outside, in button order.
enum OutsideAnswer { kReload, kOverwrite, kCancel };

QString FileNameOf(const CString& path) { return QFileInfo(platform::ToNativePath(path)).fileName(); }

}  // namespace

CZemtaDoc::CZemtaDoc() {
  AddUpdateHandler(platform::ui::kCommandFileSave,
                   [this](platform::ui::CommandState& state) { OnUpdateFileSave(state); });
  AddHandler(ID_FILE_NEW_DATE, [this] { OnFileNewDate(); });
  connect(&m_watch, &EntryWatch::Changed, this, &CZemtaDoc::OnOutsideChange);
}

void CZemtaDoc::SetTitle(const QString&) { Document::ProposeTitle(QStringLiteral("Zemta v1.00")); }

bool CZemtaDoc::OnNewDocument() {
  if (CEntryEditor* editor = FindView<CEntryEditor>()) editor->ClearEntryText();
  m_watch.Forget();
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
  m_watch.Track(path, editor->EntryFileStamp());
  // Text set by the program is no edit of the user's.
  SetModified(false);
  return true;
}

bool CZemtaDoc::OnSaveDocument(const CString& path) {
  CEntryEditor* editor = FindView<CEntryEditor>();
  if (!editor) return false;
  // Checked here too, as watchers miss changes on network folders.
  if (path == m_watch.TrackedPath() && m_watch.Difference() == Difference::Changed && !ResolveOutsideChange())
    return !Modified();
  editor->SaveEntryText(path);
  m_watch.Track(path, editor->EntryFileStamp());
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

std::set<QDate> CZemtaDoc::GetEntryDays() const {
  std::set<QDate> days;
  // One local-time conversion an entry, not one for each of its fields.
  std::tm local{};
  for (const auto& entry : m_entries)
    if (entry->GetTime().GetLocalTm(local))
      days.insert(QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
  return days;
}

int CZemtaDoc::GetEntryCount() const { return m_nEntryCount; }

int CZemtaDoc::RefreshEntries() {
  m_nEntryCount = 0;
  ClearEntries();
  std::vector<CString> paths;
  const int found = FindEntryFiles(paths);
  // Entry dates come day after day: neighbours share their zone look-ups.
  const ZoneOffsetMemo zoneOffsets;
  m_entries.reserve(paths.size());
  for (CString& path : paths) {
    auto entry = std::make_unique<CDiaryEntry>();
    entry->SetPath(std::move(path));
    m_entries.push_back(std::move(entry));
    ++m_nEntryCount;
  }
  return found;
}

void CZemtaDoc::ClearEntries() { m_entries.clear(); }

void CZemtaDoc::DeleteEntry(CDiaryEntry& entry) {
  const CString path = entry.GetPath();
  entry.Delete();
  // Zemta itself removed the file: no change of another program's.
  if (path == m_watch.TrackedPath()) m_watch.Track(path);
  emit EntryDeleted(path);
}

std::string CZemtaDoc::LoadedHash() const {
  return !Path().empty() && Path() == m_watch.TrackedPath() ? m_watch.TrackedHash() : std::string();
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

bool CZemtaDoc::SaveNeedsName() const {
  const bool removedOutside = !Path().empty() && Path() == m_watch.TrackedPath() &&
                              m_watch.Difference() == Difference::Removed &&
                              platform::FolderExists(CPathSplitter().GetDirectory(Path()));
  return !removedOutside && Document::SaveNeedsName();
}

void CZemtaDoc::PrepareFileDialog(platform::FileDialogRequest& request) const {
  const auto absolute = [](const CString& folder) {
    return QDir::cleanPath(QFileInfo(platform::ToNativePath(folder)).absoluteFilePath());
  };
  request.filter = res::Message(res::MessageId::DiaryFileFilter);
  const CString entryFolder = Path().empty() ? CString() : CPathSplitter().GetDirectory(Path());
  if (!request.forOpening && !entryFolder.empty() && platform::FolderExists(entryFolder)) {
    request.startFolder = absolute(entryFolder);
    return;
  }
  request.startFolder = absolute(GetManuscriptFolder());
  // A name with a folder would take the dialog there instead.
  request.initialName = QFileInfo(request.initialName).fileName();
}

void CZemtaDoc::OnFileNewDate() {
  CDateDlg dialog;
  dialog.SetEntryDays(GetEntryDays());
  if (dialog.DoModal() != platform::ui::kIdOk) return;
  CreateEntry(dialog.m_time);
  UpdateAllViews(nullptr, kHintEntriesChanged);
}

void CZemtaDoc::OnUpdateFileSave(platform::ui::CommandState& state) const { state.enabled = Modified(); }

int CZemtaDoc::FindEntryFiles(std::vector<CString>& paths) {
  std::set<QString> visited;
  const int found = ScanFolder(GetManuscriptFolder(), visited, paths);
  m_watch.WatchFolders(visited);
  return found;
}

int CZemtaDoc::ScanFolder(const CString& folder, std::set<QString>& visited, std::vector<CString>& paths) {
  const QString canonical = QFileInfo(platform::ToNativePath(folder)).canonicalFilePath();
  if (!canonical.isEmpty() && !visited.insert(canonical).second) return 0;
  std::vector<platform::FoundItem> found;
  if (!platform::SearchFolder(folder, kEntryPattern, found)) return -1;
  paths.reserve(paths.size() + found.size());
  for (platform::FoundItem& item : found) {
    if (item.isFolder)
      ScanFolder(item.fullPath, visited, paths);
    else
      paths.push_back(std::move(item.fullPath));
  }
  return 0;
}

// A change to other files of the folders costs a search, and no rebuild of the tree.
bool CZemtaDoc::EntriesChangedOnDisk() {
  std::vector<CString> paths;
  FindEntryFiles(paths);
  return !std::equal(paths.begin(), paths.end(), m_entries.begin(), m_entries.end(),
                     [](const CString& path, const auto& entry) { return entry->GetPath() == path; });
}

void CZemtaDoc::OnOutsideChange() {
  OnEntryChangedOutside();
  if (EntriesChangedOnDisk()) UpdateAllViews(nullptr, kHintEntriesChangedOutside);
}

void CZemtaDoc::OnEntryChangedOutside() {
  switch (m_watch.NewDifference()) {
    case Difference::None:
      return;
    case Difference::Removed:
      m_watch.MarkNoticed();
      // The editor holds all that is left of the entry: closing must not drop it unasked.
      SetModified(true);
      ShowEntryStatus(res::MessageId::OutsideRemoval);
      return;
    case Difference::Changed:
      if (!Modified())
        ReloadEntry();
      else if (ResolveOutsideChange())
        Save();
      return;
  }
}

bool CZemtaDoc::ResolveOutsideChange() {
  const QStringList answers = {res::Message(res::MessageId::OutsideChangeReload),
                               res::Message(res::MessageId::OutsideChangeOverwrite),
                               res::Message(res::MessageId::OutsideChangeCancel)};
  QWidget* owner = Views().empty() ? nullptr : Views().front()->Widget()->window();
  const QString question = res::Message(res::MessageId::OutsideChangeQuestion).arg(FileNameOf(Path()));
  switch (platform::CurrentPrompts().AskChoice(owner, question, answers)) {
    case kReload:
      ReloadEntry();
      return false;
    case kOverwrite:
      // The file as it stands now is the one the user chose to replace.
      m_watch.Track(Path());
      return true;
    case kCancel:
    default:
      m_watch.MarkNoticed();
      return false;
  }
}

void CZemtaDoc::ReloadEntry() {
  CEntryEditor* editor = FindView<CEntryEditor>();
  const bool wasModified = Modified();
  // Else loading would ask to save the text that is being dropped.
  SetModified(false);
  if (!editor || editor->ReloadEntryText(Path()) != 0) {
    SetModified(wasModified);
    m_watch.MarkNoticed();
    return;
  }
  m_watch.Track(Path(), editor->EntryFileStamp());
  ShowEntryStatus(res::MessageId::OutsideChangeReloaded);
}

void CZemtaDoc::ShowEntryStatus(res::MessageId id) const {
  if (CEntryEditor* editor = FindView<CEntryEditor>())
    editor->ShowEntryStatus(res::Message(id).arg(FileNameOf(Path())));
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
