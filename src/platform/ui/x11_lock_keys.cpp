#include "platform/ui/x11_lock_keys.h"

#if !defined(Q_OS_WIN) && QT_CONFIG(xcb)

#include <QGuiApplication>

// After Qt's headers: Xlib defines macros (None, Bool, Status) that Qt's names would meet.
#include <X11/XKBlib.h>
#include <xcb/xcb.h>

namespace platform::ui {

namespace {

// The indicator names of the X keyboard configurations, in the order of LockKey.
constexpr const char* kIndicatorNames[] = {"Kana", "Caps Lock", "Num Lock", "Scroll Lock"};

size_t IndexOf(LockKey key) { return static_cast<size_t>(key); }

}  // namespace

std::unique_ptr<X11LockKeys> X11LockKeys::Open() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return nullptr;
  int opcode = 0;
  int eventBase = 0;
  int errorBase = 0;
  int major = XkbMajorVersion;
  int minor = XkbMinorVersion;
  if (!XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor)) return nullptr;
  return std::unique_ptr<X11LockKeys>(new X11LockKeys(display, eventBase));
}

// Only the indicator events are asked for here: the other kinds this client
// receives are Qt's own choice and stay as they are.
X11LockKeys::X11LockKeys(_XDisplay* display, int eventBase) : m_display(display), m_eventBase(eventBase) {
  for (size_t key = 0; key < m_names.size(); ++key) m_names[key] = XInternAtom(m_display, kIndicatorNames[key], False);
  XkbSelectEvents(m_display, XkbUseCoreKbd, XkbIndicatorStateNotifyMask, XkbIndicatorStateNotifyMask);
  XFlush(m_display);
  ReadIndicators();
  qGuiApp->installNativeEventFilter(this);
}

X11LockKeys::~X11LockKeys() {
  if (qGuiApp) qGuiApp->removeNativeEventFilter(this);
}

bool X11LockKeys::IsOn(LockKey key) const { return m_on[IndexOf(key)]; }

bool X11LockKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // Every event of the keyboard extension has its kind in the second byte.
  const bool indicators = event->pad0 == XkbIndicatorStateNotify || event->pad0 == XkbNewKeyboardNotify;
  if ((event->response_type & 0x7F) == m_eventBase && indicators) {
    ReadIndicators();
    emit Changed();
  }
  return false;
}

// An indicator the keyboard does not name stays off.
void X11LockKeys::ReadIndicators() {
  for (size_t key = 0; key < m_names.size(); ++key) {
    Bool on = False;
    m_on[key] = XkbGetNamedIndicator(m_display, m_names[key], nullptr, &on, nullptr, nullptr) && on;
  }
}

}  // namespace platform::ui

#endif
