#pragma once
// Start-up of the world map: registers the map view's callbacks and hands
// the tile list to WorldMapBridge.

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include "ui/wiring.hpp"

namespace ui::overlays::content::world_map {

// The program's world map: installed while this lives.
class WorldMapController {
 public:
  explicit WorldMapController(const Wiring& wiring);
  ~WorldMapController();
  WorldMapController(const WorldMapController&) = delete;
  WorldMapController& operator=(const WorldMapController&) = delete;

 private:
  QObject language_watch_;  // ends the language hook with the controller
};

// WorldMapBridge.open_map: opens the map of WorldMapBridge.request.
void open_map(const QPointer<QQuickWindow>& window);

}  // namespace ui::overlays::content::world_map
