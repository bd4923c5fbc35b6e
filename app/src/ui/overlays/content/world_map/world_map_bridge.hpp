#pragma once
// The world map.

#include "ui/globals/global.hpp"

namespace ui::globals {

class WorldMapBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(WorldMapBridge, WorldMap)
  PELMO_PROPERTY(WorldMapBridge, QString, dimension, QString())
  PELMO_PROPERTY(WorldMapBridge, qreal, zoom, 0.0)
  PELMO_PROPERTY(WorldMapBridge, bool, has_dimensions, false)
  PELMO_PROPERTY(WorldMapBridge, bool, show_empty, false)
  PELMO_LIST(DimensionRow, dimensions)
  // The map the view asks for, read by `open_map`.
  PELMO_PROPERTY(WorldMapBridge, ::ui::models::WorldMapRequest, request,
                 ::ui::models::WorldMapRequest())
  PELMO_LIST(WorldMapTile, tiles)
  // Why the map shows nothing; "" once any tile has arrived.
  PELMO_PROPERTY(WorldMapBridge, QString, error, QString())
  // Milliseconds of ClockBridge.now_ms until which new tiles fade in; 0 after opening.
  PELMO_PROPERTY(WorldMapBridge, double, fade_until, 0.0)
  PELMO_PROPERTY(WorldMapBridge, bool, preview_hovered, false)
  // No tile to show and no error: the view shows its spinner.
  PELMO_PROPERTY(WorldMapBridge, bool, loading, true)
  PELMO_CALLBACK0(void, open_map)
  PELMO_CALLBACK4(void, render_tiles, int, int, int, int)

 public:
  explicit WorldMapBridge(UiGlobals& owner);
};

}  // namespace ui::globals
