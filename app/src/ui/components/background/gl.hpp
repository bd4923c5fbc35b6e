#pragma once
// The background world drawn with OpenGL inside Qt Quick's rendering: set up
// when the scene graph is initialised, one frame before each UI frame (inside
// beginExternalCommands/endExternalCommands), torn down when the scene graph
// is invalidated. It draws faces and outlines into an off-screen target at
// 1.08 times the window, resolves it (premultiplied, as Qt Quick blends) into
// a display texture that the UI shows as BackgroundBridge.world_frame, and
// reports Pending, Running or Failed through SharedGpuState. A software
// rasteriser counts as no OpenGL renderer: it draws nothing and reports Failed.
//
// On xcb Qt renders on a render thread of its own: the renderer lives there,
// reads the bridge and the window only while the UI thread is blocked in the
// scene graph's synchronisation, and posts its bridge writes to the UI thread.

#include <QImage>
#include <QQuickWindow>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ui/components/background/controller.hpp"

namespace ui::components::background::gl {

// The shader version header for a context's GL_VERSION string.
std::string version_header(std::string_view gl_version);

// Where OpenGL runs on a context with this GL_RENDERER string. Mesa's software
// rasterisers (llvmpipe, softpipe, swrast) run it on the CPU, which then
// pays for every frame of the world twice (drawing it, then composing the
// window around it): there the background is the sky alone, as without OpenGL.
enum class WorldPath { OpenGL, Cpu };
WorldPath world_path(std::string_view gl_renderer);

struct Options {
  // Draws with OpenGL on a software rasteriser too (tests, whose X server
  // has no other).
  bool draw_on_software = false;
  // Replaces the outline program's vertex shader body (tests).
  std::string outline_vertex_body;
  // Called on the render thread after a drawn frame with the display texture
  // read back (tests; unset in the program).
  std::function<void(const QImage&)> frame_read_back;
};

// Connects the renderer to the window's scene graph; call on the UI thread
// before the window is exposed.
void install(QQuickWindow& window, std::shared_ptr<controller::SharedGpuState> gpu,
             Options options = {});

}  // namespace ui::components::background::gl
