// The world map's handlers: the UI clock, the tile list and the two callbacks
// of the map view.

#include <chrono>
#include <optional>

#include "content/worldmap.hpp"
#include "ui/globals/content_bridges.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/overlays/content/world_map/tiles.hpp"
#include "ui/overlays/content/world_map/wiring.hpp"
#include "ui/text/catalogue.hpp"

namespace ui::overlays::content::world_map {

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds since the clock was first read. Doubles: a float loses whole
// frames of fade after a few days.
double now_ms() {
  static const Clock::time_point start = Clock::now();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The last input the view reported; nothing reports any yet, so the answer is false.
struct LastInput {
  std::optional<Clock::time_point> at;
  bool flag = false;
};

bool recent_input() {
  thread_local LastInput last;
  if (!last.at) return false;
  const auto age = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - *last.at);
  return age.count() <= 250 && last.flag;
}

}  // namespace

void open_map(const QPointer<QQuickWindow>& window) {
  if (window.isNull()) return;
  tiles::open_map(window, globals::WorldMapBridge::get().request());
}

void wiring(const Wiring& wiring) {
  auto& clock = globals::ClockBridge::get();
  clock.on_now_ms(now_ms);
  clock.on_recent_input(recent_input);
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
  static QPointer<QObject> watched;
  if (watched != &bridge) {
    watched = &bridge;
    ::ui::text::on_language_change(&bridge, [] { tiles::show_failure(); });
  }
}

}  // namespace ui::overlays::content::world_map
