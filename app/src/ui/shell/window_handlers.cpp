#include "ui/shell/window_handlers.hpp"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QPointer>

#include <utility>

#include "ui/globals/shared_state.hpp"
#include "ui/services/app_config/restart.hpp"
#include "window/window.hpp"

namespace ui::shell {
namespace {

// Receives one markup signal and calls its handler; lives as the window's child.
class CallbackRelay final : public QObject {
  Q_OBJECT
 public:
  CallbackRelay(QObject* parent, std::function<void()> handler)
      : QObject(parent), handler_(std::move(handler)) {}

 public slots:
  void fire() { handler_(); }

 private:
  std::function<void()> handler_;
};

// Sees the window's `closing` after the markup's own handler has decided.
class CloseRelay final : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 public slots:
  // `event` is the window's QQuickCloseEvent, a QObject with an "accepted" property.
  void closing(QObject* event) {
    if (!event->property("accepted").toBool()) return;
    event->setProperty("accepted", false);  // Qt would destroy the window now
    QCoreApplication::quit();
  }
};

}  // namespace

MainWindow::Platform platform_for(storage::OsFamily family) {
  const bool macos = family == storage::OsFamily::MacOs;
  return {.is_linux = family == storage::OsFamily::Linux,
          .is_macos = macos,
          .is_windows = family == storage::OsFamily::Windows,
          .shortcut_label = macos ? QStringLiteral("\u2318/") : QStringLiteral("Ctrl+/")};
}

void set_platform_members(QQuickWindow& window, storage::OsFamily family) {
  const MainWindow::Platform platform = platform_for(family);
  window.setProperty("is_macos", platform.is_macos);
  window.setProperty("is_linux", platform.is_linux);
  window.setProperty("is_windows", platform.is_windows);
  window.setProperty("shortcut_label", platform.shortcut_label);
}

bool on_window_callback(QQuickWindow& window, const char* name, std::function<void()> handler) {
  const QByteArray signature = QMetaObject::normalizedSignature(QByteArray(name) + "()");
  const int index = window.metaObject()->indexOfSignal(signature.constData());
  if (index < 0) return false;
  // One handler per callback: a new registration replaces the old one.
  const QString relay_name = QStringLiteral("callback:") + QLatin1String(name);
  delete window.findChild<CallbackRelay*>(relay_name, Qt::FindDirectChildrenOnly);
  auto* relay = new CallbackRelay(&window, std::move(handler));
  relay->setObjectName(relay_name);
  const QMetaMethod fire = relay->metaObject()->method(relay->metaObject()->indexOfSlot("fire()"));
  return static_cast<bool>(
      QObject::connect(&window, window.metaObject()->method(index), relay, fire));
}

void open_first_view(const config::Config& settings, globals::NavigationState& navigation,
                     bool settings_unread) {
  if (settings.setup_completed || settings_unread) return;
  // Made in its entering pose, the wizard comes down once from above; made at
  // rest before the window starts its first transition, it would be drawn in
  // place first and then hop up and back.
  if (navigation.transition() == QLatin1String("idle")) {
    navigation.set_transition(QStringLiteral("starting"));
  }
  navigation.set_current_view(QStringLiteral("setup"));
}

void quit_when_hidden(QQuickWindow& window) {
  QObject::connect(&window, &QWindow::visibleChanged, &window, [](bool visible) {
    if (!visible) QCoreApplication::quit();
  });
}

void quit_when_close_accepted(QQuickWindow& window) {
  auto* relay = new CloseRelay(&window);
  // Connected by index: QQuickCloseEvent is not in Qt's public headers, only
  // known to be a QObject. The markup's onClosing runs before any connection.
  const int signal = window.metaObject()->indexOfSignal("closing(QQuickCloseEvent*)");
  const int slot = relay->metaObject()->indexOfSlot("closing(QObject*)");
  QMetaObject::connect(&window, signal, relay, slot, Qt::DirectConnection);
}

void connect_window_handlers(QQuickWindow& window) {
  QPointer<QWindow> handle(&window);
  on_window_callback(window, "minimize", [handle] { window::set_minimized(handle, true); });
  on_window_callback(window, "restart_requested", [] { services::app_config::restart_launcher(); });
}

void register_window_drag(QQuickWindow& window) {
  globals::WindowChromeBridge::get().on_drag_requested([handle = QPointer<QWindow>(&window)] {
    if (handle) window::start_drag(*handle);
  });
}

}  // namespace ui::shell

#include "window_handlers.moc"
