#include "platform/ui/file_dialog.h"

#include "platform/io/native_path.h"
#include "platform/prompt/prompts.h"
#include "platform/ui/template_dialog.h"

#include <QFileInfo>

namespace platform::ui {

bool AskFileToOpen(const char* filter, ChosenFile& chosen) {
  FileDialogRequest request;
  request.forOpening = true;
  request.mustExist = false;
  request.filter = QString::fromUtf8(filter);
  QString path;
  if (!CurrentPrompts().AskFileName(request, path) || path.isEmpty()) return false;
  chosen.pathName = FromNativePath(path);
  chosen.fileName = FromNativePath(QFileInfo(path).fileName());
  return true;
}

void BrowseFileIntoMember(TemplateDialog& dialog, const char* filter, FilePart part, CString& member) {
  if (!dialog.ReadControls()) return;
  ChosenFile chosen;
  if (AskFileToOpen(filter, chosen)) member = part == FilePart::PathName ? chosen.pathName : chosen.fileName;
  dialog.ShowMembers();
}

}  // namespace platform::ui
