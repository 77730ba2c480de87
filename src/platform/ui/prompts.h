#pragma once

#include <QString>

class QWidget;

// Everything modal that asks the user goes through one interface: the Qt version
// shows the real dialogs, tests install a scripted one.
namespace platform {

enum class SaveAnswer { Yes, No, Cancel };

struct FileDialogRequest {
  bool forOpening = true;
  // An open dialog may also accept the name of a file that is not there yet.
  bool mustExist = true;
  // Descriptions and patterns alternating, each followed by "|", one more "|"
  // ending the list: "HTML ファイル(*.html,*htm)|*.html;*.htm||".
  QString filter;
  QString defaultExtension;
  QString initialName;
  QWidget* owner = nullptr;
};

class Prompts {
 public:
  virtual ~Prompts() = default;
  // The save question for a modified document.
  virtual SaveAnswer AskSaveChanges(const QString& documentName) = 0;
  // A failure the user must know of (a file that could not be written, ...).
  virtual void ShowError(QWidget* owner, const QString& message) = 0;
  // The integer prompt of data exchange; the caller focuses the field afterwards.
  virtual void ShowIntegerRequired(QWidget* field) = 0;
  // A file dialog; true with the full path of the chosen file, false on cancel.
  virtual bool AskFileName(const FileDialogRequest& request, QString& chosenPath) = 0;
  // The folder browser; true with the chosen folder, false on cancel.
  virtual bool BrowseForFolder(QWidget* owner, const QString& title, QString& chosenFolder) = 0;
};

// The prompts in use: the Qt version unless a test installed its own.
Prompts& CurrentPrompts();
// Installs prompts (not owned); nullptr restores the Qt version.
void SetPrompts(Prompts* prompts);

}  // namespace platform
