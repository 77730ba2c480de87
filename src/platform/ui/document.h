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
  // The first attached view of class T, or null.
  template <class T>
  T* FindView() const {
    for (View* view : m_views)
      if (auto* found = dynamic_cast<T*>(view)) return found;
    return nullptr;
  }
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

  // The new-document and open steps of the flows (the save question comes
  // before, from the flow): false when the document could not take the file;
  // then the document stays as it was.
  bool BeginNew(const QString& title);
  bool BeginOpen(const CString& path);

 signals:
  void ModifiedChanged(bool modified);
  void TitleChanged(const QString& title);
  void PathAssigned(const CString& path);
  void PathCleared();

 protected:
  // The document's own part of the new step; false stops the flow.
  virtual bool StartNew() = 0;
  // Reads the file into the document; false when it could not.
  virtual bool ReadFrom(const CString& path) = 0;
  // Writes the document to the file; false, or a raised FileError, when it could not.
  virtual bool WriteTo(const CString& path) = 0;
  // Every title the framework proposes passes here; the default takes it.
  virtual void ProposeTitle(const QString& title);
  // Whether Save asks for a file name first; the default: when the path is
  // empty or names a file that is missing or read-only.
  virtual bool SaveNeedsName() const;

 private:
  bool SaveTo(const CString& path);

  CString m_path;
  QString m_title;
  bool m_modified = false;
  std::vector<View*> m_views;
};

}  // namespace platform::ui
