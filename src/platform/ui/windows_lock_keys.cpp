/*
 * Reads the lock keys' toggles from Windows and filters the whole application's events to announce
 * when they may have changed. It compiles to nothing on other platforms.
 */
#include "platform/ui/windows_lock_keys.h"

#ifdef Q_OS_WIN

#include <QCoreApplication>
#include <QEvent>

#include <windows.h>

namespace platform::ui {

namespace {

int VirtualKey(LockKey key) {
  switch (key) {
    case LockKey::Kana: return VK_KANA;
    case LockKey::Caps: return VK_CAPITAL;
    case LockKey::Num: return VK_NUMLOCK;
    case LockKey::Scroll: return VK_SCROLL;
  }
  return 0;
}

}  // namespace

// The application object must exist before this one is made.
WindowsLockKeys::WindowsLockKeys() { QCoreApplication::instance()->installEventFilter(this); }

// The low bit of the key's state is its toggle.
bool WindowsLockKeys::IsOn(LockKey key) const { return (GetKeyState(VirtualKey(key)) & 1) != 0; }

bool WindowsLockKeys::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ApplicationActivate:
      // Sent for any key, so a listener has to ask IsOn for the state.
      emit Changed();
      break;
    default:
      break;
  }
  return LockKeys::eventFilter(watched, event);
}

}  // namespace platform::ui

#endif
