// The world map's handlers: the tile list and the two callbacks of the map view.

#include "ui/overlays/content/world_map/wiring.hpp"
#include "content/worldmap.hpp"
#include "ui/globals/content_bridges.hpp"
#include "ui/overlays/content/world_map/tiles.hpp"
#include "ui/text/catalogue.hpp"

namespace ui::overlays::content::world_map {

void open_map(const QPointer<QQuickWindow>& window) {
  if (window.isNull()) return;
  tiles::open_map(window, globals::WorldMapBridge::get().request());
}

WorldMapController::WorldMapController(const Wiring& wiring) {
  auto& bridge = globals::WorldMapBridge::get();
  const QPointer<QQuickWindow> window = wiring.window;
  bridge.on_open_map([window] { open_map(window); });
  bridge.on_render_tiles(
      [window](int a, int b, int c, int d) { tiles::render_tiles(window, a, b, c, d); });
  // A fresh state for this window (tests wire several in turn on one thread).
  tiles::WorldMapState& state = tiles::thread_state();
  tiles::SourceFactory fake = std::move(state.source_factory);
  // The saves of the launcher's instances, one source for every map opened.
  auto saves = std::make_shared<::content::worldmap::SaveSource>(wiring.paths.instances_dir);
  state = tiles::WorldMapState{};
  state.source_factory = std::move(fake);
  state.saves_factory = [saves] { return saves; };
  state.model = &bridge.tiles();
  // The failure text is ours: it follows a switch of language.
  ::ui::text::on_language_change(&language_watch_, [] { tiles::show_failure(); });
}

WorldMapController::~WorldMapController() {
  // Tiles still being drawn land nowhere.
  tiles::thread_state().model = nullptr;
}

}  // namespace ui::overlays::content::world_map
