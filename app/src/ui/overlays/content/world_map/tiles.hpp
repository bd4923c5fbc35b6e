#pragma once
// The world map's tiles on the UI thread: which tiles the view wants, which
// are queued, being drawn, drawn or failed, and the list the view draws. Tiles
// are drawn on the blocking pool nearest to the middle of the view first, at
// most 24 at a time; results of a map that was replaced are dropped.

#include <QImage>
#include <QPointer>
#include <QQuickWindow>

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "content/worldmap.hpp"
#include "support/runtime/runtime.hpp"
#include "ui/common/error_text.hpp"
#include "ui/models/records.hpp"
#include "ui/models/row_model.hpp"

namespace ui::overlays::content::world_map::tiles {

inline constexpr std::size_t kMaxInFlight = 24;
inline constexpr std::size_t kMaxImages = 2048;    // besides the visible ones
inline constexpr std::int64_t kPendingMargin = 8;  // tiles around the view kept queued

struct Tile {
  std::int32_t x = 0;
  std::int32_t z = 0;
  auto operator<=>(const Tile&) const = default;
};

// Tile columns x0..x1 and rows z0..z1, bounds included, x0 <= x1, z0 <= z1.
struct TileRect {
  std::int32_t x0 = 0;
  std::int32_t x1 = 0;
  std::int32_t z0 = 0;
  std::int32_t z1 = 0;
  bool operator==(const TileRect&) const = default;
};

// The rectangle of two column and two row bounds given in either order.
TileRect make_rect(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
bool rect_contains(const TileRect& rect, Tile tile);

// The tiles of a rectangle row by row (z ascending, x ascending within a row);
// ends after the last one, also at the largest 32-bit bounds.
class RectWalk {
 public:
  explicit RectWalk(const TileRect& rect) : rect_(rect), x_(rect.x0), z_(rect.z0) {}
  std::optional<Tile> next();

 private:
  TileRect rect_;
  std::int64_t x_;
  std::int64_t z_;
};

// Drawn tiles of the rectangle that are neither shown nor in `snapshot`, by x then z.
std::vector<Tile> newly_visible(const TileRect& rect, const std::map<Tile, QImage>& images,
                                const std::vector<Tile>& visible, const std::set<Tile>& snapshot);

struct EvictionCandidate {
  std::uint32_t stamp = 0;  // 0 for a tile never stamped
  Tile tile;
  auto operator<=>(const EvictionCandidate&) const = default;
};

// The drawn tiles that are not shown, each with its stamp, in eviction order
// (stamp, then x, then z, all ascending).
std::vector<EvictionCandidate> eviction_candidates(const std::map<Tile, QImage>& images,
                                                   const std::vector<Tile>& visible,
                                                   const std::map<Tile, std::uint32_t>& stamps);

// The block at the middle of a tile: x·s + s/2, held within 32 bits.
std::int32_t tile_center(std::int32_t tile, std::int32_t tile_size);

// Squared distance of a tile's centre from the view's centre, truncated (NaN 0,
// past the 64-bit range the largest value).
std::int64_t distance_key(double dx, double dz);

struct Options {
  bool water_and_shading = true;
  bool relief = true;
  bool altitude = true;
  bool operator==(const Options&) const = default;
};

struct PendingEntry {
  Tile tile;
  std::uint64_t generation = 0;
  std::int32_t center_x = 0;
  std::int32_t center_z = 0;
};

using SourceFactory = std::function<std::shared_ptr<::content::worldmap::WorldSource>()>;

struct WorldMapState {
  std::vector<Tile> visible;          // in the tile list, in its order
  std::vector<PendingEntry> pending;  // in the order queued
  std::optional<::content::worldmap::WorldKey> map;
  std::map<Tile, QImage> images;
  std::map<Tile, std::uint32_t> last_wanted;  // view generation it was last wanted in
  std::map<Tile, double> first_shown;         // clock time it first entered the list
  models::RowModel<models::WorldMapTile>* model = nullptr;
  std::set<Tile> in_flight;
  std::set<Tile> failed;
  // The failure shown while nothing is drawn, kept typed so its text follows a
  // switch of language.
  std::optional<common::Failure> failure;
  std::shared_ptr<::content::worldmap::WorldSource> source;
  std::optional<support::runtime::TaskHandle> debounce;
  std::uint64_t map_generation = 0;
  std::optional<TileRect> rect;
  std::int32_t tile_size = 1;
  std::uint32_t view_generation = 0;
  Options options;
  // Where an opened map takes its tiles from: a fake a test put here, or
  // else the saves of the wired window's instances folder (made anew for each
  // window, so a later window never reads an earlier one's folder).
  SourceFactory source_factory;
  SourceFactory saves_factory;
};

// All on the UI thread. Renders and the debounce started for a state hold it
// weakly: what finishes after it went is dropped.

// Opens the map of `request` (the same map keeps its tiles) and clears the error and fade.
void open_map(WorldMapState& state, const QPointer<QQuickWindow>& window,
              const models::WorldMapRequest& request);
// The view shows tile columns a..b and rows c..d (each pair in either order).
void render_tiles(const std::shared_ptr<WorldMapState>& state, const QPointer<QQuickWindow>& window,
                  std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
// Starts renders of queued tiles, nearest to the view's centre first.
void request_tiles(const std::shared_ptr<WorldMapState>& state,
                   const QPointer<QQuickWindow>& window);
// One finished render.
void on_tile_rendered(const std::shared_ptr<WorldMapState>& state,
                      const QPointer<QQuickWindow>& window, Tile tile, std::uint64_t generation,
                      ::content::worldmap::TileResult result);
// Writes the kept failure's text (none: no error) to the bridge.
void show_failure(const WorldMapState& state);
// Makes the tile list match `visible`, row by row.
void sync_model(WorldMapState& state);

}  // namespace ui::overlays::content::world_map::tiles
