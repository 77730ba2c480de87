#pragma once

#include "platform/text/cstring.h"
#include "platform/ui/command_target.h"
#include "platform/ui/resource_types.h"
#include "platform/ui/single_document_manager.h"

#include <QStringList>

#include <memory>
#include <vector>

class QPrinter;
class QWidget;

namespace platform::ui {

// The string that names the application (the caption's end, the settings' place).
inline constexpr int kStringApplicationTitle = 57344;

// The application of the document/view framework: the last target of every
// command route, owner of the one-document template and its flows. Handles
// print set-up through PrintSetup once a subclass maps it.
class Application : public CommandTarget {
 public:
  // The strings give the application title.
  explicit Application(const StringLookup& strings);
  ~Application() override;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The start-up step; false ends the program.
  virtual bool InitInstance() = 0;
  // Start-up, then the event loop until the main window has closed, asking
  // the user with the Qt dialogs; the program's exit code. The frame, then the
  // document, are destroyed before it returns.
  int Run();

  const QString& Title() const;
  SingleDocumentManager* Documents() const;
  QWidget* MainWindow() const;

  // The command line's words that name files, as the program's own parser
  // found them; none by default. The names as the file system spells them,
  // or as words to be converted.
  void SetArguments(std::vector<CString> files);
  void SetArguments(const QStringList& arguments);

 protected:
  // The one document template: its new, open, recent-file and exit commands
  // join this application's table.
  void UseTemplate(SingleDocumentManager::Template docTemplate);
  // The first file named on the command line, made absolute; "" for none.
  CString CommandLineFile() const;
  // Document and frame, then the new-document flow ("") or the open flow.
  bool StartDocument(const CString& path);
  void ShowMainWindow();
  // The printer set-up dialog for later printing.
  void PrintSetup();

 private:
  QString m_title;
  std::vector<CString> m_arguments;
  std::unique_ptr<SingleDocumentManager> m_documents;
  std::unique_ptr<QPrinter> m_printer;
};

}  // namespace platform::ui
