#pragma once

#include "platform/prompt/prompts.h"

namespace platform {

// The prompts while none are installed: nothing is shown, every question is
// cancelled, so nothing is saved, chosen or overwritten on nobody's word.
class SilentPrompts : public Prompts {
 public:
  SaveAnswer AskSaveChanges(const QString& documentName) override;
  void ShowError(QWidget* owner, const QString& message) override;
  void ShowIntegerRequired(QWidget* field) override;
  bool AskFileName(const FileDialogRequest& request, QString& chosenPath) override;
  bool BrowseForFolder(QWidget* owner, const QString& title, const QString& startFolder,
                       QString& chosenFolder) override;
  bool AskFont(QWidget* owner, const QString& current, QString& chosen) override;
  int AskChoice(QWidget* owner, const QString& question, const QStringList& answers) override;
  bool AskPassword(QWidget* owner, const QString& question, QString& password) override;
  bool AskPrinter(QWidget* owner, QPrinter& printer) override;
  void ShowPrintPreview(QWidget* owner, QPrinter& printer, const std::function<void(QPrinter&)>& printPages) override;
};

}  // namespace platform
