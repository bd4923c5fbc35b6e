// The world map's tiles: the walks, queueing and the order of renders, the
// limits on renders and images, stale and failed results, and the tile list.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>

#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>

#include "support/runtime/runtime.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/world_map/controller.hpp"
#include "ui/overlays/content/world_map/tiles.hpp"
#include "ui/overlays/content/world_map/world_map_bridge.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/wiring.hpp"

namespace tiles = ui::overlays::content::world_map::tiles;
namespace cw = content::worldmap;
using tiles::Tile;
using tiles::TileRect;

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Collects the tiles in the order the walk yields them. The cap keeps a walk that fails to end
// from hanging the test: it breaks off with limit + 1 tiles, 101 by default, and the comparison
// then fails.
std::vector<Tile> walk(const TileRect& rect, std::size_t limit = 100) {
  std::vector<Tile> out;
  tiles::RectWalk w(rect);
  while (auto tile = w.next()) {
    out.push_back(*tile);
    if (out.size() > limit) break;
  }
  return out;
}

::worldmap::render::MapImage image_of(std::uint32_t size, std::uint8_t shade) {
  ::worldmap::render::MapImage image;
  image.width = image.height = size;
  image.rgba.assign(std::size_t{size} * size * 4, shade);
  return image;
}

// Renders as told: each call records its request and waits for a permit;
// `fail_all` makes every render fail.
class FakeSource final : public cw::WorldSource {
 public:
  // The request is recorded before the wait, so a test can count the renders that have begun while
  // they are still held. A render that gets no permit within 30 seconds goes on without one, which
  // is why the count is lowered only when it is above zero.
  cw::TileResult render_tile(const cw::TileRequest& request) override {
    std::unique_lock lock(mutex_);
    requests_.push_back(request);
    changed_.notify_all();
    changed_.wait_for(lock, std::chrono::seconds(30), [&] { return permits_ > 0; });
    if (permits_ > 0) --permits_;
    // Read after the wait, so a render already held when fail_all() is called fails as well. Its
    // request has been recorded either way.
    if (fail_all_) return std::unexpected(std::string("invalid NBT data: broken"));
    return image_of(request.tile_size, 0x80);
  }
  // Permits add up and each finished wait uses one: allow(1) lets a single held render go, while 1
  // << 20 is more than a test here can use up and so opens the source for good.
  void allow(int n) {
    std::lock_guard lock(mutex_);
    permits_ += n;
    changed_.notify_all();
  }
  void fail_all() {
    std::lock_guard lock(mutex_);
    fail_all_ = true;
  }
  // Returns a copy made under the lock, because renders on other threads may append while the test
  // looks at the list.
  std::vector<cw::TileRequest> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  ~FakeSource() override { allow(1 << 20); }

 private:
  // Guards the requests, the permits and the failure flag; mutable so that the const requests()
  // can lock it.
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<cw::TileRequest> requests_;
  int permits_ = 0;
  bool fail_all_ = false;
};

// Results come back through the event loop of the test's thread, so waiting has to process events
// and not merely sleep. The condition is tested before the time, so one that already holds
// succeeds whatever the limit; false means the time ran out.
bool wait_for_tiles(const std::function<bool()>& done, int ms = 10000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Processes events for the whole time, since the condition never holds. It gives work that should
// not happen the chance to show itself before a test asserts its absence.
void settle(int ms = 150) {
  wait_for_tiles([] { return false; }, ms);
}

// Runs the real controller with a source that holds its renders and a clock that moves only when a
// test sets it. Tests either let renders through with allow() or hand results in with arrive().
class WorldMapTiles : public ::testing::Test {
 protected:
  void SetUp() override {
    controllers = std::make_unique<ui::Controllers>(
        ui::Wiring{&window, app_context},
        std::vector<ui::Area>{ui::Area::Shell, ui::Area::WorldMap});
    // The factory hands out the same source each time, so requests() keeps counting across
    // openings of the map.
    state().source_factory = [source = source] { return source; };
    ui::globals::ClockBridge::get().on_now_ms([this] { return clock; });
  }
  void TearDown() override {
    // The renders still held finish, and what they post runs, before the map goes.
    source->allow(1 << 20);
    EXPECT_TRUE(wait_for_tiles([] { return support::runtime::runtime().in_flight() == 0; }));
    settle(0);
  }

  // The request must be on the bridge before open_map(), which takes no arguments.
  void open(int tile_size = 64, bool relief = true, const QString& world = "w") {
    ui::models::WorldMapRequest request;
    request.instance_id = "inst";
    request.world = world;
    request.tile_size = tile_size;
    request.relief = relief;
    bridge().set_request(request);
    bridge().open_map();
  }

  static ui::globals::WorldMapBridge& bridge() { return ui::globals::WorldMapBridge::get(); }
  const std::shared_ptr<tiles::WorldMapState>& shared() const {
    return controllers->world_map()->state();
  }
  tiles::WorldMapState& state() const { return *shared(); }
  QPointer<QQuickWindow> handle() { return &window; }

  // A finished render of `tile` for the open map, handled at once.
  void arrive(Tile tile, std::uint64_t generation = 0) {
    // Calls the result handler directly, with no render or thread involved. Generation 0 stands
    // for the open map's own, so a stale result needs its old number passed in. The image is 4 × 4
    // whatever the tile size.
    tiles::on_tile_rendered(shared(), handle(), tile,
                            generation == 0 ? state().map_generation : generation,
                            image_of(4, 0x40));
  }

  pelmo_testing::TempHome home;
  ui::globals::UiGlobals globals{ui::globals::UiGlobals::Options{.watch_desktop = false}};
  QQuickWindow window;
  context::AppContext app_context;
  // Declared after the window and the context it is built on, so it is destroyed before them.
  std::unique_ptr<ui::Controllers> controllers;
  std::shared_ptr<FakeSource> source = std::make_shared<FakeSource>();
  double clock = 1000;
};

}  // namespace

TEST(WorldMapWalks, RectangleOrderAndBounds) {
  // Both bounds are inclusive and columns run fastest: columns 0..2 of row 5 come first, then
  // those of row 6.
  EXPECT_EQ(walk({0, 2, 5, 6}),
            (std::vector<Tile>{{0, 5}, {1, 5}, {2, 5}, {0, 6}, {1, 6}, {2, 6}}));
  EXPECT_EQ(walk({-2, -1, -2, -1}), (std::vector<Tile>{{-2, -2}, {-1, -2}, {-2, -1}, {-1, -1}}));
  EXPECT_EQ(walk({7, 7, -3, -3}), (std::vector<Tile>{{7, -3}}));
  // The last column and row are the largest int, so the walk has to end without stepping past
  // them.
  EXPECT_EQ(walk({kMax, kMax, kMax - 1, kMax}),
            (std::vector<Tile>{{kMax, kMax - 1}, {kMax, kMax}}));
  EXPECT_EQ(tiles::make_rect(3, -2, 5, 5), (TileRect{-2, 3, 5, 5}));
  EXPECT_TRUE(tiles::rect_contains({-2, 3, 5, 5}, {-2, 5}));
  EXPECT_FALSE(tiles::rect_contains({-2, 3, 5, 5}, {4, 5}));
}

TEST(WorldMapWalks, NewlyVisibleAndEvictionOrder) {
  std::map<Tile, QImage> images;
  for (Tile t : {Tile{1, 0}, Tile{0, 1}, Tile{0, 0}, Tile{9, 9}, Tile{5, 5}}) images[t] = QImage();
  // (0, 0) is shown, (9, 9) lies outside, (5, 5) was shown before the trim.
  EXPECT_EQ(tiles::newly_visible({0, 5, 0, 5}, images, {{0, 0}}, {{5, 5}}),
            (std::vector<Tile>{{0, 1}, {1, 0}}));
  EXPECT_TRUE(
      tiles::newly_visible({0, 5, 0, 5}, images, {{0, 0}, {0, 1}, {1, 0}, {5, 5}}, {}).empty());
  EXPECT_TRUE(tiles::newly_visible({20, 30, 0, 5}, images, {}, {}).empty());

  const std::map<Tile, std::uint32_t> stamps{
      {{1, 0}, 0xFFFFFFFFu}, {{0, 1}, 3}, {{9, 9}, 3}, {{5, 5}, 7}};
  // Oldest stamp first. (0, 0) has no stamp and counts as 0, the two tiles stamped 3 follow tile
  // order, and the visible (5, 5) is no candidate. The largest stamp sorts last, so stamps compare
  // as unsigned.
  EXPECT_EQ(tiles::eviction_candidates(images, {{5, 5}}, stamps),
            (std::vector<tiles::EvictionCandidate>{
                {0, {0, 0}}, {3, {0, 1}}, {3, {9, 9}}, {0xFFFFFFFFu, {1, 0}}}));
}

TEST(WorldMapWalks, CentresAndDistances) {
  // 3 × 512 + 256 = 1792. For the odd size 5 the half rounds down: -5 + 2 = -3. Centres outside
  // the int range stop at its ends.
  EXPECT_EQ(tiles::tile_center(3, 512), 1792);
  EXPECT_EQ(tiles::tile_center(-1, 5), -3);
  EXPECT_EQ(tiles::tile_center(kMax, 64), kMax);
  EXPECT_EQ(tiles::tile_center(std::numeric_limits<std::int32_t>::min(), 64),
            std::numeric_limits<std::int32_t>::min());
  // The squared distance without its fraction: 3.5 × 3.5 = 12.25 gives 12. NaN counts as 0 and an
  // overflow as the largest value, so the keys stay comparable.
  EXPECT_EQ(tiles::distance_key(3.5, 0), 12);
  EXPECT_EQ(tiles::distance_key(std::nan(""), 1), 0);
  EXPECT_EQ(tiles::distance_key(1e300, 0), std::numeric_limits<std::int64_t>::max());
}

TEST_F(WorldMapTiles, WantedTilesAreQueuedOnce) {
  bridge().render_tiles(0, 1, 0, 1);  // no map yet
  EXPECT_TRUE(state().pending.empty());
  EXPECT_FALSE(state().rect);

  open();
  bridge().render_tiles(3, -2, 5, 5);
  // No events are processed in this test, so no render has started and the whole queue can be
  // inspected. The swapped bounds 3 and -2 have become columns -2..3.
  ASSERT_EQ(state().pending.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(state().pending[i].tile, (Tile{i - 2, 5}));
    EXPECT_EQ(state().pending[i].center_x, (i - 2) * 64 + 32);
  }
  EXPECT_EQ(state().view_generation, 1u);
  bridge().render_tiles(-2, 3, 5, 5);  // the same rectangle
  EXPECT_EQ(state().view_generation, 1u);
  EXPECT_EQ(state().pending.size(), 6u);

  // Queued tiles far outside the next view are forgotten.
  bridge().render_tiles(11, 11, 5, 5);
  ASSERT_EQ(state().pending.size(), 2u);
  // Column 3 is 8 columns from the new view at 11 and stays queued; column 2 is 9 away and goes.
  EXPECT_EQ(state().pending[0].tile, (Tile{3, 5}));
  EXPECT_EQ(state().pending[1].tile, (Tile{11, 5}));
  EXPECT_TRUE(bridge().loading());
  EXPECT_FALSE(ui::globals::ClockBridge::get().recent_input());
}

TEST_F(WorldMapTiles, TwentyFourRendersAtATimeNearestFirst) {
  open();
  bridge().render_tiles(0, 29, 0, 0);
  ASSERT_TRUE(wait_for_tiles([&] { return source->requests().size() == 24; }));
  // Time for a 25th render to appear if the limit did not hold.
  settle();
  EXPECT_EQ(source->requests().size(), 24u);
  EXPECT_EQ(state().pending.size(), 6u);
  // The middle of the view went first: tiles 3..26.
  for (const auto& request : source->requests()) {
    // The view's middle lies between tiles 14 and 15, so the 24 nearest are 12 to each side: 3..14
    // and 15..26.
    EXPECT_GE(request.center_x, 3 * 64 + 32);
    EXPECT_LE(request.center_x, 26 * 64 + 32);
    EXPECT_EQ(request.tile_size, 64u);
    EXPECT_EQ(request.key.dimension, "minecraft:overworld");
  }
  source->allow(1);
  // One finished render frees one place, which the next queued tile takes.
  ASSERT_TRUE(wait_for_tiles([&] { return source->requests().size() == 25; }));
  source->allow(100);
  ASSERT_TRUE(wait_for_tiles([&] { return bridge().tiles().count() == 30; }));
  EXPECT_EQ(source->requests().size(), 30u);
  EXPECT_FALSE(bridge().loading());
  // The clock stands at 1000 and a tile fades in for 100 ms.
  EXPECT_DOUBLE_EQ(bridge().fade_until(), 1100);
  // Rows follow arrival; each keeps the time it first appeared.
  EXPECT_EQ(bridge().tiles().row(0)->shown_at, 1000);
  EXPECT_EQ(bridge().tiles().row(0)->image.width(), 64);
}

TEST_F(WorldMapTiles, NearestTileFirstEarliestOnTies) {
  open(512);
  // Hold 23 renders elsewhere so that each call starts exactly one.
  for (int i = 0; i < 23; ++i) state().in_flight.insert({1000 + i, 1000});
  bridge().render_tiles(0, 3, 0, 0);
  std::vector<Tile> order;
  for (int i = 0; i < 4; ++i) {
    // With 23 places taken, 24 allows one more. The middle of the four tiles is at 1024: tiles 1
    // and 2 are 256 away, tiles 0 and 3 are 768 away, and in both ties the one queued earlier
    // wins.
    tiles::request_tiles(shared(), handle());
    for (Tile t : state().in_flight) {
      // Skips the 23 placeholders, whose columns start at 1000.
      if (t.x < 1000 && std::ranges::find(order, t) == order.end()) order.push_back(t);
    }
    // Frees the place by hand, as the source has no permits and the real render stays held.
    state().in_flight.erase(order.back());
  }
  EXPECT_EQ(order, (std::vector<Tile>{{1, 0}, {2, 0}, {0, 0}, {3, 0}}));
}

TEST_F(WorldMapTiles, ReopeningKeepsTheSameMapAndEmptiesAnother) {
  // Tile sizes below 1 are raised to 1, so 0, -5 and 1 name the same map.
  open(0);
  EXPECT_EQ(state().tile_size, 1);
  open(-5);
  EXPECT_EQ(state().tile_size, 1);
  const auto generation = state().map_generation;
  bridge().render_tiles(0, 0, 0, 0);
  arrive({0, 0});
  ASSERT_EQ(bridge().tiles().count(), 1);
  bridge().set_error("old");
  // Opening the same map again keeps its images and generation but clears the old error and the
  // fade time.
  open(-5);
  EXPECT_EQ(state().map_generation, generation);
  EXPECT_EQ(bridge().tiles().count(), 1);
  EXPECT_EQ(bridge().error(), "");
  EXPECT_EQ(bridge().fade_until(), 0);

  open(1, false);  // only the relief differs
  EXPECT_EQ(state().map_generation, generation + 1);
  EXPECT_TRUE(state().images.empty());
  EXPECT_EQ(bridge().tiles().count(), 0);
  EXPECT_TRUE(bridge().loading());
}

TEST_F(WorldMapTiles, StaleResultsAreDropped) {
  open(64, true, "first");
  bridge().render_tiles(0, 0, 0, 0);
  const auto old_generation = state().map_generation;
  open(64, true, "second");
  bridge().render_tiles(5, 5, 5, 5);
  arrive({0, 0}, old_generation);
  // This tile is wanted by the new map too. The generation alone tells that the failure belongs to
  // the old one, and taking it would mark the tile as failed.
  tiles::on_tile_rendered(shared(), handle(), {5, 5}, old_generation,
                          std::unexpected(std::string("x")));
  EXPECT_TRUE(state().images.empty());
  EXPECT_TRUE(state().failed.empty());
  EXPECT_EQ(bridge().error(), "");
  EXPECT_EQ(state().pending.size(), 1u);
  EXPECT_EQ(state().pending[0].tile, (Tile{5, 5}));
}

TEST_F(WorldMapTiles, FailuresShowOnlyWhileNothingIsDrawn) {
  open();
  bridge().render_tiles(0, 2, 0, 0);
  tiles::on_tile_rendered(shared(), handle(), {0, 0}, state().map_generation,
                          std::unexpected(std::string("first")));
  EXPECT_EQ(bridge().error(), "The world map could not be drawn. (first)");
  EXPECT_FALSE(bridge().loading());
  // The failure is written in the language of the moment, and again after a switch.
  ASSERT_TRUE(ui::text::install_catalogue(nullptr, "de_DE"));
  EXPECT_TRUE(wait_for_tiles([] {
    return bridge().error() == "Die Weltkarte konnte nicht gezeichnet werden. (first)";
  })) << bridge().error().toStdString();
  ASSERT_TRUE(ui::text::install_catalogue(nullptr, QString()));
  EXPECT_TRUE(wait_for_tiles(
      [] { return bridge().error() == "The world map could not be drawn. (first)"; }));
  arrive({1, 0});
  EXPECT_EQ(bridge().error(), "");
  // With a tile on show the failure is only noted in the failed set, and the map stays uncovered.
  tiles::on_tile_rendered(shared(), handle(), {2, 0}, state().map_generation,
                          std::unexpected(std::string("second")));
  EXPECT_EQ(bridge().error(), "");
  EXPECT_EQ(state().failed, (std::set<Tile>{{0, 0}, {2, 0}}));
}

TEST_F(WorldMapTiles, ABrokenWorldShowsItsErrorEachTimeItOpens) {
  source->fail_all();
  source->allow(1 << 20);
  for (int round = 0; round < 2; ++round) {
    // The same request both times: opening has to forget the failed tiles, or the second round
    // would render nothing and show no error.
    open();
    EXPECT_EQ(bridge().error(), "");
    bridge().render_tiles(0, 1, 0, 0);
    ASSERT_TRUE(wait_for_tiles([&] { return !bridge().error().isEmpty(); })) << round;
    EXPECT_EQ(bridge().error(), "The world map could not be drawn. (invalid NBT data: broken)");
    // The first failure shows while the other tile may still be rendering;
    // the next opening comes once both have answered, so it asks for both again.
    ASSERT_TRUE(wait_for_tiles([&] { return state().in_flight.empty(); })) << round;
    EXPECT_EQ(source->requests().size(), 2u * (round + 1));
    EXPECT_EQ(bridge().error(), "The world map could not be drawn. (invalid NBT data: broken)");
  }
}

TEST_F(WorldMapTiles, ImagesBeyondTheLimitGoLeastRecentlyWantedFirst) {
  open();
  bridge().render_tiles(0, 2048, 0, 0);
  state().pending.clear();  // arrivals are handed in below
  for (int x = 0; x <= 2048; ++x) arrive({x, 0});
  // One over the limit of 2048, as tiles in view are not evicted.
  EXPECT_EQ(state().images.size(), 2049u);  // all shown: none goes
  EXPECT_EQ(bridge().tiles().count(), 2049);

  bridge().render_tiles(0, 0, 0, 0);
  state().pending.clear();
  arrive({5000, 0});
  // 2050 images came in, so two had to go. Tiles 1..2048 were last wanted by the same view, and
  // tile order settles the tie: 1 and 2 go. The new arrival stays although it lies outside the
  // view.
  EXPECT_EQ(state().images.size(), 2048u);
  EXPECT_FALSE(state().images.contains({1, 0}));
  EXPECT_FALSE(state().images.contains({2, 0}));
  EXPECT_TRUE(state().images.contains({0, 0}));
  EXPECT_TRUE(state().images.contains({3, 0}));
  EXPECT_TRUE(state().images.contains({5000, 0}));
  // The time of first showing outlives the image, so a tile that returns does not fade in again.
  EXPECT_TRUE(state().first_shown.contains({1, 0}));
}

TEST_F(WorldMapTiles, ATileDrawnAgainIsNotNew) {
  open();
  bridge().render_tiles(0, 1, 0, 0);
  state().pending.clear();
  arrive({0, 0});
  EXPECT_EQ(bridge().fade_until(), 1100);
  clock = 5000;
  state().images.erase({0, 0});  // as if evicted
  // The list does not notice an image erased directly; this brings its rows back in line with the
  // images.
  tiles::sync_model(state());
  arrive({0, 0});
  EXPECT_EQ(bridge().fade_until(), 1100);
  ASSERT_EQ(bridge().tiles().count(), 1);
  EXPECT_EQ(bridge().tiles().row(0)->shown_at, 1000);
  arrive({1, 0});
  // Tile (1, 0) really is new, so its fade runs from the present clock: 5000 + 100.
  EXPECT_EQ(bridge().fade_until(), 5100);
  EXPECT_EQ(bridge().tiles().row(1)->shown_at, 5000);
}
