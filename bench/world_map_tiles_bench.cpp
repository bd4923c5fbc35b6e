// The world map's tile list over a generated region: coming back to a view
// whose 64 tiles are all drawn already (render_tiles up to the updated list
// model) against drawing one 64 x 64 tile from a cold world (reading its 16
// chunks). The revisit should cost a small fraction of one cold tile.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>

#include "best_of.hpp"
#include "content/worldmap.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/world_map/controller.hpp"
#include "ui/overlays/content/world_map/tiles.hpp"
#include "ui/overlays/content/world_map/world_map_bridge.hpp"
#include "ui/shell/clock.hpp"
#include "worldmap/builtin_colors.hpp"
#include "worldmap_terrain.hpp"

namespace tiles = ui::overlays::content::world_map::tiles;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  pelmo_testing::TempHome home;
  const auto root = home.root() / "instances";
  const auto save = root / "inst" / "saves" / "bench";
  worldmap_bench::write_region(save / "region");
  pelmo_testing::WorldWriter(save).level_dat(4189);

  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});
  QQuickWindow window;
  auto source = std::make_shared<content::worldmap::SaveSource>(root);
  ui::shell::register_clock();
  const ui::overlays::content::world_map::WorldMapController controller({&window, {}});
  controller.state()->source_factory = [source] { return source; };
  auto& bridge = ui::globals::WorldMapBridge::get();
  ui::models::WorldMapRequest request;
  request.instance_id = "inst";
  request.world = "bench";
  bridge.set_request(request);
  bridge.open_map();

  // Draw the whole region: tiles 0..7 in both directions.
  bridge.render_tiles(0, 7, 0, 7);
  QElapsedTimer waited;
  waited.start();
  const auto& state = *controller.state();
  while (bridge.tiles().count() < 64 || !state.in_flight.empty() || !state.pending.empty()) {
    if (waited.elapsed() > 60000) return 1;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }

  // Away (nothing drawn there) and back; only the way back is timed.
  double revisit = 1e9;
  for (int round = 0; round < 50; ++round) {
    bridge.render_tiles(100, 107, 100, 107);
    const double t = best_of(1, 1, [&] { bridge.render_tiles(0, 7, 0, 7); });
    if (bridge.tiles().count() != 64) return 1;
    revisit = std::min(revisit, t);
  }

  const auto& newest = worldmap::builtin::color_documents().back();
  auto colors = worldmap::colors::ColorTable::from_json(newest.text, newest.numeric_biome_ids);
  if (!colors) return 1;
  const double cold = best_of(5, 1, [&] {
    worldmap::cache::WorldCache world(*colors, {}, save / "region", 2048);
    (void)worldmap::render::render_window(world, {96, 96, 64, 64}, {true, true, true});
  });
  std::printf(
      "world map tiles: revisit of 64 drawn tiles %.3f ms, one cold 64 x 64 tile %.3f ms "
      "(ratio %.3f)\n",
      revisit * 1000, cold * 1000, revisit / cold);
  return 0;
}
