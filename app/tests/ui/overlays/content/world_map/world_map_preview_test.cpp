// The world-map preview over the real controller and a real save: the order of
// its calls, the status cover, the tiles, the pointer label, zooming and pinching.

#include <gtest/gtest.h>

#include <QCursor>
#include <QPointingDevice>
#include <QQuickView>
#include <QTest>
#include <QWheelEvent>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "content/worldmap.hpp"
#include "testing/fixtures.hpp"
#include "testing/world_writer.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/overlays/content/world_map/controller.hpp"
#include "ui/overlays/content/world_map/tiles.hpp"
#include "ui/overlays/content/world_map/world_map_bridge.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "ui/wiring.hpp"
#include "widget_gallery.hpp"

namespace world_map = ui::overlays::content::world_map;
namespace cw = content::worldmap;
namespace world = pelmo_testing::world;
using widget_gallery::screenshot_path;

namespace {

// The saves, held back until the test lets them draw.
class HeldSource final : public cw::WorldSource {
 public:
  explicit HeldSource(std::filesystem::path root) : saves_(std::move(root)) {}
  cw::TileResult render_tile(const cw::TileRequest& request) override {
    {
      std::unique_lock lock(mutex_);
      open_.wait_for(lock, std::chrono::seconds(30), [&] { return released_; });
    }
    return saves_.render_tile(request);
  }
  void release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    open_.notify_all();
  }
  ~HeldSource() override { release(); }

 private:
  cw::SaveSource saves_;
  std::mutex mutex_;
  std::condition_variable open_;
  bool released_ = false;
};

// Chunks -16..15 in both directions in four patches: grass, water, sand, stone.
void write_world(const std::filesystem::path& dir) {
  pelmo_testing::WorldWriter save(dir, pelmo_testing::WorldWriter::Layout::Current);
  save.level_dat(3953);
  const char* blocks[] = {"minecraft:grass_block", "minecraft:water", "minecraft:sand",
                          "minecraft:stone"};
  for (int rz = -1; rz <= 0; ++rz) {
    for (int rx = -1; rx <= 0; ++rx) {
      pelmo_testing::RegionWriter region;
      for (int cz = rz * 16; cz < rz * 16 + 16; ++cz) {
        for (int cx = rx * 16; cx < rx * 16 + 16; ++cx) {
          const int patch = ((cx >> 2) + (cz >> 2)) & 3;
          const int height = 4 + ((cx * 7 + cz * 3) & 3);
          region.put(cx, cz,
                     world::current_chunk(cx, cz, 0,
                                          {world::section(static_cast<std::int8_t>(height),
                                                          {world::block(blocks[patch])})}));
        }
      }
      save.region(rx * 32, rz * 32, region);
    }
  }
}

bool wait_until(const std::function<bool()>& done, int ms = 15000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QTest::qWait(5);
  }
  return true;
}

class WorldMapPreview : public ::testing::Test {
 protected:
  void SetUp() override {
    write_world(root / "inst" / "saves" / "demo");
    pelmo_testing::write_file(root / "inst" / "saves" / "plain" / "level.dat", "not gzip");
    std::filesystem::create_directories(root / "inst" / "saves" / "plain" / "region");
    write_world(root / "other" / "saves" / "demo");
    controllers = std::make_unique<ui::Controllers>(
        ui::Wiring{&view, app_context}, std::vector<ui::Area>{ui::Area::Shell, ui::Area::WorldMap});
    auto* map = controllers->world_map();
    map->state()->source_factory = [this] { return source; };
    // Record the order of the two callbacks, then do what the controller does.
    auto& bridge = ui::globals::WorldMapBridge::get();
    bridge.on_open_map([this, map] {
      calls.push_back("open " + ui::globals::WorldMapBridge::get().request().instance_id);
      map->open_map();
    });
    bridge.on_render_tiles([this, map](int a, int b, int c, int d) {
      calls.push_back("render");
      map->render_tiles(a, b, c, d);
    });
    ui::globals::GameViewBridge::get().set_current_instance_id("inst");
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.setSource(QUrl::fromLocalFile(widget_gallery::page_dir() + "/WorldMapPage.qml"));
    for (const auto& e : view.errors()) ADD_FAILURE() << e.toString().toStdString();
    QCursor::setPos(QPoint(5000, 5000));  // away from the map until a test moves it
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  }

  QQuickItem* find(const char* name) {
    return widget_gallery::Page::find_in(view.rootObject(), QString::fromLatin1(name));
  }
  QObject* viewport() { return find("preview")->findChild<QObject*>(); }
  static ui::globals::WorldMapBridge& bridge() { return ui::globals::WorldMapBridge::get(); }
  // Every wanted tile drawn and faded in.
  bool settled() {
    const auto& state = *controllers->world_map()->state();
    return bridge().tiles().count() > 0 && state.pending.empty() && state.in_flight.empty() &&
           ClockNow() > bridge().fade_until() + 20;
  }
  static double ClockNow() { return ui::globals::ClockBridge::get().now_ms(); }
  QImage grab() {
    QCoreApplication::processEvents();
    return view.grabWindow();
  }
  void wheel(QPointF at, int angle_y, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWheelEvent event(at, view.mapToGlobal(at), QPoint(), QPoint(0, angle_y), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&view, &event);
  }

  bool app_ = (widget_gallery::app(), true);  // the application exists before the view
  pelmo_testing::TempHome home;
  std::filesystem::path root = home.root() / "instances";
  std::shared_ptr<HeldSource> source = std::make_shared<HeldSource>(root);
  std::vector<QString> calls;
  QQuickView view;
  context::AppContext app_context;
  std::unique_ptr<ui::Controllers> controllers;
};

}  // namespace

TEST_F(WorldMapPreview, LoadsThenDrawsTilesAroundTheSpawn) {
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "open inst");
  ASSERT_TRUE(wait_until([&] { return calls.size() >= 2; }));
  EXPECT_EQ(calls[1], "render");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "open inst"), 1);
  EXPECT_EQ(bridge().request().world, "demo");
  EXPECT_EQ(bridge().request().tile_size, 64);

  ASSERT_TRUE(find("worldMapStatus")->isVisible());
  EXPECT_TRUE(grab().save(screenshot_path("worldmap-loading.png")));

  source->release();
  ASSERT_TRUE(wait_until([&] { return settled(); }));
  EXPECT_FALSE(find("worldMapStatus")->isVisible());
  EXPECT_DOUBLE_EQ(viewport()->property("zoom").toDouble(), 0.28125);
  const QImage shot = grab();
  EXPECT_TRUE(shot.save(screenshot_path("worldmap-tiles.png")));
  // Nearest-neighbour tiles: the map's middle is drawn, not the frame colour.
  EXPECT_NE(shot.pixelColor(200, 80), shot.pixelColor(2, 2));

  // The pointer just left of block 0 names column -1 of row 0.
  QTest::mouseMove(&view, QPoint(195, 82));
  ASSERT_TRUE(wait_until([&] { return find("worldMapCoordinates")->isVisible(); }));
  EXPECT_EQ(find("worldMapCoordinatesText")->property("text").toString(), "x: -1, z: 0");
  EXPECT_TRUE(bridge().preview_hovered());
  EXPECT_TRUE(grab().save(screenshot_path("worldmap-hover.png")));

  // Two wheel notches towards the screen zoom in around the pointer.
  wheel(QPointF(195, 82), 120);
  wheel(QPointF(195, 82), 120);
  ASSERT_TRUE(wait_until([&] { return !viewport()->property("zooming").toBool(); }));
  EXPECT_NEAR(viewport()->property("zoom").toDouble(), 0.28125 * 1.212 * 1.212, 0.001);
  ASSERT_TRUE(wait_until([&] { return settled(); }));
  EXPECT_TRUE(grab().save(screenshot_path("worldmap-zoomed.png")));
}

TEST_F(WorldMapPreview, ABrokenSaveShowsItsErrorAndAnotherInstanceReopens) {
  source->release();
  ASSERT_TRUE(wait_until([&] { return settled(); }));
  calls.clear();
  view.rootObject()->setProperty("world", "plain");
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "open inst");
  ASSERT_TRUE(wait_until([&] { return !bridge().error().isEmpty(); }));
  EXPECT_TRUE(bridge().error().startsWith(
      "The world map could not be drawn. (region parse error: failed to decompress level.dat: "))
      << bridge().error().toStdString();
  QCoreApplication::processEvents();
  EXPECT_TRUE(find("worldMapStatus")->isVisible());
  EXPECT_EQ(find("worldMapError")->property("text").toString(), bridge().error());
  EXPECT_TRUE(grab().save(screenshot_path("worldmap-error.png")));
  // The reason is wider than the map: it wraps, and it and its cross stay inside.
  QQuickItem* cover = find("worldMapStatus");
  const QRectF inside(0, 0, cover->width(), cover->height());
  for (const char* name : {"worldMapError", "worldMapErrorCross"}) {
    QQuickItem* item = find(name);
    const QRectF box = item->mapRectToItem(cover, QRectF(0, 0, item->width(), item->height()));
    EXPECT_TRUE(inside.contains(box)) << name;
  }
  EXPECT_GT(find("worldMapError")->property("lineCount").toInt(), 1);

  // The open panel belongs to its instance's world: another instance chosen
  // with a save of the same name opens nothing in that one.
  view.rootObject()->setProperty("world", "demo");
  ASSERT_TRUE(wait_until([&] { return settled() && bridge().error().isEmpty(); }));
  calls.clear();
  ui::globals::GameViewBridge::get().set_current_instance_id("other");
  QCoreApplication::processEvents();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(bridge().request().instance_id, "inst");
  // A panel opened now is the other instance's.
  view.rootObject()->setProperty("open", false);
  view.rootObject()->setProperty("open", true);
  ASSERT_TRUE(wait_until([&] { return settled() && bridge().error().isEmpty(); }));
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "open other");
  EXPECT_EQ(bridge().request().instance_id, "other");
}

TEST_F(WorldMapPreview, PinchZoomsAroundTheFingers) {
  source->release();
  ASSERT_TRUE(wait_until([&] { return settled(); }));
  ASSERT_TRUE(wait_until([&] { return !viewport()->property("fitting").toBool(); }));
  // The test owns the device it makes; deleting it takes it off the window system.
  const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
  QPointingDevice* touch = device.get();
  QTest::touchEvent(&view, touch).press(0, QPoint(150, 80)).press(1, QPoint(250, 80));
  for (int step = 1; step <= 10; ++step) {
    QTest::touchEvent(&view, touch)
        .move(0, QPoint(150 - step * 5, 80))
        .move(1, QPoint(250 + step * 5, 80));
    QTest::qWait(5);
  }
  QTest::touchEvent(&view, touch).release(0, QPoint(100, 80)).release(1, QPoint(300, 80));
  // The fingers moved from 100 to 200 apart; the pinch counts from where it
  // was recognised, after some of that movement (the first finger drags the
  // map until then).
  const double zoom = viewport()->property("zoom").toDouble();
  EXPECT_GT(zoom, 0.28125 * 1.3);
  EXPECT_LT(zoom, 0.28125 * 2.01);
  EXPECT_FALSE(viewport()->property("pinching").toBool());
}

TEST_F(WorldMapPreview, TheHoverFlagFollowsThePointerAndIsTakenBack) {
  source->release();
  const auto over = [&] { return bridge().preview_hovered(); };
  const auto away = [&] { return !bridge().preview_hovered(); };
  QQuickItem* page = view.rootObject();
  EXPECT_TRUE(away());

  // In and out across the frame's edge (the map starts 8 pixels in).
  QTest::mouseMove(&view, QPoint(200, 80));
  EXPECT_TRUE(wait_until(over));
  QTest::mouseMove(&view, QPoint(3, 3));
  EXPECT_TRUE(wait_until(away));

  // Another world under a resting pointer: the pointer is still over the map.
  QTest::mouseMove(&view, QPoint(200, 80));
  ASSERT_TRUE(wait_until(over));
  page->setProperty("world", "plain");
  QCoreApplication::processEvents();
  EXPECT_TRUE(over());

  // Hidden, the preview holds no hover; shown again, the next move brings it back.
  find("preview")->setVisible(false);
  EXPECT_TRUE(wait_until(away));
  find("preview")->setVisible(true);
  QTest::mouseMove(&view, QPoint(210, 80));
  EXPECT_TRUE(wait_until(over));

  // The row closing drops the preview while the pointer rests on it.
  page->setProperty("open", false);
  EXPECT_TRUE(wait_until(away));

  // A preview that was never hovered leaves another one's flag alone.
  QTest::mouseMove(&view, QPoint(3, 3));
  page->setProperty("open", true);
  ASSERT_TRUE(wait_until([&] { return find("preview") != nullptr; }));
  bridge().set_preview_hovered(true);
  page->setProperty("open", false);
  QCoreApplication::processEvents();
  EXPECT_TRUE(over());
  bridge().set_preview_hovered(false);
}
