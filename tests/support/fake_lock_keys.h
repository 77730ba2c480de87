#pragma once

#include "platform/ui/lock_keys.h"

#include <QObject>

#include <array>

namespace testsupport {

// Lock keys that a test sets, given to every status bar made while this lives
// in place of the window system's; all off at first.
class FakeLockKeys : public QObject {
  Q_OBJECT

 public:
  FakeLockKeys();
  ~FakeLockKeys() override;
  FakeLockKeys(const FakeLockKeys&) = delete;
  FakeLockKeys& operator=(const FakeLockKeys&) = delete;

  // Sets the key's state and announces it, as the window system does.
  void Set(platform::ui::LockKey key, bool on);
  bool IsOn(platform::ui::LockKey key) const;

 signals:
  void Changed();

 private:
  std::array<bool, 4> m_on{};
};

}  // namespace testsupport
