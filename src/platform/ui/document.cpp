#include "platform/ui/document.h"

#include "platform/io/file_io.h"
#include "platform/io/native_path.h"
#include "platform/prompt/prompts.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/file_error_report.h"
#include "platform/ui/view.h"

#include <QFileInfo>

#include <algorithm>

namespace platform::ui {

Document::Document() {
  AddHandler(kCommandFileSave, [this] { Save(); });
  AddHandler(kCommandFileSaveAs, [this] { SaveAs(); });
}

Document::~Document() {
  for (View* view : m_views) view->m_document = nullptr;
}

const CString& Document::Path() const { return m_path; }

void Document::AssignPath(const CString& path) {
  SetPath(path);
  SetTitle(QFileInfo(ToNativePath(path)).fileName());
  emit PathAssigned(path);
}

void Document::ClearPath() { SetPath(CString()); }

void Document::SetPath(const CString& path) {
  if (path == m_path) return;
  m_path = path;
  emit PathChanged(m_path);
  UpdateAllViews(nullptr, kHintCurrentFile);
}

const QString& Document::Title() const { return m_title; }

bool Document::Modified() const { return m_modified; }

void Document::SetModified(bool modified) {
  for (View* view : m_views) view->OnModifiedSet(modified);
  if (modified == m_modified) return;
  m_modified = modified;
  emit ModifiedChanged(modified);
}

void Document::AttachView(View* view) {
  if (view->m_document) view->m_document->DetachView(view);
  view->m_document = this;
  m_views.push_back(view);
}

void Document::DetachView(View* view) {
  std::erase(m_views, view);
  view->m_document = nullptr;
}

const std::vector<View*>& Document::Views() const { return m_views; }

void Document::PrepareViews() {
  for (View* view : m_views) view->Prepare();
}

void Document::UpdateAllViews(View* sender, int hint) {
  for (View* view : m_views)
    if (view != sender) view->OnUpdate(sender, hint);
}

bool Document::AskToSave() {
  if (!m_modified) return true;
  const QString name = m_path.empty() ? m_title : ToNativePath(m_path);
  switch (CurrentPrompts().AskSaveChanges(name)) {
    case SaveAnswer::Yes:
      return Save();
    case SaveAnswer::No:
      return true;
    case SaveAnswer::Cancel:
      break;
  }
  return false;
}

bool Document::Save() {
  if (SaveNeedsName()) return SaveAs();
  return SaveTo(m_path);
}

bool Document::SaveAs() {
  FileDialogRequest request;
  request.forOpening = false;
  request.initialName = m_path.empty() ? m_title : ToNativePath(m_path);
  PrepareFileDialog(request);
  QString chosen;
  if (!CurrentPrompts().AskFileName(request, chosen)) return false;
  return SaveTo(FromNativePath(chosen));
}

void Document::PrepareFileDialog(FileDialogRequest&) const {}

bool Document::Open(const CString& path) {
  if (path != m_path && !AskToSave()) return false;
  return OpenAnswered(path);
}

bool Document::OpenAnswered(const CString& path) {
  if (path == m_path) {
    UpdateAllViews(nullptr, kHintCurrentFile);
    return true;
  }
  if (!OnOpenDocument(path)) return false;
  // The document may have taken the path itself while reading.
  if (m_path != path) AssignPath(path);
  SetModified(false);
  return true;
}

bool Document::OnNewDocument() {
  ClearPath();
  SetModified(false);
  return true;
}

void Document::SetTitle(const QString& title) {
  if (title == m_title) return;
  m_title = title;
  emit TitleChanged(title);
}

bool Document::SaveNeedsName() const { return m_path.empty() || !FileExists(m_path) || FileIsReadOnly(m_path); }

bool Document::SaveTo(const CString& path) {
  try {
    if (!OnSaveDocument(path)) return false;
  } catch (const FileError& error) {
    ReportFileError(error);
    return false;
  }
  AssignPath(path);
  return true;
}

}  // namespace platform::ui
