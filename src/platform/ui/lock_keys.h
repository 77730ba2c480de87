#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace platform::ui {

enum class LockKey { Kana, Caps, Num, Scroll };

// The lock keys' states as the window system tells them, with news whenever
// one of them changes.
class LockKeys : public QObject {
  Q_OBJECT

 public:
  // The window system's; null where it tells nothing (offscreen, Wayland).
  static std::unique_ptr<LockKeys> ForWindowSystem();

  virtual bool IsOn(LockKey key) const = 0;

 signals:
  void Changed();
};

// Test seam: ForWindowSystem gives what the maker makes; nullptr restores the
// window system's.
using LockKeysMaker = std::function<std::unique_ptr<LockKeys>()>;
void SetLockKeysMakerForTesting(LockKeysMaker maker);

}  // namespace platform::ui
