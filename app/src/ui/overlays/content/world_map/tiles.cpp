/*
 * Moves tiles from wanted to drawn to shown. open_map selects the world and resets the state,
 * render_tiles records the view, queues its missing tiles and restarts the debounce, and
 * request_tiles moves queued tiles to in_flight and starts their renders. A finished render is
 * posted back to on_tile_rendered, which stores the image and calls request_tiles again, so the
 * queue drains without further view changes. Pool threads work on copies and reach the shared
 * state solely through posted jobs. map_generation tells results of the current map from those of
 * a replaced one.
 */
#include "ui/overlays/content/world_map/tiles.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>

#include "logging/log.hpp"
#include "support/ui/post.hpp"
#include "ui/common/error_text.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/overlays/content/world_map/world_map_bridge.hpp"

namespace ui::overlays::content::world_map::tiles {

namespace cw = ::content::worldmap;

namespace {

constexpr auto kDebounce = std::chrono::milliseconds(50);
// How far past the present a newly drawn tile pushes the bridge's fade_until.
constexpr double kFadeMs = 100;

std::int32_t saturate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

bool listed(const std::vector<Tile>& tiles, Tile tile) {
  return std::ranges::find(tiles, tile) != tiles.end();
}

// The larger of two clock values; a NaN gives way to the other.
double later(double a, double b) {
  if (std::isnan(a)) return b;
  if (std::isnan(b)) return a;
  return std::max(a, b);
}

// Copies the pixels, so the result does not depend on the renderer's buffer. The size check keeps
// memcpy from reading past a short buffer, and going through scanLine avoids assuming how QImage
// lays out its rows.
QImage tile_image(const ::worldmap::render::MapImage& image) {
  QImage out(static_cast<int>(image.width), static_cast<int>(image.height),
             QImage::Format_RGBA8888);
  if (out.isNull() || image.rgba.size() < std::size_t{image.width} * image.height * 4) return out;
  for (std::uint32_t row = 0; row < image.height; ++row) {
    std::memcpy(out.scanLine(static_cast<int>(row)),
                image.rgba.data() + std::size_t{row} * image.width * 4,
                std::size_t{image.width} * 4);
  }
  return out;
}

// The result lands in `state` while it lives: a map ended mid-render takes nothing.
void render_job(std::weak_ptr<WorldMapState> state, QPointer<QQuickWindow> window,
                std::shared_ptr<cw::WorldSource> source, cw::TileRequest request, Tile tile,
                std::uint64_t generation) {
  // The slow part, run on the pool thread that called render_job. The state is locked only inside
  // the posted job, so it is not kept alive by a render in progress.
  cw::TileResult result = source->render_tile(request);
  auto job = [state = std::move(state), window, tile, generation,
              result = std::move(result)]() mutable {
    if (auto alive = state.lock())
      on_tile_rendered(alive, window, tile, generation, std::move(result));
  };
  if (!support::ui::post(QPointer<QObject>(window.data()), std::move(job))) {
    logging::debug("content", "world map: the window went away mid-render");
  }
}

// After a quiet 50 ms, asks the UI thread to start renders.
support::runtime::TaskHandle start_debounce(std::weak_ptr<WorldMapState> state,
                                            const QPointer<QQuickWindow>& window) {
  return support::runtime::spawn([state = std::move(state), window](std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    // The predicate is always false, so a spurious wake-up cannot cut the wait short: it ends by
    // timeout or by a stop request, and the next line tells the two apart. The mutex guards no
    // data; the wait needs a lock.
    wake.wait_for(lock, stop, kDebounce, [] { return false; });
    if (stop.stop_requested()) return;
    support::ui::post(QPointer<QObject>(window.data()), [state, window] {
      if (auto alive = state.lock()) request_tiles(alive, window);
    });
  });
}

// Ends a wait that is still running. A request_tiles call already posted is not taken back, but it
// reads the state as it is when it runs and does nothing while no view is set.
void abort_debounce(WorldMapState& state) {
  if (state.debounce) state.debounce->stop();
  state.debounce.reset();
}

}  // namespace

TileRect make_rect(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  return {std::min(a, b), std::max(a, b), std::min(c, d), std::max(c, d)};
}

bool rect_contains(const TileRect& rect, Tile tile) {
  return rect.x0 <= tile.x && tile.x <= rect.x1 && rect.z0 <= tile.z && tile.z <= rect.z1;
}

// The counters are 64-bit, so stepping past a bound of 2147483647 does not overflow and the end
// test still works. Columns 0..1 and rows 5..6 give (0,5), (1,5), (0,6), (1,6), then nullopt.
std::optional<Tile> RectWalk::next() {
  if (z_ > rect_.z1 || rect_.x0 > rect_.x1) return std::nullopt;
  const Tile tile{static_cast<std::int32_t>(x_), static_cast<std::int32_t>(z_)};
  if (++x_ > rect_.x1) {
    x_ = rect_.x0;
    ++z_;
  }
  return tile;
}

std::vector<Tile> newly_visible(const TileRect& rect, const std::map<Tile, QImage>& images,
                                const std::vector<Tile>& visible, const std::set<Tile>& snapshot) {
  // The drawn tiles are far fewer than a rectangle may hold; the result is sorted
  // anyway, so looking through them gives what walking the rectangle would.
  std::vector<Tile> found;
  found.reserve(4);
  for (const auto& [tile, image] : images) {
    if (rect_contains(rect, tile) && !listed(visible, tile) && !snapshot.contains(tile)) {
      found.push_back(tile);
    }
  }
  std::ranges::sort(found, [](Tile a, Tile b) { return std::tie(a.x, a.z) < std::tie(b.x, b.z); });
  return found;
}

std::vector<EvictionCandidate> eviction_candidates(const std::map<Tile, QImage>& images,
                                                   const std::vector<Tile>& visible,
                                                   const std::map<Tile, std::uint32_t>& stamps) {
  std::vector<EvictionCandidate> candidates;
  for (const auto& [tile, image] : images) {
    // Leaving shown tiles out here is what protects them from eviction.
    if (listed(visible, tile)) continue;
    const auto stamp = stamps.find(tile);
    // An unstamped tile goes first: stamps of 3, none and 1 are evicted in the order none, 1, 3.
    candidates.push_back({stamp == stamps.end() ? 0u : stamp->second, tile});
  }
  std::ranges::sort(candidates, [](const EvictionCandidate& a, const EvictionCandidate& b) {
    return std::tie(a.stamp, a.tile.x, a.tile.z) < std::tie(b.stamp, b.tile.x, b.tile.z);
  });
  return candidates;
}

std::int32_t tile_center(std::int32_t tile, std::int32_t tile_size) {
  // Multiplied in 64 bits so that the product is exact before it is held to 32. With size 64, tile
  // 3 gives 192 + 32 = 224 and tile -1 gives -64 + 32 = -32.
  return saturate(std::int64_t{tile} * tile_size + tile_size / 2);
}

// The range tests come before the cast, which is undefined for a double that does not fit.
// Truncation makes near distances equal: 2.25 and 2.9 both become 2, and request_tiles then goes
// by queue order.
std::int64_t distance_key(double dx, double dz) {
  const double d = dx * dx + dz * dz;
  if (std::isnan(d)) return 0;
  // 2^63 is the first double past the range.
  if (d >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  if (d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(d);
}

void open_map(WorldMapState& state, const QPointer<QQuickWindow>& window,
              const models::WorldMapRequest& request) {
  if (window.isNull()) return;
  cw::WorldKey key{
      request.instance_id.toStdString(), request.world.toStdString(),
      request.dimension.isEmpty() ? std::string(cw::kOverworld) : request.dimension.toStdString()};
  // A requested size of zero or less becomes 1, so the tile arithmetic and the unsigned size sent
  // to the renderer stay positive.
  const std::int32_t tile_size = std::max(request.tile_size, 1);
  const Options options{request.water_and_shading, request.relief, request.altitude};
  // Tile size and options count as part of the map's identity, since images drawn with other
  // settings cannot be reused.
  if (state.map && *state.map == key && state.tile_size == tile_size && state.options == options) {
    // The same map keeps its tiles; failed ones get another chance, and the
    // next view is taken as new so that they are asked for again.
    state.failed.clear();
    state.rect.reset();
  } else {
    abort_debounce(state);
    state.source = state.source_factory ? state.source_factory() : state.saves_factory();
    state.map = std::move(key);
    state.tile_size = tile_size;
    state.options = options;
    state.images.clear();
    state.last_wanted.clear();
    state.first_shown.clear();
    state.visible.clear();
    state.pending.clear();
    // Renders of the old map may still be running. They stop counting towards kMaxInFlight here,
    // and the new map_generation below makes on_tile_rendered drop their results.
    state.in_flight.clear();
    state.failed.clear();
    state.rect.reset();
    ++state.map_generation;
  }
  auto& bridge = globals::WorldMapBridge::get();
  bridge.set_dimension(QString::fromStdString(*state.map->dimension));
  state.failure.reset();
  show_failure(state);
  bridge.set_fade_until(0.0);
  sync_model(state);
}

void render_tiles(const std::shared_ptr<WorldMapState>& shared,
                  const QPointer<QQuickWindow>& window, std::int32_t a, std::int32_t b,
                  std::int32_t c, std::int32_t d) {
  if (window.isNull()) return;
  WorldMapState& state = *shared;
  const TileRect rect = make_rect(a, b, c, d);
  // Repeating the same rectangle changes nothing, and in particular does not restart the debounce.
  if (!state.map || (state.rect && *state.rect == rect)) return;
  state.rect = rect;
  const std::uint32_t generation = ++state.view_generation;

  // Drawn tiles in the view get the newest stamp, so after they scroll out they are evicted later
  // than tiles last wanted in older views.
  for (const auto& [tile, image] : state.images) {
    if (rect_contains(rect, tile)) state.last_wanted[tile] = generation;
  }

  const std::set<Tile> snapshot(state.visible.begin(), state.visible.end());
  // Tiles that stay in view keep their relative order in the list; newly visible ones go to the
  // end.
  std::erase_if(state.visible, [&](Tile tile) { return !rect_contains(rect, tile); });
  for (Tile tile : newly_visible(rect, state.images, state.visible, snapshot)) {
    state.visible.push_back(tile);
  }

  const auto near = [&](Tile tile) {
    // Columns 0..3 keep queued tiles from -8 to 11. The sums are 64-bit because a bound near the
    // 32-bit limit would overflow with the margin added.
    return std::int64_t{rect.x0} - kPendingMargin <= tile.x &&
           tile.x <= std::int64_t{rect.x1} + kPendingMargin &&
           std::int64_t{rect.z0} - kPendingMargin <= tile.z &&
           tile.z <= std::int64_t{rect.z1} + kPendingMargin;
  };
  std::erase_if(state.pending, [&](const PendingEntry& entry) { return !near(entry.tile); });

  // A set, so that the walk below need not search the whole queue for each tile of the view.
  std::set<Tile> queued_tiles;
  for (const auto& entry : state.pending) queued_tiles.insert(entry.tile);
  RectWalk walk(rect);
  while (auto tile = walk.next()) {
    // Keeps a tile from being queued twice or drawn again while its image is held. A failed tile
    // stays out until open_map clears the failed set.
    if (state.images.contains(*tile) || queued_tiles.contains(*tile) ||
        state.in_flight.contains(*tile) || state.failed.contains(*tile)) {
      continue;
    }
    state.pending.push_back({*tile, state.map_generation, tile_center(tile->x, state.tile_size),
                             tile_center(tile->z, state.tile_size)});
  }

  abort_debounce(state);
  state.debounce = start_debounce(shared, window);
  // Shows the images already held at once, without waiting for the debounce.
  sync_model(state);
}

void request_tiles(const std::shared_ptr<WorldMapState>& shared,
                   const QPointer<QQuickWindow>& window) {
  if (window.isNull()) return;
  WorldMapState& state = *shared;
  if (!state.map || !state.rect) return;
  const TileRect& rect = *state.rect;
  const double s = state.tile_size;
  // Columns 0..3 of size 64 give 1.5 * 64 + 32 = 128, the middle of blocks 0 to 256. The bounds
  // become doubles before they are added, so the sum cannot overflow an int.
  const double cx =
      ((static_cast<double>(rect.x0) + static_cast<double>(rect.x1)) * 0.5) * s + s * 0.5;
  const double cz =
      ((static_cast<double>(rect.z0) + static_cast<double>(rect.z1)) * 0.5) * s + s * 0.5;

  std::vector<PendingEntry> taken;
  while (state.in_flight.size() < kMaxInFlight && !state.pending.empty()) {
    auto best = state.pending.begin();
    std::int64_t best_key = std::numeric_limits<std::int64_t>::max();
    for (auto it = state.pending.begin(); it != state.pending.end(); ++it) {
      // Measured against the present view for each pick, so tiles queued for an earlier view are
      // ranked by where the view is now.
      const std::int64_t key = distance_key(tile_center(it->tile.x, state.tile_size) - cx,
                                            tile_center(it->tile.z, state.tile_size) - cz);
      // The strict comparison lets the tile queued first win a tie.
      if (it == state.pending.begin() || key < best_key) {
        best = it;
        best_key = key;
      }
    }
    taken.push_back(*best);
    state.in_flight.insert(best->tile);
    state.pending.erase(best);
  }

  for (const auto& entry : taken) {
    cw::TileRequest request{*state.map,
                            entry.center_x,
                            entry.center_z,
                            static_cast<std::uint32_t>(state.tile_size),
                            state.options.water_and_shading,
                            state.options.relief,
                            state.options.altitude};
    support::runtime::spawn_blocking_task(
        [weak = std::weak_ptr(shared), window, source = state.source, request = std::move(request),
         tile = entry.tile, generation = entry.generation](std::stop_token) {
          render_job(weak, window, source, request, tile, generation);
        });
  }
}

void show_failure(const WorldMapState& state) {
  globals::WorldMapBridge::get().set_error(state.failure ? common::failure_text(*state.failure)
                                                         : QString());
}

void on_tile_rendered(const std::shared_ptr<WorldMapState>& shared,
                      const QPointer<QQuickWindow>& window, Tile tile, std::uint64_t generation,
                      cw::TileResult result) {
  if (window.isNull()) return;
  auto& bridge = globals::WorldMapBridge::get();
  WorldMapState& state = *shared;
  {
    // Must come before the erase: a late result of the old map could otherwise free the slot of a
    // tile with the same coordinates in the new one.
    if (generation != state.map_generation) return;
    state.in_flight.erase(tile);
    if (!result) {
      state.failed.insert(tile);
      // A failure is reported only while no image is held; otherwise the tile is just marked as
      // failed. The next success clears the message.
      if (state.images.empty()) {
        state.failure = common::Failure{common::FailureKind::WorldMap, result.error()};
        show_failure(state);
      }
    } else {
      // Read before sync_model, which records first_shown for tiles entering the list.
      const bool is_new = !state.first_shown.contains(tile);
      state.images.insert_or_assign(tile, tile_image(*result));
      state.last_wanted[tile] = state.view_generation;
      // The view may have moved during the render; a tile now outside it is stored but not listed.
      if (state.rect && rect_contains(*state.rect, tile) && !listed(state.visible, tile)) {
        state.visible.push_back(tile);
      }
      if (state.images.size() > kMaxImages) {
        const auto candidates = eviction_candidates(state.images, state.visible, state.last_wanted);
        // The limit counts shown images too. With 2050 images, 40 of them shown, there are 2010
        // candidates and the first 2 go. If shown tiles alone exceed the limit, they stay.
        const std::size_t excess = std::min(candidates.size(), state.images.size() - kMaxImages);
        for (std::size_t i = 0; i < excess; ++i) {
          state.images.erase(candidates[i].tile);
          state.last_wanted.erase(candidates[i].tile);
        }
      }
      state.failure.reset();
      show_failure(state);
      if (is_new) {
        const double t = globals::ClockBridge::get().now_ms() + kFadeMs;
        // The deadline never moves back: at clock 5000 the new value is 5100, but a fade_until of
        // 5120 would stay.
        bridge.set_fade_until(later(bridge.fade_until(), t));
      }
    }
  }
  sync_model(state);
  // Refills the slot just freed, after a failure as well as a success, with no new debounce.
  request_tiles(shared, window);
}

void sync_model(WorldMapState& state) {
  const double now = globals::ClockBridge::get().now_ms();
  std::vector<models::WorldMapTile> rows;
  rows.reserve(state.visible.size());
  for (Tile tile : state.visible) {
    const auto image = state.images.find(tile);
    if (image == state.images.end()) continue;
    // try_emplace keeps the first time, so a tile that leaves the view and returns has its old
    // shown_at and does not count as new.
    const double shown_at = state.first_shown.try_emplace(tile, now).first->second;
    rows.push_back({image->second, shown_at, tile.x, tile.z});
  }
  if (state.model != nullptr) state.model->set_rows(std::move(rows));
}

}  // namespace ui::overlays::content::world_map::tiles
