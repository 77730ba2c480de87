#pragma once

#include "app/entry_editor.h"
#include "platform/text/cp932_codec.h"
#include "platform/text/cstring.h"
#include "platform/ui/plain_text_view.h"

#include <future>
#include <string>

// The editor pane: the text of the entry being edited, wrapped at the window
// edge. Each editor line break stands for the CR LF of the entry's text and
// reaches the file as CR CR LF.
class CZemtaView : public platform::ui::PlainTextView, public CEntryEditor {
  Q_OBJECT

 public:
  explicit CZemtaView(QWidget* parent = nullptr);

  void SaveEntryText(const CString& path) override;
  int LoadEntryText(const CString& path) override;
  void ClearEntryText() override;
  // The hash of the bytes the entry was loaded from or last written with; "" for none.
  std::string LoadedHash() const;

 private:
  void RememberFileBytes(std::string bytes);

  // The codes the loaded entry used for characters CP932 can write two ways.
  platform::Cp932Forms m_forms;
  std::shared_future<std::string> m_loadedHash;
};
