#pragma once

#include "platform/text/cstring.h"

#include <QUrl>

#include <functional>

namespace platform::ui {

// Opens the file (made absolute against the current folder) in the program that
// the desktop associates with its type; false when the desktop could not hand it over.
bool OpenWithAssociatedProgram(const CString& path);

// Test seam: the opener receives the file's URL in place of the desktop;
// nullptr restores the desktop.
using DesktopOpener = std::function<bool(const QUrl& url)>;
void SetDesktopOpenerForTesting(DesktopOpener opener);

}  // namespace platform::ui
