#include "window/window.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>

#include <memory>
#include <utility>
#include <vector>

#include "logging/log.hpp"

namespace window {
namespace {

constexpr std::string_view kWindowTarget = "window";
constexpr std::string_view kShellTarget = "shell";

// The UI thread's listeners and whether the hook was dealt with; they live as
// long as the thread.
struct ThreadState {
  std::vector<std::shared_ptr<const EventListener>> listeners;
  bool hook_set = false;
};

ThreadState& thread_state() {
  thread_local ThreadState state;
  return state;
}

// Installed on the window (and owned by it): hands each event to the listeners.
class EventHook final : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event != nullptr) dispatch_event(*event);
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

bool is_native(const QWindow& /*window*/) {
  // Every window of the process shares the one back end.
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

void add_event_listener(QWindow& window, EventListener listener) {
  auto& state = thread_state();
  state.listeners.push_back(std::make_shared<const EventListener>(std::move(listener)));
  if (state.hook_set) return;
  state.hook_set = true;
  if (is_native(window)) window.installEventFilter(new EventHook(&window));
}

bool dispatch_event(const QEvent& event) {
  // A copy, so that a listener that registers another cannot invalidate the walk.
  const auto listeners = thread_state().listeners;
  for (const auto& listener : listeners) (*listener)(event);
  return false;
}

void set_minimized(const QPointer<QWindow>& window, bool minimized) {
  if (window.isNull()) return;
  // On xcb a minimise asks the window manager to iconify the window and a
  // restore maps it again; on Wayland only minimising exists. Other back ends
  // keep the state in the window itself. QWindow covers all of them.
  Qt::WindowStates states = window->windowStates();
  if (minimized) {
    states |= Qt::WindowMinimized;
  } else {
    states &= ~Qt::WindowMinimized;
  }
  window->setWindowStates(states);
}

void bring_to_front(const QPointer<QWindow>& window) {
  if (window.isNull()) return;
  if (window->windowStates().testFlag(Qt::WindowMinimized)) set_minimized(window, false);
  if (!window->isVisible()) window->show();
  if (is_native(*window)) {
    window->requestActivate();
  } else {
    logging::debug(kWindowTarget,
                   "the window could not be focused: it has no native platform window");
  }
}

void start_drag(QWindow& window) {
  logging::debug(kShellTarget, "window drag requested");
  if (!is_native(window)) return;
  if (!window.startSystemMove()) {
    logging::debug(kWindowTarget,
                   "the platform did not start a window drag: the request was refused");
  }
}

std::function<void()> toggle_maximize_handler(QPointer<QWindow> window, bool fullscreen) {
  return [window = std::move(window), fullscreen] {
    if (window.isNull()) return;
    if (fullscreen) {
      logging::debug(kShellTarget, "toggle fullscreen");
      window->setWindowStates(window->windowStates() ^ Qt::WindowFullScreen);
    } else {
      logging::debug(kShellTarget, "toggle maximized");
      window->setWindowStates(window->windowStates() ^ Qt::WindowMaximized);
    }
  };
}

}  // namespace window
