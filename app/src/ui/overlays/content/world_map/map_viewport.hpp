#pragma once
// The pan and zoom of the world-map preview: where block (0, 0) sits, how many
// pixels a block takes, which tiles are in view and which one is under the
// pointer, and how drags, the wheel, a pinch and the opening fit change them.
// The view owns the timers and the input areas and forwards their events here.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QProperty>

#include <cstdint>

namespace ui::overlays::content::world_map {

class MapViewport : public QObject {
  Q_OBJECT
  QML_ELEMENT

#define PELMO_VIEWPORT_PROPERTY(Type, name, initial)                                             \
  Q_PROPERTY(Type name READ name WRITE set_##name NOTIFY name##Changed BINDABLE bindable_##name) \
                                                                                                 \
 public:                                                                                         \
  Type name() const {                                                                            \
    return name##_.value();                                                                      \
  }                                                                                              \
  void set_##name(Type value) {                                                                  \
    name##_.setValue(value);                                                                     \
  }                                                                                              \
  QBindable<Type> bindable_##name() {                                                            \
    return QBindable<Type>(&name##_);                                                            \
  }                                                                                              \
  Q_SIGNAL void name##Changed();                                                                 \
                                                                                                 \
 private:                                                                                        \
  Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(MapViewport, Type, name##_, initial,                      \
                                       &MapViewport::name##Changed)

#define PELMO_VIEWPORT_RESULT(Type, name)                                       \
  Q_PROPERTY(Type name READ name NOTIFY name##Changed BINDABLE bindable_##name) \
                                                                                \
 public:                                                                        \
  Type name() const {                                                           \
    return name##_.value();                                                     \
  }                                                                             \
  QBindable<Type> bindable_##name() const {                                     \
    return QBindable<Type>(&name##_);                                           \
  }                                                                             \
  Q_SIGNAL void name##Changed();                                                \
                                                                                \
 private:                                                                       \
  Q_OBJECT_BINDABLE_PROPERTY(MapViewport, Type, name##_, &MapViewport::name##Changed)

  // Inputs: the map's size (W × H, negative once the card is gone), the spawn
  // point in blocks and the pointer's position over the map.
  PELMO_VIEWPORT_PROPERTY(double, map_width, 0.0)
  PELMO_VIEWPORT_PROPERTY(double, map_height, 0.0)
  PELMO_VIEWPORT_PROPERTY(int, spawn_x, 0)
  PELMO_VIEWPORT_PROPERTY(int, spawn_z, 0)
  PELMO_VIEWPORT_PROPERTY(double, pointer_x, 0.0)
  PELMO_VIEWPORT_PROPERTY(double, pointer_y, 0.0)
  // Pixels per block, the scale the smooth zoom moves to, and where block (0, 0) is.
  PELMO_VIEWPORT_PROPERTY(double, zoom, 1.0)
  PELMO_VIEWPORT_PROPERTY(double, target_zoom, 1.0)
  PELMO_VIEWPORT_PROPERTY(double, offset_x, 0.0)
  PELMO_VIEWPORT_PROPERTY(double, offset_y, 0.0)
  // What runs: a drag, the smooth zoom (8 ms steps), the fit (16 ms steps), a pinch.
  PELMO_VIEWPORT_PROPERTY(bool, dragging, false)
  PELMO_VIEWPORT_PROPERTY(bool, zooming, false)
  PELMO_VIEWPORT_PROPERTY(bool, fitting, true)
  PELMO_VIEWPORT_PROPERTY(bool, pinching, false)
  // Pixel edge of one tile, the tiles in view and the tile under the pointer.
  PELMO_VIEWPORT_RESULT(double, tile_edge)
  PELMO_VIEWPORT_RESULT(int, first_col)
  PELMO_VIEWPORT_RESULT(int, last_col)
  PELMO_VIEWPORT_RESULT(int, first_row)
  PELMO_VIEWPORT_RESULT(int, last_row)
  PELMO_VIEWPORT_RESULT(int, pointer_col)
  PELMO_VIEWPORT_RESULT(int, pointer_row)

#undef PELMO_VIEWPORT_PROPERTY
#undef PELMO_VIEWPORT_RESULT

 public:
  static constexpr int kTileBlocks = 64;
  static constexpr double kMinZoom = 0.15;
  static constexpr double kMaxZoom = 64;

  explicit MapViewport(QObject* parent = nullptr);

  // floor(value), NaN as 0, held within 32 bits.
  static int floor_to_int(double value);

  // Pointer buttons: a press ends the smooth zoom and starts a drag.
  Q_INVOKABLE void press(double x, double y);
  Q_INVOKABLE void move(double x, double y);
  Q_INVOKABLE void release();
  // A wheel or touchpad scroll at (x, y); deltas in pixels, positive downwards.
  // `fine` (Control or Meta held) zooms in bigger steps. Always handled.
  Q_INVOKABLE bool scroll(double delta_x, double delta_y, bool fine, double x, double y,
                          bool recent_input, double now);
  Q_INVOKABLE void zoom_step(double now);
  Q_INVOKABLE void fit_step(double now);
  // A two-finger pinch; `scale` is 1 at its start.
  Q_INVOKABLE void pinch_started(double center_x, double center_y);
  Q_INVOKABLE void pinch_updated(double scale, double center_x, double center_y);
  Q_INVOKABLE void pinch_ended();
  Q_INVOKABLE void pinch_cancelled();
  // A new map: stop zooming and fit again from scratch.
  Q_INVOKABLE void restart(double now);

 private:
  void stop_zoom();
  bool has_area() const;

  double drag_x_ = 0;
  double drag_y_ = 0;
  double anchor_col_ = 0;
  double anchor_row_ = 0;
  double anchor_x_ = 0;
  double anchor_y_ = 0;
  double last_tick_ = 0;
  double fitted_width_ = -1;
  double fitted_height_ = -1;
  double fit_time_ = 0;
  double pinch_start_zoom_ = 1;
  double pinch_col_ = 0;
  double pinch_row_ = 0;
};

}  // namespace ui::overlays::content::world_map
