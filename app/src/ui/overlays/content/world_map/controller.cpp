// The world map's handlers: the tile list and the two callbacks of the map view.

#include "ui/overlays/content/world_map/controller.hpp"
#include "content/worldmap.hpp"
#include "ui/overlays/content/world_map/world_map_bridge.hpp"
#include "ui/text/catalogue.hpp"

namespace ui::overlays::content::world_map {

WorldMapController::WorldMapController(const Wiring& wiring) : window_(wiring.window) {
  auto& bridge = globals::WorldMapBridge::get();
  bridge.on_open_map([this] { open_map(); });
  bridge.on_render_tiles([this](int a, int b, int c, int d) { render_tiles(a, b, c, d); });
  // The saves of the launcher's instances, one source for every map opened.
  auto saves = std::make_shared<::content::worldmap::SaveSource>(wiring.app.paths.instances_dir);
  state_->saves_factory = [saves] { return saves; };
  state_->model = &bridge.tiles();
  // The failure text is ours: it follows a switch of language.
  ::ui::text::on_language_change(&language_watch_, [this] { tiles::show_failure(*state_); });
}

WorldMapController::~WorldMapController() {
  // Tiles still being drawn land nowhere (they hold the state weakly); no
  // more renders are asked for.
  if (state_->debounce) state_->debounce->stop();
}

void WorldMapController::open_map() {
  if (window_.isNull()) return;
  tiles::open_map(*state_, window_, globals::WorldMapBridge::get().request());
}

void WorldMapController::render_tiles(int a, int b, int c, int d) {
  tiles::render_tiles(state_, window_, a, b, c, d);
}

}  // namespace ui::overlays::content::world_map
