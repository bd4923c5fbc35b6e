#pragma once
// Start-up of the world map: registers the UI clock and the map view's
// callbacks and hands the tile list to WorldMapBridge.

#include <QPointer>
#include <QQuickWindow>

#include "ui/wiring.hpp"

namespace ui::overlays::content::world_map {

void wiring(const Wiring& wiring);

// WorldMapBridge.open_map: opens the map of WorldMapBridge.request.
void open_map(const QPointer<QQuickWindow>& window);

}  // namespace ui::overlays::content::world_map
