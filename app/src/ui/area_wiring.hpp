#pragma once
// What every area's controller is built with: the window and the
// application context. The areas see this and not the object that owns them.

#include <QPointer>
#include <QQuickWindow>

#include "context/app_context.hpp"
#include "ui/globals/area.hpp"

namespace ui {

using globals::Area;

struct Wiring {
  QPointer<QQuickWindow> window;  // handlers and jobs hold it weakly
  // The directory layout, the service addresses, the HTTP client, the
  // settings and the runtime the use cases run on. A test fills in only what
  // the areas it builds read; without a runtime there is no launch area.
  const context::AppContext& app;
};

}  // namespace ui
