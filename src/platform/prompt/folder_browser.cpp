#include "platform/prompt/folder_browser.h"

#include "platform/io/native_path.h"
#include "platform/prompt/prompts.h"

namespace platform {

CString BrowseForFolderPath(WindowHandle owner, const char* title, const CString& startFolder) {
  QString folder;
  const QString start = startFolder.empty() ? QString() : ToNativePath(startFolder);
  if (!CurrentPrompts().BrowseForFolder(WidgetOf(owner), QString::fromUtf8(title), start, folder)) return CString();
  return folder.isEmpty() ? CString() : FromNativePath(folder);
}

}  // namespace platform
