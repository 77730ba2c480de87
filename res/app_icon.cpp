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
  for (const char* size : {"16", "32", "48", "64", "128", "256"})
    icon.addFile(QStringLiteral(":/icons/zemta_%1.png").arg(QLatin1String(size)));
  return icon;
}

}  // namespace res
