/*
 * Passes a file's URL to the replacement opener when one is set and to the desktop otherwise; the
 * replacement lives in a single function-local static that the whole program shares.
 */
#include "platform/ui/desktop_open.h"

#include "platform/io/native_path.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace platform::ui {

namespace {

DesktopOpener& Opener() {
  static DesktopOpener opener;
  return opener;
}

}  // namespace

bool OpenWithAssociatedProgram(const CString& path) {
  const QUrl url = QUrl::fromLocalFile(QFileInfo(ToNativePath(path)).absoluteFilePath());
  return Opener() ? Opener()(url) : QDesktopServices::openUrl(url);
}

void SetDesktopOpenerForTesting(DesktopOpener opener) { Opener() = std::move(opener); }

}  // namespace platform::ui
