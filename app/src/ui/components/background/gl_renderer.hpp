#pragma once
// The OpenGL world renderer itself, on the current context: the window's
// hooks (gl.cpp) drive it, and the benchmark draws with it directly.

#include <QImage>
#include <QOpenGLExtraFunctions>

#include <array>
#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/components/background/controller.hpp"
#include "ui/components/background/gl.hpp"
#include "ui/components/background/scene.hpp"
#include "ui/models/world_frame_item.hpp"

namespace ui::components::background::gl {

using Clock = std::chrono::steady_clock;

struct Program {
  GLuint id = 0;
  std::vector<GLint> uniforms;
};

// The GL state a frame changes, saved before and restored after it.
struct SavedState {
  GLint framebuffer, program, vertex_array, array_buffer, element_buffer, texture, active_texture,
      renderbuffer, depth_func;
  std::array<GLint, 4> viewport;
  GLboolean blend, depth_test, scissor_test, depth_mask;
};

class GpuRenderer {
 public:
  static std::expected<std::unique_ptr<GpuRenderer>, std::string> create(const Options& options,
                                                                         int width, int height);
  ~GpuRenderer();

  struct FrameInputs {
    int width, height;  // render size
    float red, green, blue;
    bool dark;
    bool scene_visible;
  };
  // Draws one frame; returns whether it drew, and the new display texture
  // when the targets were (re)made.
  bool frame(const FrameInputs& in, controller::SharedGpuState& gpu,
             std::optional<models::WorldTexture>& new_texture);
  std::optional<QImage> read_back();

 private:
  GpuRenderer() = default;
  std::expected<Program, std::string> build(const std::string& header, const char* vertex_body,
                                            const char* fragment_body, bool camera,
                                            const std::vector<const char*>& uniforms);
  std::expected<void, std::string> ensure_targets(int width, int height);
  void delete_targets();
  SavedState save_state();
  void restore_state(const SavedState& s);
  void set_camera_uniforms(const Program& p, float depth, float focal, float half_w, float half_h);

  QOpenGLExtraFunctions f_;
  Program fill_, outline_, composite_;
  GLuint composite_vao_ = 0, composite_vbo_ = 0;
  GLuint fill_vao_ = 0, fill_vbo_ = 0, fill_ibo_ = 0;
  GLuint outline_vao_ = 0, outline_vbo_ = 0;
  scene::Scene scene_;
  int width_ = 0, height_ = 0;
  GLuint world_fbo_ = 0, world_texture_ = 0, depth_rbo_ = 0;
  GLuint display_fbo_ = 0, display_texture_ = 0;
  bool texture_shown_ = false;
  std::optional<Clock::time_point> last_frame_;
  Clock::time_point created_;
  std::uint64_t frames_ = 0;
  GLsizei fill_count_ = 0, outline_count_ = 0;
};

}  // namespace ui::components::background::gl
