#include "platform/ui/desktop_open.h"

#include "platform/io/native_path.h"

#include <QDesktopServices>

namespace platform::ui {

namespace {

DesktopOpener& Opener() {
  static DesktopOpener opener;
  return opener;
}

}  // namespace

bool OpenWithAssociatedProgram(const CString& path) {
  const QUrl url = QUrl::fromLocalFile(ToNativePath(path));
  return Opener() ? Opener()(url) : QDesktopServices::openUrl(url);
}

void SetDesktopOpenerForTesting(DesktopOpener opener) { Opener() = std::move(opener); }

}  // namespace platform::ui
