// The background's frames at the default window (840 x 532, drawn at
// 907 x 575): the CPU world frame (scene update, ground, fills, edges) against
// the OpenGL frame on the same flight (draw and glFinish, on Mesa's llvmpipe
// under Xvfb), both over several block rebuilds. Also the CPU frame of a
// 1920 x 1080 window (1578 x 887) and one sky draw against the CPU frame.

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "best_of.hpp"
#include "ui/components/background/controller.hpp"
#include "ui/components/background/gl_renderer.hpp"
#include "ui/components/background/raster.hpp"
#include "ui/components/background/scene.hpp"
#include "ui/components/background/sky.hpp"

namespace {

namespace bg = ui::components::background;

constexpr int kFrames = 40;      // a flight of four blocks:
constexpr float kStep = 0.1f;    // a rebuild every ten frames
constexpr float kBase = 0.118f;  // a dark palette's base

// Seconds per CPU world frame at w x h over the flight.
double cpu_frame(std::uint32_t w, std::uint32_t h, float k) {
  std::vector<std::uint32_t> pixels(std::size_t{w} * h);
  bg::raster::Canvas canvas;
  canvas.set_target(pixels.data());
  bg::scene::Scene scene;
  std::vector<std::array<bg::raster::Projected, 4>> projected;
  return best_of(3, 1,
                 [&] {
                   for (int i = 0; i < kFrames; ++i) {
                     bg::raster::draw_world(canvas, scene,
                                            {w, h, k, 5.0f + i * kStep, kBase, kBase, kBase, true},
                                            projected);
                   }
                 }) /
         kFrames;
}

// Seconds per OpenGL frame, or none without a display or OpenGL 3.3.
std::optional<double> gpu_frame(std::uint32_t w, std::uint32_t h) {
  if (std::getenv("DISPLAY") == nullptr) return std::nullopt;
  QSurfaceFormat format;
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  QOpenGLContext context;
  context.setFormat(format);
  if (!context.create()) return std::nullopt;
  QOffscreenSurface surface;
  surface.setFormat(context.format());
  surface.create();
  if (!context.makeCurrent(&surface)) return std::nullopt;
  auto renderer = bg::gl::GpuRenderer::create({}, static_cast<int>(w), static_cast<int>(h));
  if (!renderer) {
    std::fprintf(stderr, "no OpenGL renderer: %s\n", renderer.error().c_str());
    return std::nullopt;
  }
  bg::controller::SharedGpuState gpu;
  std::optional<ui::models::WorldTexture> texture;
  const bg::gl::GpuRenderer::FrameInputs inputs{
      static_cast<int>(w), static_cast<int>(h), kBase, kBase, kBase, true, true};
  auto* f = context.functions();
  const double seconds = best_of(3, 1,
                                 [&] {
                                   for (int i = 0; i < kFrames; ++i) {
                                     gpu.camera_depth = 5.0f + i * kStep;
                                     (*renderer)->frame(inputs, gpu, texture);
                                     f->glFinish();
                                   }
                                 }) /
                         kFrames;
  renderer->reset();
  context.doneCurrent();
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("DISPLAY") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const auto small = bg::controller::render_size(840, 532, true);
  const auto large = bg::controller::render_size(1920, 1080, true);
  const double cpu = cpu_frame(small.width, small.height, small.k);
  const double cpu_large = cpu_frame(large.width, large.height, large.k);
  const double sky =
      best_of(3, 1, [&] { (void)bg::sky::draw(small.width, small.height, 1.08f, true); });

  std::printf("CPU world frame %ux%u: %.2f ms\n", small.width, small.height, cpu * 1e3);
  if (const auto gpu = gpu_frame(small.width, small.height)) {
    std::printf("GPU world frame %ux%u (llvmpipe, glFinish): %.2f ms\n", small.width, small.height,
                *gpu * 1e3);
    std::printf("CPU / GPU: %.2f\n", cpu / *gpu);
  } else {
    std::printf("GPU world frame: no OpenGL display (run under xvfb-run)\n");
  }
  std::printf("CPU world frame %ux%u (1920x1080 window): %.2f ms, %.2fx the default window\n",
              large.width, large.height, cpu_large * 1e3, cpu_large / cpu);
  std::printf("sky %ux%u: %.2f ms, %.2fx one CPU world frame\n", small.width, small.height,
              sky * 1e3, sky / cpu);
  return 0;
}
