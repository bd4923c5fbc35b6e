/*
 * Checks the software rasteriser in stages: single triangles and quads, the projection of scene
 * points onto the canvas, and a whole world frame. The small tests draw through Frame, which binds
 * a canvas to its own zeroed pixels. Depth is the reciprocal of distance, so the larger value is
 * nearer. The last test also saves its picture and needs a writable screenshot directory.
 */
#include "ui/components/background/raster.hpp"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <random>
#include <vector>

#include "pelmo_build_paths.h"
#include "ui/components/background/scene.hpp"

namespace {

namespace bg = ui::components::background;
using bg::raster::Canvas;
using bg::raster::Mode;
using bg::raster::Projected;

struct Frame {
  std::vector<std::uint32_t> pixels;
  Canvas canvas;
  // The canvas draws through the raw pointer set here, so pixels must keep its size and storage as
  // long as the canvas is used.
  Frame(std::uint32_t w, std::uint32_t h) : pixels(w * h, 0) {
    canvas.resize(w, h);
    canvas.set_target(pixels.data());
  }
  std::uint32_t at(int x, int y) const { return pixels[y * canvas.width() + x]; }
  int alpha(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
};

constexpr std::uint32_t kGrey30 = 0x4D262626;  // premultiplied 0.5 grey at 0.3

TEST(BackgroundRaster, AQuadsDiagonalIsBlendedOnceAndASecondFillAddsUp) {
  Frame f(4, 4);
  // The diagonal a-c runs through the centres (1.5, 1.5) and (2.5, 2.5).
  const Projected a{0.5f, 0.5f, 0.5f}, b{3.5f, 0.5f, 0.5f}, c{3.5f, 3.5f, 0.5f},
      d{0.5f, 3.5f, 0.5f};
  bg::raster::fill_quad(f.canvas, a, b, c, d, kGrey30, Mode::Fill);
  // The quad's sides pass through the outermost pixel centres, at 0.5 and 3.5, so 77 everywhere
  // shows that border centres are included. Had both triangles drawn the shared diagonal, its
  // pixels would hold 131.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(f.alpha(x, y), 77) << x << "," << y;
  bg::raster::fill_quad(f.canvas, a, b, c, d, kGrey30, Mode::Fill);
  EXPECT_EQ(f.alpha(1, 1), 131);  // 77 + 77 - floor(77 * 77 / 256)
  EXPECT_EQ(f.alpha(0, 3), 131);
  EXPECT_EQ(f.at(2, 2) & 0xFF, bg::raster::blend_channel(0x26, 0x26, 77));
}

TEST(BackgroundRaster, OutlinesYieldToNearerFillsAndReplaceTheirOwnFace) {
  Frame f(8, 8);
  const auto square = [](float depth) {
    return std::array<Projected, 4>{Projected{0, 0, depth}, Projected{8, 0, depth},
                                    Projected{8, 8, depth}, Projected{0, 8, depth}};
  };
  auto near = square(0.5f);
  bg::raster::fill_quad(f.canvas, near[0], near[1], near[2], near[3], kGrey30, Mode::Fill);
  auto behind = square(0.4f);
  bg::raster::fill_quad(f.canvas, behind[0], behind[1], behind[2], behind[3], 0xFF0000FF,
                        Mode::Edge);
  EXPECT_EQ(f.at(4, 4), kGrey30);
  // At equal depth the outline wins, which lets a face carry its own outline when that is drawn
  // after the fill.
  bg::raster::fill_quad(f.canvas, near[0], near[1], near[2], near[3], 0xFF0000FF, Mode::Edge);
  EXPECT_EQ(f.at(4, 4), 0xFF0000FFu);
  // The outline kept the fill's depth: a second fill at the same depth still blends.
  bg::raster::fill_quad(f.canvas, near[0], near[1], near[2], near[3], kGrey30, Mode::Fill);
  EXPECT_NE(f.at(4, 4), 0xFF0000FFu);
}

TEST(BackgroundRaster, TrianglesOffTheCanvasOrNotFiniteDrawNothingAndEdgesClip) {
  Frame f(10, 10);
  const std::uint32_t c = 0xFFFFFFFF;
  // Three different reasons to draw nothing: wholly left of x = 0, a NaN coordinate, and two equal
  // corners, which give zero area.
  bg::raster::fill_triangle(f.canvas, {-5, 0, 1}, {-0.1f, 0, 1}, {-3, 9, 1}, c, Mode::Fill, false);
  bg::raster::fill_triangle(f.canvas, {NAN, 0, 1}, {5, 0, 1}, {5, 5, 1}, c, Mode::Fill, false);
  bg::raster::fill_triangle(f.canvas, {1, 1, 1}, {1, 1, 1}, {8, 8, 1}, c, Mode::Fill, false);
  for (std::uint32_t p : f.pixels) EXPECT_EQ(p, 0u);
  bg::raster::fill_triangle(f.canvas, {-20, -20, 1}, {30, -20, 1}, {5, 40, 1}, c, Mode::Fill,
                            false);
  EXPECT_EQ(f.at(0, 0), c);
  EXPECT_EQ(f.at(9, 9), c);
}

// Spans and scan direction against a plain per-pixel inside test.
TEST(BackgroundRaster, SpansMatchThePerPixelInsideTestInBothScanDirections) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coord(-12, 60);  // quarter pixels, partly off a 12 x 10 canvas
  for (int round = 0; round < 400; ++round) {
    Projected p[3];
    // Quarters are exact in binary floating point, so the reference can compare with zero, without
    // a tolerance, for centres that lie right on an edge.
    for (auto& v : p) v = {coord(random) / 4.0f, coord(random) / 4.0f, 0.5f};
    const bool exclude = round % 2 == 1;
    Frame f(12, 10);
    bg::raster::fill_triangle(f.canvas, p[0], p[1], p[2], 0xFFFFFFFF, Mode::Edge, exclude);
    const double area =
        (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 12; ++x) {
        const double cx = x + 0.5, cy = y + 0.5;
        // Twice the signed area of the triangle s, t, pixel centre, negated for the opposite
        // winding so that inside is positive either way. With s = (0, 0), t = (4, 0), centre (0.5,
        // 0.5) and a positive area it is 4 x 0.5 - 0 = 2.
        auto e = [&](const Projected& s, const Projected& t) {
          const double v = (t.x - s.x) * (cy - s.y) - (t.y - s.y) * (cx - s.x);
          return area > 0 ? v : -v;
        };
        const double ab = e(p[0], p[1]), bc = e(p[1], p[2]), ca = e(p[2], p[0]);
        // Only the first edge, p[0] to p[1], can be made exclusive; centres on the other two still
        // count as inside.
        const bool inside = area != 0 && (ab > 0 || (ab == 0 && !exclude)) && bc >= 0 && ca >= 0;
        ASSERT_EQ(f.at(x, y) != 0, inside) << "round " << round << " pixel " << x << "," << y;
      }
    }
  }
}

TEST(BackgroundRaster, ProjectionPutsTheFarGroundOnTheLowerHalf) {
  bg::scene::Scene scene;
  const float w = 320, h = 180;
  scene.update(4.0f, h / w, false);
  const float focal = (w / 2) / bg::scene::kHalfFovTan;
  const auto& q = scene.far_quad();
  const auto lt = bg::raster::project(q[0], 4.0f, focal, w, h);
  const auto rb = bg::raster::project(q[3], 4.0f, focal, w, h);
  EXPECT_NEAR(lt.x, 0, 0.01);
  EXPECT_NEAR(lt.y, h / 2, 0.01);
  EXPECT_NEAR(rb.x, w, 0.01);
  EXPECT_NEAR(rb.y, h, 0.01);
  EXPECT_NEAR(lt.depth, 1.0f / 120, 1e-6);
  // A point only 0.1 ahead is treated as 0.2 ahead, giving 5 instead of 10, which bounds the
  // division close to the camera.
  EXPECT_FLOAT_EQ(bg::raster::project({0, 0, 4.1f}, 4.0f, focal, w, h).depth, 1 / 0.2f);
}

TEST(BackgroundRaster, AWorldFrameCoversTheLowerHalfAndLeavesTheSkyClear) {
  const std::uint32_t w = 320, h = 180;
  // The filler is not zero, so the clear sky below proves that draw_world wipes the target itself.
  // It also takes the size from the request, as this canvas is not resized here.
  std::vector<std::uint32_t> pixels(w * h, 0xDEADBEEF);
  Canvas canvas;
  canvas.set_target(pixels.data());
  bg::scene::Scene scene;
  std::vector<std::array<Projected, 4>> projected;
  // Mocha's base colour, dark: white-mixed outlines.
  const bg::raster::FrameRequest request{
      w, h, 1.0f, 7.5f, 0x1e / 255.f, 0x1e / 255.f, 0x2e / 255.f, true};
  const std::size_t faces = bg::raster::draw_world(canvas, scene, request, projected);
  EXPECT_GT(faces, 1000u);
  for (std::uint32_t y = 0; y < h / 2 - 3; ++y)
    for (std::uint32_t x = 0; x < w; ++x) ASSERT_EQ(pixels[y * w + x], 0u) << x << "," << y;
  for (std::uint32_t y = h / 2 + 1; y < h; ++y)
    for (std::uint32_t x = 0; x < w; ++x) ASSERT_GE(pixels[y * w + x] >> 24, 77u) << x << "," << y;

  // QImage wraps the buffer without copying it, so pixels must outlive image.
  QImage image(reinterpret_cast<const uchar*>(pixels.data()), w, h,
               QImage::Format_RGBA8888_Premultiplied);
  QImage shown(w, h, QImage::Format_ARGB32_Premultiplied);
  shown.fill(QColor(0x1e, 0x1e, 0x2e));
  {
    QPainter painter(&shown);
    painter.drawImage(0, 0, image);
  }
  QDir().mkpath(PELMO_SCREENSHOT_DIR);
  ASSERT_TRUE(shown.save(QStringLiteral(PELMO_SCREENSHOT_DIR "/background-world.png")));
}

}  // namespace
