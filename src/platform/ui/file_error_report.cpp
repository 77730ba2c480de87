#include "platform/ui/file_error_report.h"

#include "platform/io/file_io.h"
#include "platform/io/native_path.h"
#include "platform/prompt/prompts.h"

namespace platform::ui {

void ReportFileError(const FileError& error, QWidget* owner) {
  CurrentPrompts().ShowError(owner, QStringLiteral("%1\n%2").arg(ToNativePath(error.Path()), QString::fromUtf8(error.what())));
}

}  // namespace platform::ui
