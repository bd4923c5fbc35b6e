#pragma once
// The main window's own members and handlers that the program entry sets up:
// the platform flags and the command field's hint, the title bar's minimise,
// maximise and restart requests, and dragging. What a close request does is the
// window's own rule (its onClosing, through DialogFlags.window_close_requested).

#include <QQuickWindow>

#include <functional>

#include "config/config.hpp"
#include "storage/system_info.hpp"
#include "ui/main_window.hpp"

namespace ui::globals {
class NavigationState;
}  // namespace ui::globals

namespace ui::shell {

// is_macos, is_linux and is_windows (exactly one true) and the command
// field's keyboard hint ("⌘/" on macOS, else "Ctrl+/").
MainWindow::Platform platform_for(storage::OsFamily family);
// Sets those members of the window's markup.
void set_platform_members(QQuickWindow& window, storage::OsFamily family);

// Registers `handler` for one of the window's argument-less callbacks (a
// signal of its markup, e.g. "minimize"); false when the markup has none.
bool on_window_callback(QQuickWindow& window, const char* name, std::function<void()> handler);

// Qt quits when the last window closes, not when it is hidden; the title bar's
// close button hides the window, which must end the run as well.
void quit_when_hidden(QQuickWindow& window);

// A close request the window's own rule accepts ends the event loop at once and
// leaves the window on screen until the process ends: destroying it first
// would wait for the render thread to finish the frame it is drawing, a good
// part of a second with a software renderer on a busy machine.
void quit_when_close_accepted(QQuickWindow& window);

// The first run opens the setup wizard, entering with the window's first
// transition; otherwise the default view stays. Settings that could not be
// read (`settings_unread`, a file behind a link to a drive not plugged in) are
// no first run: the wizard would set up anew a machine whose settings are only
// out of reach.
void open_first_view(const config::Config& settings, globals::NavigationState& navigation,
                     bool settings_unread = false);

// minimize and restart_requested.
void connect_window_handlers(QQuickWindow& window);

// The title bar's drag areas; the shell's handler of WindowChromeBridge, which
// the composition registers with the shell's others.
void register_window_drag(QQuickWindow& window);

}  // namespace ui::shell
