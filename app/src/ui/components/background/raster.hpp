#pragma once
// The software path of the background: a perspective projection of the
// scene's faces, a triangle rasteriser with a depth buffer and premultiplied
// source-over blending, and fixed-width outline quads. Qt-free: the caller
// owns the colour buffer it draws into (the UI shares finished frames).

#include <cstdint>
#include <string>
#include <vector>

#include "ui/components/background/scene.hpp"

namespace ui::components::background::raster {

struct Projected {
  float x = 0, y = 0;  // pixels, y downwards
  float depth = 0;     // 1 / camera distance
};

// The depth buffer and the colour buffer of the frame being drawn.
class Canvas {
 public:
  // (Re)creates the depth buffer; a 0 dimension counts as 1.
  void resize(std::uint32_t width, std::uint32_t height);
  // The colour buffer to draw into: width x height premultiplied RGBA words.
  void set_target(std::uint32_t* pixels) { colour_ = pixels; }
  void clear();  // colour transparent, depth 0

  std::uint32_t width() const { return width_; }
  std::uint32_t height() const { return height_; }
  std::uint32_t* colour() { return colour_; }
  std::vector<float>& depth() { return depth_; }

 private:
  std::uint32_t width_ = 1;
  std::uint32_t height_ = 1;
  std::vector<float> depth_ = std::vector<float>(1, 0.0f);
  std::uint32_t* colour_ = nullptr;
};

enum class Mode {
  Fill,  // depth-tested, writes depth, blends source-over
  Edge,  // drawn where it is not behind the nearest fill, overwrites, keeps depth
};

Projected project(const scene::Vec3& point, float camera_depth, float focal, float width,
                  float height);

void fill_triangle(Canvas& canvas, Projected a, Projected b, Projected c, std::uint32_t colour,
                   Mode mode, bool exclude_first_edge);
// Triangles (a, b, c) and (a, c, d): the shared diagonal is drawn once.
void fill_quad(Canvas& canvas, Projected a, Projected b, Projected c, Projected d,
               std::uint32_t colour, Mode mode);

// Source-over of premultiplied bytes.
std::uint8_t blend_channel(std::uint8_t dst, std::uint8_t src, std::uint8_t src_alpha);

struct FrameRequest {
  std::uint32_t width = 1, height = 1;
  float scale = 1;  // the outline half-width in pixels
  float camera_depth = 0;
  float red = 0, green = 0, blue = 0;
  bool dark = true;
};

// Draws one world frame into the canvas's target (resized to the request
// first, so the target must have the request's size). Returns the number of faces.
std::size_t draw_world(Canvas& canvas, scene::Scene& scene, const FrameRequest& request,
                       std::vector<std::array<Projected, 4>>& projected);

}  // namespace ui::components::background::raster
