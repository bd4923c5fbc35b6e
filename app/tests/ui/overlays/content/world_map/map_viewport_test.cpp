// The world-map preview's pan and zoom: fitting, the wheel, the smooth zoom,
// dragging, pinching and the tiles in view.

#include "ui/overlays/content/world_map/map_viewport.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using ui::overlays::content::world_map::MapViewport;

namespace {

// A viewport fitted to W × H around the spawn point.
void fit(MapViewport& v, double w, double h, int spawn_x = 0, int spawn_z = 0) {
  v.set_map_width(w);
  v.set_map_height(h);
  v.set_spawn_x(spawn_x);
  v.set_spawn_z(spawn_z);
  v.fit_step(0);
}

}  // namespace

TEST(MapViewport, FitsTheSmallerSideToEightTiles) {
  struct Case {
    double w, h;
    int spawn_x, spawn_z;
    double zoom, offset_x, offset_y;
  };
  for (const Case c :
       {Case{384, 144, 0, 0, 0.28125, 192, 72}, Case{44, 144, 0, 0, 0.15, 22, 72},
        Case{1024, 2048, 100, -64, 2, 312, 1152}, Case{100000, 100000, 0, 0, 64, 50000, 50000}}) {
    MapViewport v;
    fit(v, c.w, c.h, c.spawn_x, c.spawn_z);
    EXPECT_DOUBLE_EQ(v.zoom(), c.zoom) << c.w;
    EXPECT_DOUBLE_EQ(v.target_zoom(), c.zoom);
    EXPECT_DOUBLE_EQ(v.offset_x(), c.offset_x);
    EXPECT_DOUBLE_EQ(v.offset_y(), c.offset_y);
  }

  // No area (the row is gone): nothing moves and the fit goes on.
  MapViewport gone;
  fit(gone, -16, -16);
  EXPECT_EQ(gone.zoom(), 1);
  EXPECT_EQ(gone.offset_x(), 0);
  EXPECT_TRUE(gone.fitting());
}

TEST(MapViewport, FitEndsSixtyMillisecondsAfterTheLastResize) {
  MapViewport v;
  fit(v, 384, 144);
  v.fit_step(59);
  EXPECT_TRUE(v.fitting());
  v.set_map_height(200);  // the panel is still opening
  v.fit_step(70);
  EXPECT_DOUBLE_EQ(v.zoom(), 200.0 / 512);
  v.fit_step(129);
  EXPECT_TRUE(v.fitting());
  v.fit_step(130);
  EXPECT_FALSE(v.fitting());
  // Later resizes keep the map where it is, until a restart fits again.
  v.set_map_width(800);
  EXPECT_DOUBLE_EQ(v.zoom(), 200.0 / 512);
  v.restart(500);
  EXPECT_TRUE(v.fitting());
  EXPECT_DOUBLE_EQ(v.zoom(), 200.0 / 512);
}

TEST(MapViewport, WheelFactors) {
  struct Case {
    double delta_y;
    bool fine;
    double factor;
  };
  for (const Case c : {Case{120, false, 0.825}, Case{120, true, 0.301}, Case{-300, true, 5},
                       Case{-120, false, 1.212}, Case{3000, false, 0.2}}) {
    MapViewport v;
    fit(v, 1024, 1024);  // zoom 2, far from both limits
    const double before = v.target_zoom();
    EXPECT_TRUE(v.scroll(0, c.delta_y, c.fine, 10, 10, false, 0));
    EXPECT_NEAR(v.target_zoom() / before, c.factor, 0.001) << c.delta_y;
    EXPECT_TRUE(v.zooming());
    EXPECT_DOUBLE_EQ(v.zoom(), before);  // the zoom follows in steps
  }
  // The target stays within 0.15..64 and accumulates over events.
  MapViewport v;
  fit(v, 384, 144);
  for (int i = 0; i < 5; ++i) v.scroll(0, 120, true, 0, 0, false, 0);
  EXPECT_DOUBLE_EQ(v.target_zoom(), 0.15);
  // Without an area nothing zooms; a touchpad pans and stops a zoom.
  MapViewport none;
  EXPECT_TRUE(none.scroll(0, 120, false, 0, 0, false, 0));
  EXPECT_FALSE(none.zooming());
  v.scroll(7, -3, false, 0, 0, true, 0);
  EXPECT_FALSE(v.zooming());
  EXPECT_DOUBLE_EQ(v.offset_x(), 199);
  EXPECT_DOUBLE_EQ(v.offset_y(), 69);
}

TEST(MapViewport, SmoothZoomKeepsThePointUnderThePointer) {
  MapViewport v;
  fit(v, 384, 144);
  v.scroll(0, -300, true, 100, 50, false, 0);  // × 5 around (100, 50)
  const double col = (100 - v.offset_x()) / v.tile_edge();
  double now = 0;
  for (int step = 0; step < 200 && v.zooming(); ++step) {
    now += 8;
    v.set_pointer_x(300);  // the pointer moving on does not move the anchor
    v.zoom_step(now);
    EXPECT_NEAR((100 - v.offset_x()) / v.tile_edge(), col, 1e-9);
  }
  EXPECT_FALSE(v.zooming());
  EXPECT_DOUBLE_EQ(v.zoom(), 0.28125 * 5);
  // One 8 ms step closes 12.9 % of the way; a late one at most 57.8 %.
  MapViewport w;
  fit(w, 384, 144);
  w.scroll(0, -300, true, 0, 0, false, 0);
  w.zoom_step(8);
  EXPECT_NEAR((w.zoom() - 0.28125) / (0.28125 * 4), 0.129, 0.001);
  w.zoom_step(1000);
  // Pressing ends the animation where it is.
  const double at = w.zoom();
  w.press(1, 1);
  EXPECT_FALSE(w.zooming());
  EXPECT_EQ(w.target_zoom(), at);
}

TEST(MapViewport, DragAndPinch) {
  MapViewport v;
  v.move(50, 50);  // no drag without a press
  EXPECT_EQ(v.offset_x(), 0);
  v.press(10, 10);
  v.move(15, 7);
  v.move(20, 4);
  EXPECT_EQ(v.offset_x(), 10);
  EXPECT_EQ(v.offset_y(), -6);
  v.release();
  v.move(100, 100);
  EXPECT_EQ(v.offset_x(), 10);

  MapViewport p;  // zoom 1
  p.pinch_started(64, 32);
  p.pinch_updated(2, 64, 32);
  EXPECT_EQ(p.zoom(), 2);
  EXPECT_EQ(p.target_zoom(), 2);
  EXPECT_DOUBLE_EQ((64 - p.offset_x()) / p.tile_edge(), 1.0);
  EXPECT_DOUBLE_EQ((32 - p.offset_y()) / p.tile_edge(), 0.5);
  p.pinch_updated(1000, 64, 32);
  EXPECT_EQ(p.zoom(), 64);
  p.pinch_ended();
  p.pinch_updated(0.5, 0, 0);
  EXPECT_EQ(p.zoom(), 64);
}

TEST(MapViewport, TilesInViewAndUnderThePointer) {
  MapViewport v;
  v.set_map_width(400);
  v.set_map_height(144);
  EXPECT_EQ(v.first_col(), 0);
  EXPECT_EQ(v.last_col(), 6);
  EXPECT_EQ(v.first_row(), 0);
  EXPECT_EQ(v.last_row(), 2);
  struct Case {
    double pointer_x;
    int col;
  };
  for (const Case c : {Case{130, 2}, Case{-1, -1}, Case{63.9, 0}, Case{64, 1}, Case{-64, -1},
                       Case{-64.5, -2}, Case{std::nan(""), 0}, Case{1e12, 2147483647}}) {
    v.set_pointer_x(c.pointer_x);
    EXPECT_EQ(v.pointer_col(), c.col) << c.pointer_x;
  }
  v.set_offset_x(-640);
  EXPECT_EQ(v.first_col(), 10);
  EXPECT_EQ(v.last_col(), 16);
  EXPECT_EQ(MapViewport::floor_to_int(-1e12), std::numeric_limits<int>::min());
}
