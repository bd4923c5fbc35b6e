#pragma once
// Connecting every controller to the UI globals at start-up, after the window
// and the settings exist and before the window is shown.

#include <QPointer>
#include <QQuickWindow>

#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"
#include "storage/paths.hpp"
#include "ui/shared_config.hpp"

namespace ui {

struct Wiring {
  QPointer<QQuickWindow> window;  // handlers and jobs hold it weakly
  SharedConfig config;
  storage::LauncherPaths paths;  // the launcher's directory layout
  shared::Endpoints endpoints;
  shared::HttpClientHandle http;
};

// Registers the handlers of every controller, in a fixed order (see wiring.cpp).
void wire_controllers(const Wiring& wiring);

}  // namespace ui
