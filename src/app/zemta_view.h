#pragma once

#include "platform/text/cp932_codec.h"
#include "platform/text/cstring.h"
#include "platform/ui/plain_text_view.h"

// The editor pane: the text of the entry being edited, wrapped at the window
// edge. Each editor line break stands for the CR LF of the entry's text and
// reaches the file as CR CR LF.
class CZemtaView : public platform::ui::PlainTextView {
  Q_OBJECT

 public:
  explicit CZemtaView(QWidget* parent = nullptr);

  // Writes the editor's text to the file, replacing it whole. Raises
  // platform::FileError, with nothing written, when CP932 cannot hold a
  // character or the file cannot be written.
  virtual void SaveEntryText(const CString& path);
  // The document's save question, then the file's text in the editor. 0 when
  // loaded; -1 when the question was cancelled or the file could not be read
  // (the editor keeps its text; the status bar names the unreadable file).
  virtual int LoadEntryText(const CString& path);

 private:
  // The codes the loaded entry used for characters CP932 can write two ways.
  platform::Cp932Forms m_forms;
};
