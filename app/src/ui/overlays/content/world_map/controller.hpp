#pragma once
// Start-up of the world map: registers the map view's callbacks and hands
// the tile list to WorldMapBridge.

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <memory>

#include "ui/area_wiring.hpp"
#include "ui/overlays/content/world_map/tiles.hpp"

namespace ui::overlays::content::world_map {

// The program's world map: installed while this lives; its tiles go with it.
class WorldMapController {
 public:
  explicit WorldMapController(const Wiring& wiring);
  ~WorldMapController();
  WorldMapController(const WorldMapController&) = delete;
  WorldMapController& operator=(const WorldMapController&) = delete;

  // WorldMapBridge.open_map: opens the map of WorldMapBridge.request.
  void open_map();
  // WorldMapBridge.render_tiles.
  void render_tiles(int a, int b, int c, int d);

  // The tiles' state, for tests that look into it or put a fake source in.
  const std::shared_ptr<tiles::WorldMapState>& state() const { return state_; }

 private:
  QPointer<QQuickWindow> window_;
  std::shared_ptr<tiles::WorldMapState> state_ = std::make_shared<tiles::WorldMapState>();
  QObject language_watch_;  // ends the language hook with the controller
};

}  // namespace ui::overlays::content::world_map
