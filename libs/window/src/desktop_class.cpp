// The X window's class: the toolkit names it after the application name,
// while desktops match a window to its desktop entry by the entry's id, which
// is also what the Wayland back end sends as the app id.

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <QtGui/qguiapplication_platform.h>
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>

#include <cstdint>
#include <string>
#include <utility>

#include "window/window.hpp"

namespace window {
namespace {

// Owned by the window: writes WM_CLASS on every X window the toolkit makes for
// it, after the toolkit wrote its own.
class ClassName final : public QObject {
 public:
  ClassName(QWindow& window, std::string value) : QObject(&window), window_(window) {
    value_ = std::move(value);
    window.installEventFilter(this);
    write();
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated) {
      write();
    }
    return false;
  }

 private:
  void write() {
    if (!window_.handle()) return;  // written when the X window is made
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* xcb = x11 ? x11->connection() : nullptr;
    if (xcb == nullptr) return;
    xcb_change_property(xcb, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window_.winId()),
                        XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(value_.size()), value_.data());
    xcb_flush(xcb);
  }

  QWindow& window_;
  std::string value_;
};

}  // namespace

void set_desktop_class(QWindow& window, std::string_view instance, std::string_view class_name) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  // Two strings, each ending in a zero byte (ICCCM 4.1.2.5).
  std::string value;
  value.append(instance).push_back('\0');
  value.append(class_name).push_back('\0');
  new ClassName(window, std::move(value));
}

}  // namespace window
