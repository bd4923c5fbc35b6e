#pragma once
// Window-level operations for the frameless main window: what a window
// manager's decorations would do (move, minimise, maximise), bringing the window
// forward for a launch handed over by a later copy, and passing the window's
// events to several listeners.
//
// The real work needs the native windowing back end (X11 through xcb, or
// Wayland); on any other back end (offscreen, minimal) each operation falls back
// to the generic window state or does nothing. Everything here runs on the UI
// thread; other threads post a job to the event loop.

#include <QPointer>
#include <QWindow>

#include <functional>
#include <string_view>

class QEvent;

namespace window {

// Receives every event of the window before the toolkit does; it cannot
// consume one. Listeners must not register listeners.
using EventListener = std::function<void(const QEvent&)>;

// Whether `window` runs on a back end that has a platform window (xcb, Wayland).
bool is_native(const QWindow& window);

// Appends `listener` (listeners are called in registration order and never
// removed). The first registration of the UI thread installs the hook on
// `window` when it runs on the native back end; on any other back end nothing is
// installed, and no later registration tries again, so listeners are never called.
void add_event_listener(QWindow& window, EventListener listener);

// The hook: calls every listener with `event`. Always false: the event goes on
// to the toolkit.
bool dispatch_event(const QEvent& event);

// Minimises (true) or restores (false) the window. A window that is gone is
// left alone.
void set_minimized(const QPointer<QWindow>& window, bool minimized);

// Restores, shows and focuses the window; does nothing when it is gone.
void bring_to_front(const QPointer<QWindow>& window);

// Starts an interactive move of the window with the pointer button held down.
void start_drag(QWindow& window);

// The handler of the title bar's maximise button: switches full-screen when
// `fullscreen` (macOS), else the maximised state.
std::function<void()> toggle_maximize_handler(QPointer<QWindow> window, bool fullscreen);

// Calls `changed(true)` when the window system reports `window` as fully
// covered by other windows and `changed(false)` when part of it can be seen
// again. Only xcb tells this (the X server's visibility events; under a
// compositing manager a window never counts as covered); on other back ends
// `changed` is never called. Runs on the UI thread, for as long as the window
// lives.
void watch_covered(QWindow& window, std::function<void(bool covered)> changed);

// On xcb, names the window's X class `class_name` (and its instance
// `instance`) on every X window made for it, so that a desktop matches it to
// the desktop entry of that id; elsewhere (Wayland takes the desktop file name
// as the app id) it does nothing.
void set_desktop_class(QWindow& window, std::string_view instance, std::string_view class_name);

}  // namespace window
