#pragma once

#include "app/entry_watch.h"
#include "entries/diary_entry.h"
#include "entries/entry_file.h"
#include "history/history_writer.h"
#include "platform/io/folder_identity.h"
#include "platform/text/cstring.h"
#include "platform/text/ctime.h"
#include "platform/ui/document.h"
#include "settings/generator_config.h"
#include "settings/tool_settings.h"

#include <QDate>
#include <QString>

#include <memory>
#include <set>
#include <vector>

class QWidget;

namespace zemta {
class EntryEditor;
}  // namespace zemta

namespace platform::ui {
struct CommandState;
}

namespace res {
enum class MessageId;
}

// The one document: the entries of the manuscript folder, and the entry being
// edited (its path is the document's path, its text the editor's).
class CZemtaDoc : public platform::ui::Document {
  Q_OBJECT

 public:
  // The hint of UpdateAllViews after an entry file was created: the list on disk changed.
  static constexpr int kHintEntriesChanged = 1;
  // The hint after another program added or removed entry files.
  static constexpr int kHintEntriesChangedOutside = 2;
  // The hint after the manuscript folder became another one: nothing of the old list holds.
  static constexpr int kHintManuscriptFolderChanged = 3;

  CZemtaDoc();

  // The editor of the entry's text, attached as a view after the tree.
  template <class Editor>
  void AttachEditor(Editor& editor) {
    AttachView(&editor);
    m_editor = &editor;
  }

  // Ignores the title it is given: the title is always "Zemta v1.00".
  void SetTitle(const QString& title) override;
  // The start-up step empties the editor and creates no entry; after it, the
  // new command's step opens today's entry (OpenEntryOfDay).
  bool OnNewDocument() override;
  // Loads the entry into the editor and makes it the current one, watched;
  // false (with the current entry, its text and path kept) when the file could
  // not be read. Every opener goes through Open, which asks the save question first.
  bool OnOpenDocument(const CString& path) override;
  // Writes the editor's text; raises platform::FileError, staying modified, on failure.
  bool OnSaveDocument(const CString& path) override;

  // Once the save question is answered: the entry file of the day, created
  // when missing, opened as a click on its day opens it. false, with nothing
  // changed, when it could be neither made nor read (the user is told why).
  bool OpenEntryOfDay(CTime day);

  // The entry at the index (0 is the first), or null outside the list.
  virtual CDiaryEntry* GetEntry(int index) const;
  virtual CDiaryEntry* FindEntryByTime(CTime time) const;
  // The days of the listed entries, for a calendar to mark.
  std::set<QDate> GetEntryDays() const;
  // The number of entries the last scan found.
  virtual int GetEntryCount() const;
  // Rescans the manuscript folder: 0 when it found anything, -1 when not.
  virtual int RefreshEntries();
  virtual void ClearEntries();
  // Moves the entry's file to the trash (raising platform::FileError when it
  // cannot) and says so, its last version kept in the history; the open entry
  // leaves the editor, which is then empty.
  void DeleteEntry(CDiaryEntry& entry);
  // A deleted entry's kept version written back as its file, which the tree
  // then lists and Open opens (after the save question, whose Cancel leaves
  // it restored and closed). false, with nothing written, when something of
  // that name is there again or the file cannot be written (the user is told).
  bool RestoreEntry(const CString& path, const std::string& bytes);

  // A folder of the generator's configuration: a relative one is taken relative
  // to the generator script's folder (where the generator runs), or to the
  // current folder when no script path is set.
  CString ResolveGeneratorFolder(const CString& folder) const;
  // The manuscript folder, resolved as ResolveGeneratorFolder does.
  CString GetManuscriptFolder() const;
  // The hash of the current entry's bytes as last loaded or saved; "" for none.
  std::string LoadedHash() const;
  // Where every version an entry's file held on opening, saving and reloading is kept.
  zemta::HistoryWriter& History();
  // What other programs changed, looked for where the watch cannot see it (as
  // the window comes to the front); nothing while all is watched.
  void CheckUnwatchedChanges();
  // The window shows the entries: the folders are watched from now on (see
  // EntryWatch::Start), and what the system would not watch is told.
  void StartWatching();
  bool WatchStarted() const;

 signals:
  void EntryDeleted(const CString& path);
  // Once: changes of other programs are looked for, not watched, and why. Not
  // of one entry, so it outlasts the next load.
  void WatchGapFound(const QString& text);

 protected:
  // Save writes an entry where it was, also after its file was removed; only an
  // entry whose folder is gone (or that cannot be written) asks for a name.
  bool SaveNeedsName() const override;
  // Diary files first; Open starts in the manuscript folder, Save As in the
  // entry's folder (the manuscript folder when there is none or it is gone).
  void PrepareFileDialog(platform::FileDialogRequest& request) const override;

 private:
  void OnFileNewDate();
  void OnUpdateFileSave(platform::ui::CommandState& state) const;
  // The paths of the entry files, in the order of the search; the folders
  // searched are watched from now on.
  int FindEntryFiles(std::vector<CString>& paths);
  // The folders scanned so far, by identity: a link back to a folder above is
  // not followed again; and by path, for the watch.
  struct ScannedFolders {
    std::set<platform::FolderIdentity> identities;
    std::set<QString> paths;
  };
  int ScanFolder(const CString& folder, ScannedFolders& scanned, std::vector<CString>& paths);
  bool EntriesChangedOnDisk();
  // The status bar says once that changes are looked for rather than watched.
  void TellWatchGap();
  // What other programs changed: the entry being edited, then the list of entries.
  void OnOutsideChange();
  void OnEntryChangedOutside();
  // The question about a change made outside to the entry the user is editing:
  // true when the user's text is to be written over it.
  bool ResolveOutsideChange();
  // The entry's file again in the editor, the user's text dropped.
  void ReloadEntry();
  // The file's bytes as they stand, in the history; a failure is told once.
  void KeepVersion(const CString& path);
  void OnHistoryFailed(const QString& reason);
  // No entry: an empty editor, no path, nothing watched.
  void ShowNoEntry();
  // The window of the document's questions and errors; null before a view is attached.
  QWidget* OwnerWindow() const;
  // The message, with the file name of the entry, in the status bar.
  void ShowEntryStatus(res::MessageId id, const CString& path) const;
  // The path of the new entry file of the day (an existing one is kept as it
  // is); "" when it could not be made, after telling the user why. A new file
  // holds the day's template; why it could not is left in templateProblem.
  CString CreateEntry(CTime time, QString& templateProblem);
  // The path the entry list holds for the file, which the folder search spells
  // its own way; the path itself when the list has none.
  CString ListedPathOf(const CString& path) const;

  // Destroyed last, after both references are given back.
  std::vector<std::unique_ptr<CDiaryEntry>> m_entries;
  ToolSettingsHandle m_settings;
  GeneratorConfigHandle m_config;
  int m_nEntryCount = 0;
  // Set by the start-up's first document, new or opened.
  bool m_bStarted = false;
  zemta::EntryWatch m_watch;
  // What the open entry's file holds beyond the editor's text, from its load to its save.
  zemta::EntryFile m_entryFile;
  zemta::EntryEditor* m_editor = nullptr;
  zemta::HistoryWriter m_history;
  bool m_historyFailureTold = false;
};
