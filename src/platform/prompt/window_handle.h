#pragma once

class QWidget;

// A window as the system's non-window classes pass it on: opaque to them, a
// QWidget to the window layer.
namespace platform {

struct WindowTag;
using WindowHandle = WindowTag*;

inline WindowHandle HandleOf(QWidget* widget) { return reinterpret_cast<WindowHandle>(widget); }
inline QWidget* WidgetOf(WindowHandle window) { return reinterpret_cast<QWidget*>(window); }

}  // namespace platform
