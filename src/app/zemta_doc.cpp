#include "app/zemta_doc.h"

#include "app/date_dlg.h"
#include "app/entry_editor.h"
#include "app/entry_template.h"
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

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>
#include <ctime>
#include <optional>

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
  connect(&m_watch, &zemta::EntryWatch::Changed, this, &CZemtaDoc::OnOutsideChange);
  connect(&m_history, &zemta::HistoryWriter::Failed, this, &CZemtaDoc::OnHistoryFailed);
}

void CZemtaDoc::SetTitle(const QString&) { Document::SetTitle(QStringLiteral("Zemta v1.00")); }

bool CZemtaDoc::OnNewDocument() {
  if (m_bStarted) return OpenEntryOfDay(CTime::GetCurrentTime());
  m_bStarted = true;
  ShowNoEntry();
  return true;
}

bool CZemtaDoc::OnOpenDocument(const CString& path) {
  if (!m_editor || m_editor->LoadEntryText(path, m_entryFile) != 0) return false;
  m_bStarted = true;
  m_watch.Track(path, m_entryFile.Stamp());
  TellWatchGap();
  // Text set by the program is no edit of the user's; those told of the new
  // path see it unmodified.
  SetModified(false);
  AssignPath(path);
  KeepVersion(path);
  return true;
}

bool CZemtaDoc::OnSaveDocument(const CString& path) {
  if (!m_editor) return false;
  if (m_watch.CurrentGap() != zemta::EntryWatch::Gap::None && EntriesChangedOnDisk())
    UpdateAllViews(nullptr, kHintEntriesChangedOutside);
  // Checked here too, as watchers miss changes on network folders.
  if (path == m_watch.TrackedPath() && m_watch.Difference() == Difference::Changed && !ResolveOutsideChange())
    return !Modified();
  m_editor->SaveEntryText(path, m_entryFile);
  m_watch.Track(path, m_entryFile.Stamp());
  SetModified(false);
  KeepVersion(path);
  return true;
}

bool CZemtaDoc::OpenEntryOfDay(CTime day) {
  QString templateProblem;
  const CString made = CreateEntry(day, templateProblem);
  if (made.empty()) return false;
  UpdateAllViews(nullptr, kHintEntriesChanged);
  const bool opened = OpenAnswered(ListedPathOf(made));
  // After the load, which ends what was said of the entry before.
  if (!templateProblem.isEmpty() && m_editor) m_editor->ShowEntryStatus(templateProblem);
  return opened;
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
  // Its last version goes into the history, read before the file leaves the
  // folder and kept on the writer's thread, as after a save.
  const QString nativePath = platform::ToNativePath(path);
#ifdef _WIN32
  // Windows refuses to move a file that another thread is reading: the
  // history's read of the entry just opened ends first (milliseconds).
  m_history.Wait();
#endif
  if (const std::optional<QByteArray> bytes = zemta::HistoryWriter::FileBytes(nativePath))
    m_history.Keep(nativePath, platform::ToNativePath(GetManuscriptFolder()), *bytes);
  entry.Delete();
  emit EntryDeleted(path);
  // The editor would show text of no file, which Save would write back.
  if (path == Path()) ShowNoEntry();
  ShowEntryStatus(res::MessageId::EntryMovedToTrash, path);
}

bool CZemtaDoc::RestoreEntry(const CString& path, const std::string& bytes) {
  QWidget* owner = OwnerWindow();
  const QString nativePath = platform::ToNativePath(path);
  // Another program, or the user, may have made one since the list was shown.
  if (QFileInfo::exists(nativePath)) {
    platform::CurrentPrompts().ShowError(owner, res::Message(res::MessageId::HistoryRestoreRefused).arg(nativePath));
    return false;
  }
  QDir().mkpath(QFileInfo(nativePath).absolutePath());
  if (const platform::FileResult written = platform::WriteFileAtomic(path, bytes); !written.ok()) {
    platform::ui::ReportFileError(platform::FileError(path, written.error), owner);
    return false;
  }
  UpdateAllViews(nullptr, kHintEntriesChanged);
  if (Open(ListedPathOf(path))) ShowEntryStatus(res::MessageId::HistoryRestored, path);
  return true;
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

bool CZemtaDoc::SaveNeedsName() const {
  if (Path().empty() || !QFileInfo(platform::ToNativePath(Path())).absoluteDir().exists()) return true;
  return platform::FileIsReadOnly(Path());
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

// The question first, as for today's entry: Cancel leaves everything as it was.
void CZemtaDoc::OnFileNewDate() {
  if (!AskToSave()) return;
  CDateDlg dialog;
  dialog.SetEntryDays(GetEntryDays());
  if (dialog.DoModal() != platform::ui::kIdOk) return;
  OpenEntryOfDay(dialog.m_time);
}

void CZemtaDoc::OnUpdateFileSave(platform::ui::CommandState& state) const { state.enabled = Modified(); }

int CZemtaDoc::FindEntryFiles(std::vector<CString>& paths) {
  ScannedFolders scanned;
  const CString folder = GetManuscriptFolder();
  const int found = ScanFolder(folder, scanned, paths);
  m_watch.WatchFolders(scanned.paths, platform::ToNativePath(folder));
  TellWatchGap();
  return found;
}

int CZemtaDoc::ScanFolder(const CString& folder, ScannedFolders& scanned, std::vector<CString>& paths) {
  const std::optional<platform::FolderIdentity> identity = platform::IdentityOfFolder(folder);
  if (identity && !scanned.identities.insert(*identity).second) return 0;
  // Watched also while it holds no entry, so that the first is seen.
  if (identity) scanned.paths.insert(QFileInfo(platform::ToNativePath(folder)).absoluteFilePath());
  std::vector<platform::FoundItem> found;
  if (!platform::SearchFolder(folder, kEntryPattern, found)) return -1;
  paths.reserve(paths.size() + found.size());
  for (platform::FoundItem& item : found) {
    if (item.isFolder)
      ScanFolder(item.fullPath, scanned, paths);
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

void CZemtaDoc::CheckUnwatchedChanges() {
  if (m_watch.CurrentGap() == zemta::EntryWatch::Gap::None || QApplication::activeModalWidget()) return;
  OnOutsideChange();
}

void CZemtaDoc::StartWatching() {
  m_watch.Start();
  TellWatchGap();
}

bool CZemtaDoc::WatchStarted() const { return m_watch.Started(); }

void CZemtaDoc::TellWatchGap() {
  switch (m_watch.UntoldGap()) {
    case zemta::EntryWatch::Gap::None:
      return;
    case zemta::EntryWatch::Gap::WatchesUsedUp:
      emit WatchGapFound(res::Message(res::MessageId::WatchesUsedUp));
      return;
    case zemta::EntryWatch::Gap::Refused:
      emit WatchGapFound(res::Message(res::MessageId::WatchRefused));
      return;
  }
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
      // Save writes the same name again only where its folder still is.
      ShowEntryStatus(SaveNeedsName() ? res::MessageId::OutsideRemovalFolderGone : res::MessageId::OutsideRemoval,
                      Path());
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
  QWidget* owner = OwnerWindow();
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
  if (!m_editor || m_editor->ReloadEntryText(Path(), m_entryFile) != 0) {
    m_watch.MarkNoticed();
    return;
  }
  m_watch.Track(Path(), m_entryFile.Stamp());
  SetModified(false);
  ShowEntryStatus(res::MessageId::OutsideChangeReloaded, Path());
  KeepVersion(Path());
}

zemta::HistoryWriter& CZemtaDoc::History() { return m_history; }

void CZemtaDoc::KeepVersion(const CString& path) {
  m_history.Keep(platform::ToNativePath(path), platform::ToNativePath(GetManuscriptFolder()));
}

void CZemtaDoc::OnHistoryFailed(const QString& reason) {
  if (m_historyFailureTold || !m_editor) return;
  m_historyFailureTold = true;
  m_editor->ShowEntryStatus(res::Message(res::MessageId::HistoryNotKept).arg(reason));
}

void CZemtaDoc::ShowNoEntry() {
  Document::OnNewDocument();
  if (m_editor) m_editor->ClearEntryText();
  m_entryFile.Forget();
  m_watch.Forget();
}

QWidget* CZemtaDoc::OwnerWindow() const { return Views().empty() ? nullptr : Views().front()->Widget()->window(); }

void CZemtaDoc::ShowEntryStatus(res::MessageId id, const CString& path) const {
  if (m_editor) m_editor->ShowEntryStatus(res::Message(id).arg(FileNameOf(path)));
}

// A file that could not be made is named to the user, with why; the list
// keeps only entries whose file is there.
CString CZemtaDoc::CreateEntry(CTime time, QString& templateProblem) {
  auto entry = std::make_unique<CDiaryEntry>();
  entry->SetFolder(GetManuscriptFolder());
  const auto fromTemplate = [&] { return zemta::EntryTemplate::Fill(time).Into(templateProblem); };
  if (entry->Create(time, fromTemplate) != 0) {
    platform::ui::ReportFileError(platform::FileError(entry->GetPath(), entry->GetCreateError()), OwnerWindow());
    return CString();
  }
  CString path = entry->GetPath();
  m_entries.push_back(std::move(entry));
  return path;
}

CString CZemtaDoc::ListedPathOf(const CString& path) const {
  const auto absolute = [](const CString& file) {
    return QDir::cleanPath(QFileInfo(platform::ToNativePath(file)).absoluteFilePath());
  };
  const QString wanted = absolute(path);
  for (const auto& entry : m_entries)
    if (absolute(entry->GetPath()) == wanted) return entry->GetPath();
  return path;
}
