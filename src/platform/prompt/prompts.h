#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

// Everything modal that asks the user goes through one interface: the window
// layer installs the real dialogs, tests install scripted ones. No widget is
// needed to ask, so the classes without windows can ask too.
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
  // The folder the dialog shows first; a folder that is gone gives its nearest
  // parent that is there, none the dialog's own choice.
  QString startFolder;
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
  // The folder browser, showing startFolder first (as a file dialog's start
  // folder); true with the chosen folder, false on cancel.
  virtual bool BrowseForFolder(QWidget* owner, const QString& title, const QString& startFolder,
                               QString& chosenFolder) = 0;
  // The font chooser, starting at the current font; fonts are described as
  // QFont::toString() gives them. true with the chosen font, false on cancel.
  virtual bool AskFont(QWidget* owner, const QString& current, QString& chosen) = 0;
  // A question with answers in its own words, the first the default: the index
  // of the answer chosen. Closing the box chooses the last answer.
  virtual int AskChoice(QWidget* owner, const QString& question, const QStringList& answers) = 0;
  // A password, typed where it is not shown: true with it, false on cancel.
  virtual bool AskPassword(QWidget* owner, const QString& question, QString& password) = 0;
  // The print dialog, which sets the printer up: true to print on it, false on cancel.
  virtual bool AskPrinter(QWidget* owner, QPrinter& printer) = 0;
  // The print preview of the pages printPages draws on the printer (which it may print on).
  virtual void ShowPrintPreview(QWidget* owner, QPrinter& printer,
                                const std::function<void(QPrinter&)>& printPages) = 0;
};

// The prompts in use: the installed ones; while none are, prompts that show
// nothing and answer as the user cancelling would (no window layer to ask with).
Prompts& CurrentPrompts();
// Installs prompts (not owned; nullptr for none) and gives back the ones
// installed before, for the installer to put back when it is done.
Prompts* SetPrompts(Prompts* prompts);

}  // namespace platform
