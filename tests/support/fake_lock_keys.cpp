#include "tests/support/fake_lock_keys.h"

#include <QPointer>

namespace testsupport {

namespace {

using platform::ui::LockKey;

// What a status bar holds: the test's states, as long as the test has them.
class FakeLockKeysView : public platform::ui::LockKeys {
 public:
  explicit FakeLockKeysView(FakeLockKeys& keys) : m_keys(&keys) {
    connect(&keys, &FakeLockKeys::Changed, this, &LockKeys::Changed);
  }
  bool IsOn(LockKey key) const override { return m_keys && m_keys->IsOn(key); }

 private:
  QPointer<FakeLockKeys> m_keys;
};

}  // namespace

FakeLockKeys::FakeLockKeys() {
  platform::ui::SetLockKeysMakerForTesting([this] { return std::make_unique<FakeLockKeysView>(*this); });
}

FakeLockKeys::~FakeLockKeys() { platform::ui::SetLockKeysMakerForTesting(nullptr); }

void FakeLockKeys::Set(LockKey key, bool on) {
  m_on[static_cast<size_t>(key)] = on;
  emit Changed();
}

bool FakeLockKeys::IsOn(LockKey key) const { return m_on[static_cast<size_t>(key)]; }

}  // namespace testsupport
