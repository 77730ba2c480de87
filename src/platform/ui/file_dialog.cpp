#include "platform/ui/file_dialog.h"

#include "platform/io/native_path.h"
#include "platform/prompt/prompts.h"
#include "platform/ui/template_dialog.h"

#include <QDir>
#include <QFileInfo>

namespace platform::ui {

bool AskFileToOpen(const char* filter, const CString& startFolder, ChosenFile& chosen) {
  FileDialogRequest request;
  request.forOpening = true;
  request.mustExist = false;
  request.filter = QString::fromUtf8(filter);
  if (!startFolder.empty()) request.startFolder = ToNativePath(startFolder);
  QString path;
  if (!CurrentPrompts().AskFileName(request, path) || path.isEmpty()) return false;
  chosen.pathName = FromNativePath(path);
  chosen.fileName = FromNativePath(QFileInfo(path).fileName());
  return true;
}

CString BrowseStartFolder(const CString& fieldPath, FieldKind kind, const CString& base) {
  // Made absolute first: on Windows "/opt" has no drive until then, and a field's
  // "/srv" could not take the drive from it.
  const QDir baseFolder(QFileInfo(base.empty() ? QDir::currentPath() : ToNativePath(base)).absoluteFilePath());
  if (fieldPath.empty())
    return FromNativePath(QDir::cleanPath(base.empty() ? QDir::homePath() : baseFolder.absolutePath()));
  const QFileInfo path(QDir::cleanPath(baseFolder.absoluteFilePath(ToNativePath(fieldPath))));
  return FromNativePath(kind == FieldKind::Folder ? path.absoluteFilePath() : path.absolutePath());
}

void BrowseFileIntoMember(TemplateDialog& dialog, const char* filter, FilePart part, CString& member,
                          const CString& base) {
  if (!dialog.ReadControls()) return;
  ChosenFile chosen;
  if (AskFileToOpen(filter, BrowseStartFolder(member, FieldKind::File, base), chosen))
    member = part == FilePart::PathName ? chosen.pathName : chosen.fileName;
  dialog.ShowMembers();
}

}  // namespace platform::ui
