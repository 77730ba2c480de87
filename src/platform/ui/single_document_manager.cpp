#include "platform/ui/single_document_manager.h"

#include "platform/io/file_io.h"
#include "platform/io/native_path.h"
#include "platform/prompt/prompts.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/command_target.h"
#include "platform/ui/document.h"

#include <QWidget>

namespace platform::ui {

SingleDocumentManager::SingleDocumentManager(Template docTemplate)
    : m_template(std::move(docTemplate)),
      m_recentFiles(m_template.settingsOrganisation, m_template.settingsApplication, m_template.recentPlaces) {}

SingleDocumentManager::~SingleDocumentManager() {
  m_frame.reset();
  m_document.reset();
}

bool SingleDocumentManager::Start(const CString& path) {
  m_document = m_template.makeDocument();
  if (!m_document) return false;
  QObject::connect(m_document.get(), &Document::PathAssigned,
                   [this](const CString& assigned) { m_recentFiles.Add(assigned); });
  m_frame = m_template.makeFrame(*m_document);
  if (!m_frame) return false;
  return path.empty() ? NewDocument() : OpenDocument(path);
}

Document* SingleDocumentManager::ActiveDocument() const { return m_document.get(); }

QWidget* SingleDocumentManager::Frame() const { return m_frame.get(); }

RecentFileList& SingleDocumentManager::RecentFiles() { return m_recentFiles; }

bool SingleDocumentManager::NewDocument() {
  if (!m_document->AskToSave()) return false;
  m_document->SetTitle(m_template.newTitle);
  if (!m_document->OnNewDocument()) return false;
  m_document->PrepareViews();
  return true;
}

bool SingleDocumentManager::OpenDocument(const CString& path) {
  if (!m_document->Open(path)) return false;
  m_document->PrepareViews();
  return true;
}

bool SingleDocumentManager::OpenWithDialog() {
  FileDialogRequest request;
  request.owner = m_frame.get();
  m_document->PrepareFileDialog(request);
  QString chosen;
  if (!CurrentPrompts().AskFileName(request, chosen)) return false;
  return OpenDocument(FromNativePath(chosen));
}

bool SingleDocumentManager::OpenRecent(int index) {
  const std::vector<CString>& paths = m_recentFiles.Paths();
  if (index < 0 || index >= static_cast<int>(paths.size())) return false;
  const CString path = paths[static_cast<size_t>(index)];
  if (!FileExists(path)) {
    m_recentFiles.Remove(index);
    return false;
  }
  return OpenDocument(path);
}

bool SingleDocumentManager::CanClose() { return !m_document || m_document->AskToSave(); }

void SingleDocumentManager::AddCommandsTo(CommandTarget& application) {
  application.AddHandler(kCommandFileNew, [this] { NewDocument(); });
  application.AddHandler(kCommandFileOpen, [this] { OpenWithDialog(); });
  for (int id = kCommandRecentFirst; id <= kCommandRecentLast; ++id)
    application.AddHandler(id, [this, id] { OpenRecent(id - kCommandRecentFirst); });
  application.AddHandler(kCommandExit, [this] {
    if (m_frame) m_frame->close();
  });
}

}  // namespace platform::ui
