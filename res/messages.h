#pragma once

#include <QString>

// The sentences Zemta says to the user, beside the string table: the windows'
// messages, the settings dialog's and the window layer's. Arguments go in as
// %1, %2, ... in the order each entry names them.
namespace res {

// The language of every text, Qt's own among them.
inline constexpr char kInterfaceLanguage[] = "ja";

enum class MessageId {
  // The window layer.
  SaveQuestion,     // %1 document name
  IntegerRequired,  //
  FieldUnholdable,  // %1 field name, %2 CharacterName
  FileErrorReport,  // %1 path, %2 FileErrorReason or the caller's detail
  CharacterName,    // %1 character, %2 its code in hex

  // Why a file operation failed, one per platform::FileErrorKind.
  FileNotFound,
  FolderNotFound,
  FileIsFolder,
  NotRegularFile,
  AccessDenied,
  DiskFull,
  FileTooLarge,
  NameNotWritable,
  NameTooLong,
  ReadFailed,
  WriteFailed,
  ReplaceFailed,
  RemoveFailed,

  // The editor.
  LineUnholdable,    // %1 line number, %2 CharacterName
  LeadBytePairs,     // %1 line number, %2 CharacterName, %3 the lead byte in hex
  EntryNotLoaded,    // %1 path, %2 reason
  EntryTooLarge,     // %1 the limit in MB
  DataAfterEndMark,  // %1 path
  NameNotSavable,    // %1 path

  // The start-up question about a recovery copy: the question, then one note.
  RecoveryQuestion,  // %1 entry path or RecoveryUnnamed, %2 the copy's time
  RecoveryUnnamed,
  RecoveryUnnamedNote,
  RecoveryFolderGone,
  RecoveryEntryGone,
  RecoveryEntryChanged,
  RecoveryRestore,
  RecoveryDiscard,
  RecoveryLater,

  // Entries changed by other programs.
  OutsideChangeReloaded,  // %1 file name
  OutsideRemoval,         // %1 file name
  OutsideChangeQuestion,  // %1 file name
  OutsideChangeReload,
  OutsideChangeOverwrite,
  OutsideChangeCancel,

  // The main frame's status bar.
  BuildRunning,
  BuildSucceeded,
  BuildFailed,  // %1 exit code
  BuildCrashed,
  BuildNotStarted,
  BuildNotStartedBecause,  // %1 StartFailureReason
  ProgramNotSet,
  ProgramNotFound,
  ProgramNotExecutable,
  ProgramNotStarted,
  BuildStopping,
  BuildStopped,
  NoFileToOpen,        // %1 path
  FileNotOpened,       // %1 path
  OutputNotWritable,   // %1 the log folder
  BuildFailedSaying,   // %1 exit code, %2 the run's last line of output
  BuildCrashedSaying,  // %1 the run's last line of output

  // What keeps a build from starting, one per BuildObstacle::Kind; %1 the path.
  NoRubyPath,
  RubyNotFound,
  RubyIsFolder,
  RubyNotExecutable,
  ScriptNotFound,
  ScriptIsFolder,
  ConfNotFound,

  // The build output pane.
  BuildOutputTitle,
  BuildRunHeader,      // %1 start time, %2 the words, %3 working folder
  BuildRunExited,      // %1 exit code, %2 seconds
  BuildRunCrashed,     // %1 seconds
  BuildRunStopped,     // %1 seconds
  BuildLinesLeftOut,   // %1 how many, %2 the log file's path
  BuildOutputSkipped,  // %1 the log file's path
  BuildRunsLeftOut,    // %1 how many runs, %2 their log files' paths
  BuildLineCut,        // after the part of a long line that is shown

  // The editor's find bar and the entry's counts.
  FindLabel,
  ReplaceLabel,
  FindNextButton,
  FindPreviousButton,
  ReplaceButton,
  ReplaceAllButton,
  CloseFindBarButton,
  TextNotFound,
  TextReplaced,  // %1 how many
  EntryCounts,   // %1 characters, %2 lines

  // Printing the entry.
  PrintedDate,        // %1 year, %2 month, %3 day, both two digits, %4 weekday
  PrintedPageNumber,  // %1 page, %2 pages
  PrintFailed,

  // The search across entries.
  SearchPlaceholder,
  SearchRunning,
  SearchFound,          // %1 how many lines
  SearchLimitedNewest,  // %1 every line found, %2 the newest lines shown
  SearchLimitedOldest,  // %1 every line found, %2 the oldest lines shown
  SearchSkipped,        // %1 how many files
  SearchResultDate,     // %1 year, %2 month, %3 day, both two digits
  SearchNewestFirst,
  SearchOldestFirst,
  SearchOrderTip,

  // The settings dialog.
  SettingsNotSaved,
  SettingsFileNotWritten,  // %1 path, %2 reason
  SettingsPathNotSet,
  UnreadableNotReplaced,  // %1 FileErrorReason of the read
  ConfSaved,
  PathsSaved,
  EditsKept,
  TopicFileNameColumn,
  TopicConditionColumn,
  FilterNameColumn,
  // File dialog filters: descriptions and patterns, each followed by "|".
  LatestSkeletonFilter,
  PastDaysSkeletonFilter,
  ConfFileFilter,
  RubyFileFilter,
  ScriptFileFilter,
  DiaryFileFilter,  // Open and Save As

  // A velkin.conf that could not be read, or that changed outside Zemta.
  ConfNotReadStatus,      // %1 path, %2 reason
  ConfNotReadInDialog,    // %1 path, %2 reason
  ConfNotReadNotWritten,  // %1 reason
  ConfChangedOutside,     // %1 path
  ConfOverwrite,
  ConfKeepOutsideChanges,

  // The command line.
  VersionLine,
  CommandLineDescription,
  HelpOption,
  VersionOption,
  FileArgument,
  FileArgumentHelp,
  SettingsFileInUse,   // %1 path
  CommandLineMistake,  // %1 what is wrong, as Qt says it
  NoDisplay,

  // The line above the editor.
  EntryHeadingDate,  // the entry's date and weekday, as a QDate format
  EntryUnsavedMark,  // after the date while the text is unsaved
  EntryUnsavedTip,

  // The entries of the daily loop.
  EntryMovedToTrash,        // %1 file name
  ManuscriptFolderMissing,  // %1 path
  EntryLooksLikeUtf8,       // %1 path
  // Recovery copies that cannot be kept or read.
  RecoveryNotAnEntry,       // a note of RecoveryQuestion
  RecoveryPathCharacter,    // %1 the code in hex, for a character of a copy's path that cannot be shown
  RecoveryNotKept,          // %1 the recovery folder, %2 FileErrorReason
  RecoveryCopiesSetAside,   // %1 the files' new names

  // Publishing: why a connection, a check or a publish failed, and what a check found.
  PublishHostNotFound,
  PublishRefused,
  PublishWrongPassword,
  PublishHostKeyUnknown,
  PublishHostKeyChanged,
  PublishCertificateUntrusted,
  PublishTlsUnavailable,
  PublishNoSuchFolder,
  PublishAccessDenied,
  PublishConnectionLost,
  PublishLocalReadFailed,
  PublishManifestWriteFailed,
  PublishNoPassword,
  PublishStopped,
  PublishOther,
  PublishCheckEmpty,       // %1 remote folder
  PublishCheckFound,       // %1 remote folder, %2 count
  // Publishing from the window: the settings page "公開先".
  PublishChecking,
  PublishCheckKeyNotTrusted,
  PublishPasswordKeptInStore,
  PublishPasswordKeptInMemory,
  PublishPlainFtpNotice,
  PublishKeyFileFilter,
  PublishCaFileFilter,
  PublishFolderTitle,
  // Publishing from the window: the run.
  PublishNoDestination,
  PublishNoOutputFolder,    // %1 path
  PublishRunning,
  PublishProgress,          // %1 files done, %2 of files, %3 bytes done, %4 of bytes, %5 the file
  PublishStopping,
  PublishRunHeader,         // %1 start time, %2 output folder, %3 destination
  PublishPlanLine,          // %1 files to send, %2 their bytes, %3 unchanged, %4 already on the server
  PublishFileLine,          // %1 path, %2 bytes
  PublishRemoveLine,        // %1 path
  PublishBytes,             // %1 a number of bytes
  PublishKilobytes,         // %1 a number of KB
  PublishMegabytes,         // %1 a number of MB
  PublishRunEnded,          // %1 what it did or why it failed, %2 seconds
  PublishStoppedAfter,      // %1 files sent
  PublishNothingChanged,
  PublishSent,              // %1 files sent
  PublishDone,              // %1 files sent, %2 removed
  PublishSucceeded,         // %1 PublishDone
  PublishFailed,            // %1 why
  PublishPasswordQuestion,  // %1 user, %2 host
  PublishPasswordForgotten, // %1 the refusal
  PublishHostKeyQuestion,   // %1 host, %2 fingerprint
  PublishHostKeyRefused,
  PublishRemoveQuestion,    // %1 count, %2 the files
  PublishRemoveYes,
  PublishRemoveNo,
  PublishTrustYes,
  PublishTrustNo,
  // The calendar at the foot of the tree's pane.
  CalendarCreateQuestion,   // %1 the day, as EntryHeadingDate shows it
  CalendarCreateYes,
  CalendarCreateNo,
  OtherYearsHeading,
  OtherYearsItem,           // %1 the day, as EntryHeadingDate shows it, %2 the entry's first line

  // The templates of new entries.
  TemplateNotRead,          // %1 the template's path, %2 FileErrorReason
  TemplateNotUtf8,          // %1 the template's path
  TemplateNotCp932,         // %1 the template's path, %2 CharacterName
  TemplateDialogTitle,
  TemplateChoiceEveryDay,
  TemplateHelp,
  TemplateNotSaved,         // %1 the template's path, %2 FileErrorReason
  // The history of the entries.
  HistoryNotKept,         // %1 why, as the library says it
  HistoryTitle,           // %1 file name
  HistoryVersionRow,      // %1 date and time, %2 the change in characters, signed
  HistoryVersionCaption,  // %1 date and time
  HistoryCurrentCaption,
  HistoryRestore,
  HistoryClose,
  HistoryNone,
  HistoryTitleNoEntry,
  HistoryEntryTab,
  HistoryDeletedTab,
  HistoryDeletedRow,       // %1 the day, as EntryHeadingDate shows it (else the file name), %2 the first line
  HistoryDeletedNone,
  HistoryLastCaption,
  HistoryRestoreDeleted,
  HistoryRestoreRefused,   // %1 the file's path
  HistoryRestored,         // %1 file name
  EntryTooLargeToSave,     // %1 the limit in MB
  OutsideRemovalFolderGone,  // %1 file name
  WatchesUsedUp,
  WatchRefused,
};

// The message as UTF-8, as the file dialogs take their filters.
const char* MessageUtf8(MessageId id);
QString Message(MessageId id);

}  // namespace res
