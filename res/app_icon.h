#pragma once

#include <QIcon>

namespace res {

// The image the About dialog's icon control shows (the 32-pixel form of the application icon).
inline constexpr const char* kAppIconResource = ":/icons/zemta_32.png";

// Makes the resources of res/zemta.qrc available; the library holding them is
// static, so they are registered on first use, not at start.
void RegisterResources();

// The application icon in all its sizes.
QIcon ApplicationIcon();

}  // namespace res
