#include "platform/prompt/silent_prompts.h"

namespace platform {

SaveAnswer SilentPrompts::AskSaveChanges(const QString&) { return SaveAnswer::Cancel; }

void SilentPrompts::ShowError(QWidget*, const QString&) {}

void SilentPrompts::ShowIntegerRequired(QWidget*) {}

bool SilentPrompts::AskFileName(const FileDialogRequest&, QString&) { return false; }

bool SilentPrompts::BrowseForFolder(QWidget*, const QString&, const QString&, QString&) { return false; }

bool SilentPrompts::AskFont(QWidget*, const QString&, QString&) { return false; }

int SilentPrompts::AskChoice(QWidget*, const QString&, const QStringList& answers) {
  return static_cast<int>(answers.size()) - 1;
}

bool SilentPrompts::AskPassword(QWidget*, const QString&, QString&) { return false; }

bool SilentPrompts::AskPrinter(QWidget*, QPrinter&) { return false; }

void SilentPrompts::ShowPrintPreview(QWidget*, QPrinter&, const std::function<void(QPrinter&)>&) {}

}  // namespace platform
