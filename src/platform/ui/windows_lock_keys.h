#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN

#include "platform/ui/lock_keys.h"

namespace platform::ui {

// The lock keys as Windows keeps them for this program's thread: read at every
// ask, announced after every key and whenever the program becomes active again
// (they may have changed in another program meanwhile).
class WindowsLockKeys : public LockKeys {
 public:
  WindowsLockKeys();

  bool IsOn(LockKey key) const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform::ui

#endif
