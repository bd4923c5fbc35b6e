// Whether the main window is fully covered, from the X server's visibility
// events. Qt's xcb back end neither asks for them nor reports them, so the
// window's event mask gets the visibility bit here and a native event filter
// reads the events.

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

#include "logging/log.hpp"
#include "window/window.hpp"

namespace window {
namespace {

constexpr std::string_view kTarget = "window";

xcb_connection_t* connection() {
  const auto* x11 =
      qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// Adds the visibility bit to the events the window already receives.
void ask_for_visibility(xcb_connection_t* xcb, xcb_window_t id) {
  auto cookie = xcb_get_window_attributes(xcb, id);
  std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
      xcb_get_window_attributes_reply(xcb, cookie, nullptr), &std::free);
  if (!attributes) {
    logging::debug(kTarget, "the window's attributes could not be read: covering goes unseen");
    return;
  }
  const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
  xcb_change_window_attributes(xcb, id, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(xcb);
}

// Owned by the window: reads the visibility events of its X window, and asks
// for them again whenever the toolkit makes a new X window for it.
class CoveredWatch final : public QObject, public QAbstractNativeEventFilter {
 public:
  CoveredWatch(QWindow& window, std::function<void(bool)> changed)
      : QObject(&window), window_(window), changed_(std::move(changed)) {
    window.installEventFilter(this);
    qGuiApp->installNativeEventFilter(this);
    select();
  }
  ~CoveredWatch() override {
    if (qGuiApp) qGuiApp->removeNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t" || message == nullptr) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY) return false;
    const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
    if (visibility->window != id_) return false;
    const bool covered = visibility->state == XCB_VISIBILITY_FULLY_OBSCURED;
    if (covered != covered_) {
      covered_ = covered;
      changed_(covered);
    }
    return false;
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated) {
      select();
    }
    return false;
  }

 private:
  void select() {
    if (!window_.handle()) return;  // asked again when the X window is made
    auto* xcb = connection();
    if (xcb == nullptr) return;
    id_ = static_cast<xcb_window_t>(window_.winId());
    ask_for_visibility(xcb, id_);
  }

  QWindow& window_;
  std::function<void(bool)> changed_;
  xcb_window_t id_ = 0;
  bool covered_ = false;
};

}  // namespace

void watch_covered(QWindow& window, std::function<void(bool covered)> changed) {
  if (QGuiApplication::platformName() != QLatin1String("xcb") || connection() == nullptr) return;
  new CoveredWatch(window, std::move(changed));
}

}  // namespace window
