#pragma once
// The animated background.

#include "ui/globals/global.hpp"

namespace ui::globals {

class BackgroundBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(BackgroundBridge, Background)
  // Follow the palette: the colour behind the scene and whether it is dark.
  PELMO_PROPERTY(BackgroundBridge, QColor, base_color, QColor(Qt::transparent))
  PELMO_PROPERTY(BackgroundBridge, bool, dark, false)
  // Written by the background controller and the OpenGL renderer.
  PELMO_PROPERTY(BackgroundBridge, bool, camera_moving, false)
  PELMO_PROPERTY(BackgroundBridge, bool, sky_only, false)
  PELMO_PROPERTY(BackgroundBridge, bool, gpu_enabled, true)
  PELMO_IMAGE_PROPERTY(BackgroundBridge, sky_image)
  // The world: a CPU frame (QImage) or the OpenGL display texture (WorldTexture).
  Q_PROPERTY(QVariant world_frame READ world_frame WRITE set_world_frame NOTIFY world_frameChanged)

 public:
  QVariant world_frame() const { return world_frame_; }
  // Frames compare by identity (cache key, texture serial), never pixel by pixel.
  void set_world_frame(const QVariant& value);
  void set_world_frame(const QImage& image) { set_world_frame(QVariant::fromValue(image)); }
  Q_SIGNAL void world_frameChanged();

 private:
  QVariant world_frame_;
  // False while an opaque picture covers the whole scene.
  PELMO_PROPERTY(BackgroundBridge, bool, scene_visible, true)
  PELMO_IMAGE_PROPERTY(BackgroundBridge, image_a)
  PELMO_PROPERTY(BackgroundBridge, qreal, image_a_opacity, 0.0)
  PELMO_IMAGE_PROPERTY(BackgroundBridge, image_b)
  PELMO_PROPERTY(BackgroundBridge, qreal, image_b_opacity, 0.0)
  PELMO_PROPERTY(BackgroundBridge, qreal, image_darkness, 0.0)
  PELMO_PROPERTY(BackgroundBridge, qreal, parallax_x, 0.0)
  PELMO_PROPERTY(BackgroundBridge, qreal, parallax_y, 0.0)
  PELMO_CALLBACK0(void, viewport_changed)

 public:
  explicit BackgroundBridge(UiGlobals& owner);
};

}  // namespace ui::globals
