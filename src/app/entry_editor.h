#pragma once

#include "platform/io/file_stamp.h"
#include "platform/text/cstring.h"

class QString;

// What the document asks of the pane that edits the entry's text; the document
// knows its editor by this and no more.
class CEntryEditor {
 public:
  virtual ~CEntryEditor() = default;

  // Writes the editor's text to the file, replacing it whole. Raises
  // platform::FileError, with nothing written, when CP932 cannot hold a
  // character or the file cannot be written.
  virtual void SaveEntryText(const CString& path) = 0;
  // The document's save question, then the file's text in the editor. 0 when
  // loaded; -1 when the question was cancelled or the file could not be read
  // (the editor keeps its text; the status bar names the unreadable file).
  virtual int LoadEntryText(const CString& path) = 0;
  // The file's text again, without the save question, the cursor staying on
  // its line; 0 or -1 as LoadEntryText.
  virtual int ReloadEntryText(const CString& path) = 0;
  // What the file was when the editor last read or wrote it, taken from the
  // bytes it had in hand rather than read again.
  virtual const platform::FileStamp& EntryFileStamp() const = 0;
  // Empties the editor without marking the document modified.
  virtual void ClearEntryText() = 0;
  // Tells the user in the status bar.
  virtual void ShowEntryStatus(const QString& text) = 0;
};
