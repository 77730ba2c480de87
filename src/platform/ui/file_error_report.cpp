/*
 * Words a file error with the installed texts and shows it through the current prompts.
 */
#include "platform/ui/file_error_report.h"

#include "platform/prompt/prompts.h"
#include "platform/ui/ui_texts.h"

namespace platform::ui {

void ReportFileError(const FileError& error, QWidget* owner) {
  CurrentPrompts().ShowError(owner, CurrentUiTexts().fileError(error));
}

}  // namespace platform::ui
