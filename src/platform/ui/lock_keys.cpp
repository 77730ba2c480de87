#include "platform/ui/lock_keys.h"

#include "platform/ui/windows_lock_keys.h"
#include "platform/ui/x11_lock_keys.h"

#include <QtGui/qtguiglobal.h>

namespace platform::ui {

namespace {

LockKeysMaker& Maker() {
  static LockKeysMaker maker;
  return maker;
}

}  // namespace

std::unique_ptr<LockKeys> LockKeys::ForWindowSystem() {
  if (Maker()) return Maker()();
#if defined(Q_OS_WIN)
  return std::make_unique<WindowsLockKeys>();
#elif QT_CONFIG(xcb)
  return X11LockKeys::Open();
#else
  return nullptr;
#endif
}

void SetLockKeysMakerForTesting(LockKeysMaker maker) { Maker() = std::move(maker); }

}  // namespace platform::ui
