#pragma once

class QWidget;

namespace platform {
class FileError;
}

namespace platform::ui {

// Shows the platform's file error message (the file and the reason), as the
// command loop does for a handler that raised it.
void ReportFileError(const FileError& error, QWidget* owner = nullptr);

}  // namespace platform::ui
