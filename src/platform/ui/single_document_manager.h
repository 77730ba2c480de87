#pragma once

#include "platform/text/cstring.h"
#include "platform/ui/recent_file_list.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace platform::ui {

class CommandTarget;
class Document;

// The one-document template and its flows: makes the document, then the frame
// (which makes the views and attaches them), then runs the new-document flow
// or the open flow. The frame is destroyed before the document.
class SingleDocumentManager {
 public:
  struct Template {
    std::function<std::unique_ptr<Document>()> makeDocument;
    // Makes the frame window with its views attached to the document; null on failure.
    std::function<std::unique_ptr<QWidget>(Document&)> makeFrame;
    // The title of a new document.
    QString newTitle;
    QString settingsOrganisation;
    QString settingsApplication;
    int recentPlaces = 4;
  };

  explicit SingleDocumentManager(Template docTemplate);
  ~SingleDocumentManager();

  // Start-up: document, frame, then the new flow (empty path) or the open flow
  // of the path. false when any step failed.
  bool Start(const CString& path);

  Document* ActiveDocument() const;
  QWidget* Frame() const;
  RecentFileList& RecentFiles();

  // New flow: save question, the template's title, the new step, every view's initial update.
  bool NewDocument();
  // Open flow: the document's Open (the save question, the file read, path
  // set), then every view's initial update.
  bool OpenDocument(const CString& path);
  // Open command: the file dialog, then the open flow.
  bool OpenWithDialog();
  // A recent-file place (0 is the first); a file no longer there leaves the list.
  bool OpenRecent(int index);
  // The close flow's save question: false when the user cancelled.
  bool CanClose();

  // Puts new, open, the recent-file places and exit (which closes the frame)
  // into the application's table.
  void AddCommandsTo(CommandTarget& application);

 private:
  Template m_template;
  RecentFileList m_recentFiles;
  std::unique_ptr<Document> m_document;
  std::unique_ptr<QWidget> m_frame;
};

}  // namespace platform::ui
