#include "platform/ui/display_check.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace platform::ui {

#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)

// The desktop is always there.
bool DisplayIsAvailable() { return true; }

#else

namespace {

bool IsSet(const char* name) { return !qEnvironmentVariableIsEmpty(name); }

// A platform plug-in by name, its options (after ":") left aside.
bool CanDraw(const QString& platform) {
  const QString name = platform.section(QLatin1Char(':'), 0, 0).trimmed();
  // These draw into memory, a frame buffer or a remote viewer: no display server needed.
  static const QStringList kNoServerNeeded = {QStringLiteral("offscreen"), QStringLiteral("minimal"),
                                              QStringLiteral("minimalegl"), QStringLiteral("vnc"),
                                              QStringLiteral("linuxfb"), QStringLiteral("eglfs"),
                                              QStringLiteral("vkkhrdisplay")};
  if (kNoServerNeeded.contains(name)) return true;
  if (name == QStringLiteral("xcb")) return IsSet("DISPLAY");
  if (name.startsWith(QStringLiteral("wayland"))) return IsSet("WAYLAND_DISPLAY");
  return false;
}

}  // namespace

bool DisplayIsAvailable() {
  const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (chosen.trimmed().isEmpty()) return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
  // Qt tries a list of platforms ("wayland;xcb") in its order.
  for (const QString& platform : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    if (CanDraw(platform)) return true;
  return false;
}

#endif

}  // namespace platform::ui
