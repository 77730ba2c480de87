#pragma once

class QWidget;

namespace platform {
class FileError;
}

namespace platform::ui {

// Shows the file error to the user in the installed words (the file and why);
// the command router does so for a handler that raised it.
void ReportFileError(const FileError& error, QWidget* owner = nullptr);

}  // namespace platform::ui
