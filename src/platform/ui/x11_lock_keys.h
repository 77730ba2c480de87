#pragma once

#include <QtGui/qtguiglobal.h>

#if !defined(Q_OS_WIN) && QT_CONFIG(xcb)

#include "platform/ui/lock_keys.h"

#include <QAbstractNativeEventFilter>

#include <array>
#include <memory>

struct _XDisplay;

namespace platform::ui {

// The lock keys as the X server's keyboard extension tells them: its named
// indicators, read again whenever it announces that one changed.
class X11LockKeys : public LockKeys, public QAbstractNativeEventFilter {
 public:
  // Null when the application does not run on X11 or its server has no
  // keyboard extension.
  static std::unique_ptr<X11LockKeys> Open();
  ~X11LockKeys() override;

  bool IsOn(LockKey key) const override;
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  X11LockKeys(_XDisplay* display, int eventBase);
  void ReadIndicators();

  _XDisplay* m_display;
  // The first event number of the keyboard extension: its events all carry it.
  int m_eventBase;
  // Indexed by LockKey.
  std::array<unsigned long, 4> m_names{};
  std::array<bool, 4> m_on{};
};

}  // namespace platform::ui

#endif
