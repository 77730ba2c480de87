#include "res/app_icon.h"

// Q_INIT_RESOURCE must stand outside any namespace.
static void RegisterZemtaResources() { Q_INIT_RESOURCE(zemta); }

namespace res {

void RegisterResources() {
  static const bool registered = (RegisterZemtaResources(), true);
  (void)registered;
}

QIcon ApplicationIcon() {
  RegisterResources();
  QIcon icon;
  // A window asks for at most twice 64 pixels; the 256-pixel image is the
  // desktop's (installed into the icon theme), and decoding it would slow every start.
  for (const char* size : {"16", "32", "48", "64", "128"})
    icon.addFile(QStringLiteral(":/icons/zemta_%1.png").arg(QLatin1String(size)));
  return icon;
}

}  // namespace res
