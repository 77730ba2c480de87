#pragma once

#include "platform/prompt/prompts.h"

namespace platform::ui {

// The prompts as real Qt dialogs.
class QtPrompts : public Prompts {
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

  // "Text (*.txt)|*.txt||" in the form of Qt's name filters, one per pair.
  static QStringList NameFilters(const QString& filter);
};

}  // namespace platform::ui
