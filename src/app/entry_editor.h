#pragma once

#include "platform/text/cstring.h"

class QString;
namespace zemta {
class EntryFile;
}  // namespace zemta

namespace zemta {

// What the document asks of the pane that edits the entry's text; the document
// knows its editor by this and no more. The entry file (what the document keeps
// of the entry between its load and its save) comes with every read and write.
class EntryEditor {
 public:
  virtual ~EntryEditor() = default;

  // Writes the editor's text to the file, replacing it whole. Raises
  // platform::FileError, with nothing written, when CP932 cannot hold a
  // character or the file cannot be written.
  virtual void SaveEntryText(const CString& path, EntryFile& file) = 0;
  // The file's text in the editor. 0 when loaded; -1 when the file could not
  // be read (the editor keeps its text; the status bar names the file).
  virtual int LoadEntryText(const CString& path, EntryFile& file) = 0;
  // The file's text again, the cursor staying on its line; 0 or -1 as LoadEntryText.
  virtual int ReloadEntryText(const CString& path, EntryFile& file) = 0;
  // Empties the editor without marking the document modified.
  virtual void ClearEntryText() = 0;
  // Tells the user in the status bar, until another entry is loaded.
  virtual void ShowEntryStatus(const QString& text) = 0;
};

}  // namespace zemta
