/*
 * Keeps one mapping from blocks to pixels, pixel = offset + zoom * block, and moves it for drags,
 * scrolls, pinches and the opening fit. The tile indices are bindings on that mapping, so they
 * follow a new zoom or offset by themselves. Wheel zoom and pinch remember the point they act on
 * in tile units, which a zoom leaves unchanged, then solve for the offset that holds it in place.
 * scroll merely sets a target; zoom_step moves towards it on a millisecond clock.
 */
#include "map_viewport.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui::overlays::content::world_map {

namespace {

double clamp_zoom(double zoom) {
  // std::clamp would hand a NaN straight back, and it would spread into the offsets.
  if (std::isnan(zoom)) return MapViewport::kMinZoom;
  return std::clamp(zoom, MapViewport::kMinZoom, MapViewport::kMaxZoom);
}

}  // namespace

MapViewport::MapViewport(QObject* parent) : QObject(parent) {
  // With zoom 1, offset_x -100 and a map 800 wide, tile_edge is 64, first_col is floor(1.56) = 1
  // and last_col is floor(14.06) = 14.
  tile_edge_.setBinding([this] { return zoom() * kTileBlocks; });
  first_col_.setBinding([this] { return floor_to_int(-offset_x() / tile_edge()); });
  last_col_.setBinding([this] { return floor_to_int((map_width() - offset_x()) / tile_edge()); });
  first_row_.setBinding([this] { return floor_to_int(-offset_y() / tile_edge()); });
  last_row_.setBinding([this] { return floor_to_int((map_height() - offset_y()) / tile_edge()); });
  pointer_col_.setBinding(
      [this] { return floor_to_int((pointer_x() - offset_x()) / tile_edge()); });
  pointer_row_.setBinding(
      [this] { return floor_to_int((pointer_y() - offset_y()) / tile_edge()); });
}

int MapViewport::floor_to_int(double value) {
  if (std::isnan(value)) return 0;
  const double floored = std::floor(value);
  // Checked before the cast, which is undefined for a value outside int.
  if (floored <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (floored >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(floored);
}

bool MapViewport::has_area() const {
  return map_width() > 0 && map_height() > 0;
}

void MapViewport::stop_zoom() {
  set_zooming(false);
  // scroll multiplies the target, so a leftover one would carry into the next wheel step.
  set_target_zoom(zoom());
}

void MapViewport::press(double x, double y) {
  stop_zoom();
  set_dragging(true);
  drag_x_ = x;
  drag_y_ = y;
}

void MapViewport::move(double x, double y) {
  if (!dragging()) return;
  set_offset_x(offset_x() + x - drag_x_);
  set_offset_y(offset_y() + y - drag_y_);
  drag_x_ = x;
  drag_y_ = y;
}

void MapViewport::release() {
  set_dragging(false);
}

bool MapViewport::scroll(double delta_x, double delta_y, bool fine, double x, double y,
                         bool recent_input, double now) {
  if (recent_input) {
    set_offset_x(offset_x() + delta_x);
    set_offset_y(offset_y() + delta_y);
    stop_zoom();
    return true;
  }
  const double k = fine ? -0.01 : -0.0016;
  // A delta_y of 120 gives exp(-0.192), about 0.83, or about 0.30 with fine.
  const double factor = std::clamp(std::exp(delta_y * k), 0.2, 5.0);
  if (!has_area() || std::isnan(factor)) return true;
  anchor_col_ = (x - offset_x()) / tile_edge();
  anchor_row_ = (y - offset_y()) / tile_edge();
  anchor_x_ = x;
  anchor_y_ = y;
  set_target_zoom(clamp_zoom(target_zoom() * factor));
  last_tick_ = now;
  set_zooming(true);
  return true;
}

void MapViewport::zoom_step(double now) {
  if (std::abs(target_zoom() - zoom()) < 0.0005) {
    set_zoom(target_zoom());
    set_zooming(false);
  } else {
    // An 8 ms step covers about 13% of the remaining gap. The 50 ms cap keeps a stall from
    // becoming a jump.
    const double dt = std::clamp((now - last_tick_) / 1000.0, 0.004, 0.05);
    set_zoom(zoom() + (1 - std::pow(0.75, 60 * dt)) * (target_zoom() - zoom()));
  }
  last_tick_ = now;
  set_offset_x(anchor_x_ - zoom() * kTileBlocks * anchor_col_);
  set_offset_y(anchor_y_ - zoom() * kTileBlocks * anchor_row_);
}

void MapViewport::fit_step(double now) {
  const double w = map_width();
  const double h = map_height();
  if (!(w > 0) || !(h > 0)) return;
  if (std::abs(w - fitted_width_) < 0.000001 && std::abs(h - fitted_height_) < 0.000001) {
    // The size must hold for 60 ms before the fit ends; a change refits and restarts the wait.
    if (now - fit_time_ >= 60) set_fitting(false);
    return;
  }
  fitted_width_ = w;
  fitted_height_ = h;
  fit_time_ = now;
  set_zoom(clamp_zoom(std::min(w, h) / 512));
  set_target_zoom(zoom());
  set_offset_x(w / 2 - zoom() * spawn_x());
  set_offset_y(h / 2 - zoom() * spawn_z());
}

void MapViewport::pinch_started(double center_x, double center_y) {
  set_pinching(true);
  pinch_start_zoom_ = zoom();
  pinch_col_ = (center_x - offset_x()) / tile_edge();
  pinch_row_ = (center_y - offset_y()) / tile_edge();
  stop_zoom();
}

void MapViewport::pinch_updated(double scale, double center_x, double center_y) {
  if (!pinching()) return;
  // scale counts from the pinch's start, hence the start zoom and not the current one.
  const double z = clamp_zoom(scale * pinch_start_zoom_);
  set_zoom(z);
  set_target_zoom(z);
  set_offset_x(center_x - z * kTileBlocks * pinch_col_);
  set_offset_y(center_y - z * kTileBlocks * pinch_row_);
}

void MapViewport::pinch_ended() {
  set_pinching(false);
}

void MapViewport::pinch_cancelled() {
  set_pinching(false);
  stop_zoom();
}

void MapViewport::restart(double now) {
  stop_zoom();
  set_fitting(true);
  // No positive size matches -1, so fit_step fits afresh.
  fitted_width_ = -1;
  fitted_height_ = -1;
  fit_step(now);
}

}  // namespace ui::overlays::content::world_map
