#pragma once

#include "platform/text/cstring.h"
#include "platform/ui/command_target.h"
#include "platform/ui/view.h"

#include <QObject>
#include <QString>

#include <vector>

namespace platform {
struct FileDialogRequest;
}

namespace platform::ui {

// The document of the document/view framework: the file it stands for, its
// title, the modified flag (set by the user's edits only) and its views, with
// the save question and the save flows. Handles Save and Save As.
class Document : public QObject, public CommandTarget {
  Q_OBJECT

 public:
  // The hint of UpdateAllViews when the document's file is another one, or was
  // opened again: the views show where the document stands. A document's own
  // hints are positive.
  static constexpr int kHintCurrentFile = -1;

  Document();
  ~Document() override;

  // The file the document stands for; "" for none.
  const CString& Path() const;
  // Sets the path, proposes its file name as the title and announces it
  // (the recent-file list takes it).
  void AssignPath(const CString& path);
  void ClearPath();
  const QString& Title() const;

  bool Modified() const;
  void SetModified(bool modified);

  // Views in the order they were attached; a view belongs to one document.
  void AttachView(View* view);
  void DetachView(View* view);
  const std::vector<View*>& Views() const;
  // Every view's initial update, in attach order.
  void PrepareViews();
  // Tells every view but the sender that the document changed; the hint says what.
  void UpdateAllViews(View* sender, int hint);

  // The save question when the document is modified: Yes saves (false when
  // that save fails or is cancelled), No goes on, Cancel gives false.
  // An unmodified document gives true without asking.
  bool AskToSave();
  // Save: asks for a file name first when the path is empty or names a file
  // that is missing or read-only. Save As always asks. On success the path
  // becomes the written file. A failure is shown to the user and gives false.
  bool Save();
  bool SaveAs();
  // Where the file dialog of Open or Save As starts and what it lists, filled
  // into the request; the default leaves both to the dialog.
  virtual void PrepareFileDialog(FileDialogRequest& request) const;

  // The one way to open a file, whoever asks: the save question, then
  // OpenAnswered. false, with the document as it was, when the question was
  // cancelled or the file could not be read.
  bool Open(const CString& path);
  // Open once the save question is answered: the document's own file is not
  // read again (its unsaved text stays); another one is read (OnOpenDocument)
  // and becomes the document's, unmodified. Either way the views are told
  // (kHintCurrentFile).
  bool OpenAnswered(const CString& path);

  // The steps of the flows, each the document's own to extend. The new step
  // empties the path and clears the modified flag; false stops the flow.
  virtual bool OnNewDocument();
  // Reads the file into the document; false when it could not (the document
  // stays as it was).
  virtual bool OnOpenDocument(const CString& path) = 0;
  // Writes the document to the file; false, or a raised FileError, when it could not.
  virtual bool OnSaveDocument(const CString& path) = 0;
  // Every title the framework proposes passes here; the default takes it.
  virtual void SetTitle(const QString& title);

 signals:
  void ModifiedChanged(bool modified);
  void TitleChanged(const QString& title);
  // Every path assigned, also the same one again after a save.
  void PathAssigned(const CString& path);
  // The document's file is another one, or none (""): for a document of
  // entries, the entry being edited changed.
  void PathChanged(const CString& path);

 protected:
  // Whether Save asks for a file name first; the default: when the path is
  // empty or names a file that is missing or read-only.
  virtual bool SaveNeedsName() const;

 private:
  bool SaveTo(const CString& path);
  void SetPath(const CString& path);

  CString m_path;
  QString m_title;
  bool m_modified = false;
  std::vector<View*> m_views;
};

}  // namespace platform::ui
