/*
 * Draws a perspective world of faces and outlines with raw OpenGL inside a Qt Quick window.
 * install() attaches a Hooks object whose slots turn scene graph signals into work on a
 * GpuRenderer: set_up creates it, synchronise copies the UI inputs, before_rendering draws a frame
 * and tear_down destroys it. A frame advances the camera depth held in the shared state, uploads
 * the geometry again if the scene rebuilt it, draws into the world target and copies that into the
 * display texture. The texture's name reaches the UI through a queued call, and only when the
 * targets are new. Errors during set-up come back as strings and end in Hooks::fail.
 */
#include "ui/components/background/gl.hpp"
#include "ui/components/background/gl_renderer.hpp"

#include <QMetaObject>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QPointer>
#include <QSGRendererInterface>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <expected>
#include <optional>
#include <vector>

#include "logging/log.hpp"
#include "shared/text.hpp"
#include "ui/components/background/background_bridge.hpp"
#include "ui/components/background/scene.hpp"
#include "ui/models/world_frame_item.hpp"

namespace ui::components::background::gl {

namespace {

constexpr std::string_view kTarget = "background";

// Placed between the version header and the body of the fill and outline vertex shaders. Both
// therefore project with the same values, which keeps an outline aligned with the face it belongs
// to, on screen and in depth.
constexpr const char* kCameraUniforms = R"(
uniform float uCamX;
uniform float uCamY;
uniform float uCamZ;
uniform float uFocal;
uniform float uHalfW;
uniform float uHalfH;
uniform float uNearZ;
uniform float uFarZ;
)";

// The perspective division is done by hand and w stays 1, so GL cannot clip what lies behind the
// camera and dz has to be above zero. Depth is linear in distance: with the near and far values
// set in set_camera_uniforms, dz 0.2 gives -1, 60.1 gives 0 and 120 gives 1. The clamp keeps
// vertices beyond that range on the near or far plane instead of having them clipped.
constexpr const char* kFillVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in float aAlpha;
out float vAlpha;
void main() {
  float dz = aPos.z - uCamZ;
  float s = uFocal / dz;
  float x = (aPos.x - uCamX) * s / uHalfW;
  float y = (aPos.y - uCamY) * s / uHalfH;
  float z = clamp((dz - uNearZ) / (uFarZ - uNearZ) * 2.0 - 1.0, -1.0, 1.0);
  gl_Position = vec4(x, y, z, 1.0);
  vAlpha = aAlpha;
}
)";

// Colour is multiplied by alpha here, which the GL_ONE, GL_ONE_MINUS_SRC_ALPHA blending in frame()
// relies on. A vertex alpha of 0.5 with a layer alpha of 0.3 gives 0.15.
constexpr const char* kFillFragment = R"(
in float vAlpha;
uniform vec4 uBgColor;
uniform float uLayerAlpha;
out vec4 outColor;
void main() {
  float a = vAlpha * uLayerAlpha;
  outColor = vec4(uBgColor.rgb * a, a);
}
)";

// Each vertex carries its own end of the segment and the other end, both projected to pixels
// before the offset is taken. For d = (10, 0) the normal is (0, 10), so a width of 2 moves the
// vertex one pixel up or down according to aSide. At the other end d is reversed and the normal
// flips, so vertices on the same side of the line need opposite aSide signs. A segment that
// projects to a point gets no offset, which avoids dividing by zero.
constexpr const char* kOutlineVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in float aMix;
layout(location = 2) in vec3 aOther;
layout(location = 3) in float aSide;
uniform float uEdgeWidth;
out float vMix;
// The segments are expanded into fixed-width quads in screen space, so that a
// sub-pixel line is never dropped by the rasteriser and cannot flicker as the
// camera moves.
void main() {
  float s0 = uFocal / (aPos.z - uCamZ);
  vec2 p0 = vec2((aPos.x - uCamX) * s0, (aPos.y - uCamY) * s0);
  float s1 = uFocal / (aOther.z - uCamZ);
  vec2 p1 = vec2((aOther.x - uCamX) * s1, (aOther.y - uCamY) * s1);
  vec2 d = p1 - p0;
  vec2 n = vec2(-d.y, d.x);
  float len = length(n);
  vec2 offset = len > 0.00001 ? n / len * uEdgeWidth * 0.5 : vec2(0.0);
  vec2 p = p0 + offset * aSide;
  float dz = aPos.z - uCamZ;
  float z = clamp((dz - uNearZ) / (uFarZ - uNearZ) * 2.0 - 1.0, -1.0, 1.0);
  gl_Position = vec4(p.x / uHalfW, p.y / uHalfH, z, 1.0);
  vMix = aMix;
}
)";

// vMix 0 gives the background colour and 1 the edge colour. Alpha is the layer's alone, and
// outlines are drawn with blending off, so crossing lines replace each other and do not add up to
// a denser spot.
constexpr const char* kOutlineFragment = R"(
in float vMix;
uniform vec4 uBgColor;
uniform vec4 uEdgeColor;
uniform float uLayerAlpha;
out vec4 outColor;
void main() {
  vec3 c = mix(uBgColor.rgb, uEdgeColor.rgb, vMix);
  outColor = vec4(c * uLayerAlpha, uLayerAlpha);
}
)";

// Takes positions that are already in clip space and maps -1..1 to texture coordinates 0..1.
constexpr const char* kCompositeVertex = R"(
layout(location = 0) in vec2 aPos;
out vec2 vUv;
void main() {
  vUv = aPos * 0.5 + 0.5;
  gl_Position = vec4(aPos, 0.0, 1.0);
}
)";

// Qt Quick's texture nodes blend premultiplied colour: the world stays so.
constexpr const char* kCompositeFragment = R"(
in vec2 vUv;
uniform sampler2D uWorld;
out vec4 outColor;
void main() {
  outColor = texture(uWorld, vUv);
}
)";

}  // namespace

// Compiles, links and looks up every uniform of the program's list.
std::expected<Program, std::string> GpuRenderer::build(const std::string& header,
                                                       const char* vertex_body,
                                                       const char* fragment_body, bool camera,
                                                       const std::vector<const char*>& uniforms) {
  // The info log is read before the shader is deleted, since it goes with the object. Logs longer
  // than the 2048-byte array are cut short, with the terminator kept.
  auto compile = [&](GLenum kind, const std::string& source) -> std::expected<GLuint, std::string> {
    const GLuint shader = f_.glCreateShader(kind);
    const char* text = source.c_str();
    f_.glShaderSource(shader, 1, &text, nullptr);
    f_.glCompileShader(shader);
    GLint ok = 0;
    f_.glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
      std::array<char, 2048> log{};
      f_.glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
      f_.glDeleteShader(shader);
      return std::unexpected("shader did not compile: " + std::string(log.data()));
    }
    return shader;
  };
  // GLSL wants #version ahead of everything else, so the header comes first and the camera block
  // after it. Only vertex shaders get that block.
  const std::string camera_text = camera ? kCameraUniforms : "";
  auto vs = compile(GL_VERTEX_SHADER, header + camera_text + vertex_body);
  if (!vs) return std::unexpected(vs.error());
  auto fs = compile(GL_FRAGMENT_SHADER, header + fragment_body);
  if (!fs) {
    f_.glDeleteShader(*vs);
    return std::unexpected(fs.error());
  }
  Program program{f_.glCreateProgram(), {}};
  f_.glAttachShader(program.id, *vs);
  f_.glAttachShader(program.id, *fs);
  f_.glLinkProgram(program.id);
  // Deleting an attached shader only marks it; GL frees it together with the program. The two
  // names therefore need no tracking after this point, whether or not the link worked.
  f_.glDeleteShader(*vs);
  f_.glDeleteShader(*fs);
  GLint ok = 0;
  f_.glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
  if (ok == 0) {
    std::array<char, 2048> log{};
    f_.glGetProgramInfoLog(program.id, log.size(), nullptr, log.data());
    f_.glDeleteProgram(program.id);
    return std::unexpected("program did not link: " + std::string(log.data()));
  }
  // Locations are stored in list order, so the index constants below must match the order of the
  // names. GL also reports -1 for a uniform that is declared but has no effect on the output, so a
  // name may be listed only if the shaders really use it.
  for (const char* name : uniforms) {
    const GLint location = f_.glGetUniformLocation(program.id, name);
    if (location < 0) {
      f_.glDeleteProgram(program.id);
      return std::unexpected("uniform " + std::string(name) + " is missing");
    }
    program.uniforms.push_back(location);
  }
  return program;
}

namespace {
// Uniform indices of the programs, in the order they are looked up.
enum FillUniform { kCamX, kCamY, kCamZ, kFocal, kHalfW, kHalfH, kNearZ, kFarZ, kBgColor };
// Both world programs list the eight camera names first and uBgColor ninth, which is why
// FillUniform serves the outline program as well. From index 9 on the lists differ: uLayerAlpha is
// 9 in the fill program but 10 in the outline program.
constexpr int kFillLayerAlpha = 9;
constexpr int kOutlineEdgeColor = 9, kOutlineLayerAlpha = 10, kOutlineEdgeWidth = 11;
}  // namespace

// Builds the programs, then the vertex arrays, then the targets. On any early return the
// unique_ptr destroys the partly built renderer, and the destructor releases what exists so far,
// because names not yet created are still zero.
std::expected<std::unique_ptr<GpuRenderer>, std::string> GpuRenderer::create(const Options& options,
                                                                             int width,
                                                                             int height) {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (context == nullptr) return std::unexpected(std::string("no current OpenGL context"));
  std::unique_ptr<GpuRenderer> r(new GpuRenderer());
  r->f_.initializeOpenGLFunctions();
  // glGetString can return null, which becomes an empty string here; version_header then picks the
  // desktop header.
  auto text = [&](GLenum name) {
    const auto* s = reinterpret_cast<const char*>(r->f_.glGetString(name));
    return std::string(s != nullptr ? s : "");
  };
  const std::string version = text(GL_VERSION);
  logging::info(kTarget, "GL: {} — {} — GLSL {}", version, text(GL_RENDERER),
                text(GL_SHADING_LANGUAGE_VERSION));
  const std::string header = version_header(version);

  // This order is the contract with FillUniform and the constants beside it. A new name goes in at
  // the same place in both.
  const auto camera = {"uCamX", "uCamY", "uCamZ", "uFocal", "uHalfW", "uHalfH", "uNearZ", "uFarZ"};
  std::vector<const char*> fill_names(camera);
  fill_names.insert(fill_names.end(), {"uBgColor", "uLayerAlpha"});
  std::vector<const char*> outline_names(camera);
  outline_names.insert(outline_names.end(),
                       {"uBgColor", "uEdgeColor", "uLayerAlpha", "uEdgeWidth"});
  auto build = [&](const char* vs, const char* fs, bool cam,
                   const std::vector<const char*>& names) {
    return r->build(header, vs, fs, cam, names);
  };
  // A replacement body still gets the header and the camera block in front, and it has to use
  // every uniform of outline_names that the fragment shader does not, or build() rejects the
  // program.
  const std::string outline_vs =
      options.outline_vertex_body.empty() ? kOutlineVertex : options.outline_vertex_body;
  auto fill = build(kFillVertex, kFillFragment, true, fill_names);
  if (!fill) return std::unexpected(fill.error());
  r->fill_ = *fill;
  auto outline = build(outline_vs.c_str(), kOutlineFragment, true, outline_names);
  if (!outline) return std::unexpected(outline.error());
  r->outline_ = *outline;
  auto composite = build(kCompositeVertex, kCompositeFragment, false, {"uWorld"});
  if (!composite) return std::unexpected(composite.error());
  r->composite_ = *composite;

  // Qt's own bindings are kept aside while the vertex arrays are filled. The element buffer needs
  // no saving, because its binding is part of whichever vertex array is bound.
  GLint previous_array = 0, previous_vao = 0;
  r->f_.glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &previous_array);
  r->f_.glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &previous_vao);
  auto& f = r->f_;
  f.glGenVertexArrays(1, &r->composite_vao_);
  f.glGenBuffers(1, &r->composite_vbo_);
  f.glBindVertexArray(r->composite_vao_);
  f.glBindBuffer(GL_ARRAY_BUFFER, r->composite_vbo_);
  // One oversized triangle covers the whole target: its corners give texture coordinates (0,0),
  // (2,0) and (0,2), and the part inside the viewport runs from 0 to 1 both ways.
  const std::array<float, 6> triangle{-1, -1, 3, -1, -1, 3};
  f.glBufferData(GL_ARRAY_BUFFER, sizeof(triangle), triangle.data(), GL_STATIC_DRAW);
  f.glEnableVertexAttribArray(0);
  f.glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, nullptr);

  f.glGenVertexArrays(1, &r->fill_vao_);
  f.glGenBuffers(1, &r->fill_vbo_);
  f.glGenBuffers(1, &r->fill_ibo_);
  // The vertex array is bound first because it records the element buffer binding, and
  // glVertexAttribPointer records the array buffer bound at the time of the call. Each fill vertex
  // is 16 bytes: three position floats, then alpha at byte 12.
  f.glBindVertexArray(r->fill_vao_);
  f.glBindBuffer(GL_ARRAY_BUFFER, r->fill_vbo_);
  f.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, r->fill_ibo_);
  f.glEnableVertexAttribArray(0);
  f.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 16, nullptr);
  f.glEnableVertexAttribArray(1);
  f.glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(12));

  f.glGenVertexArrays(1, &r->outline_vao_);
  f.glGenBuffers(1, &r->outline_vbo_);
  f.glBindVertexArray(r->outline_vao_);
  f.glBindBuffer(GL_ARRAY_BUFFER, r->outline_vbo_);
  // Component count and byte offset of aPos, aMix, aOther and aSide in a 32-byte vertex. The array
  // index is the shader location, so the order has to follow the layout qualifiers of
  // kOutlineVertex, and the offsets the scene's edge vertex type.
  const std::array<std::pair<GLint, GLsizeiptr>, 4> attributes{{{3, 0}, {1, 12}, {3, 16}, {1, 28}}};
  for (GLuint i = 0; i < attributes.size(); ++i) {
    f.glEnableVertexAttribArray(i);
    f.glVertexAttribPointer(i, attributes[i].first, GL_FLOAT, GL_FALSE, 32,
                            reinterpret_cast<void*>(attributes[i].second));
  }
  f.glBindVertexArray(static_cast<GLuint>(previous_vao));
  f.glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(previous_array));

  r->created_ = Clock::now();
  // Making the targets now lets a framebuffer error fail the set-up, before any frame is
  // attempted.
  if (auto targets = r->ensure_targets(width, height); !targets) {
    return std::unexpected(targets.error());
  }
  return r;
}

GpuRenderer::~GpuRenderer() {
  if (QOpenGLContext::currentContext() == nullptr) return;  // the context is gone with them
  delete_targets();
  for (GLuint program : {fill_.id, outline_.id, composite_.id}) {
    if (program != 0) f_.glDeleteProgram(program);
  }
  // GL ignores zero names in these calls, so a renderer that failed halfway through create() can
  // pass its unset members too.
  const std::array<GLuint, 3> arrays{composite_vao_, fill_vao_, outline_vao_};
  f_.glDeleteVertexArrays(arrays.size(), arrays.data());
  const std::array<GLuint, 4> buffers{composite_vbo_, fill_vbo_, fill_ibo_, outline_vbo_};
  f_.glDeleteBuffers(buffers.size(), buffers.data());
}

void GpuRenderer::delete_targets() {
  if (world_fbo_ != 0) f_.glDeleteFramebuffers(1, &world_fbo_);
  if (display_fbo_ != 0) f_.glDeleteFramebuffers(1, &display_fbo_);
  if (world_texture_ != 0) f_.glDeleteTextures(1, &world_texture_);
  if (display_texture_ != 0) f_.glDeleteTextures(1, &display_texture_);
  if (depth_rbo_ != 0) f_.glDeleteRenderbuffers(1, &depth_rbo_);
  // Zeroing the names makes a second call harmless and tells ensure_targets and read_back that
  // there are no targets.
  world_fbo_ = display_fbo_ = world_texture_ = display_texture_ = depth_rbo_ = 0;
  width_ = height_ = 0;
}

std::expected<void, std::string> GpuRenderer::ensure_targets(int width, int height) {
  // The usual path: the targets are remade only when the size changes or an earlier attempt
  // failed.
  if (world_fbo_ != 0 && width == width_ && height == height_) return {};
  // The display texture is about to get a new name, so frame() has to announce it again.
  texture_shown_ = false;
  const SavedState saved = save_state();
  delete_targets();
  auto texture = [&](GLuint& name) {
    f_.glGenTextures(1, &name);
    f_.glBindTexture(GL_TEXTURE_2D, name);
    f_.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                    nullptr);
    // GL's default minifying filter expects mipmaps, and a texture with only level 0 would be
    // incomplete without this. The world and display textures have equal sizes, so nearest
    // sampling copies texel for texel.
    f_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    f_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    f_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    f_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  };
  texture(world_texture_);
  texture(display_texture_);
  f_.glGenRenderbuffers(1, &depth_rbo_);
  f_.glBindRenderbuffer(GL_RENDERBUFFER, depth_rbo_);
  f_.glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  f_.glGenFramebuffers(1, &world_fbo_);
  f_.glBindFramebuffer(GL_FRAMEBUFFER, world_fbo_);
  f_.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, world_texture_, 0);
  f_.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_rbo_);
  f_.glGenFramebuffers(1, &display_fbo_);
  f_.glBindFramebuffer(GL_FRAMEBUFFER, display_fbo_);
  f_.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, display_texture_,
                            0);
  // Must be asked while the framebuffer is still bound. The state is restored before the result is
  // examined, so success and failure both hand the caller's bindings back.
  const GLenum status = f_.glCheckFramebufferStatus(GL_FRAMEBUFFER);
  restore_state(saved);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    delete_targets();
    return std::unexpected("incomplete framebuffer: " + std::to_string(status));
  }
  // The size is recorded only on success; after a failure it stays zero and the next call tries
  // again.
  width_ = width;
  height_ = height;
  return {};
}

SavedState GpuRenderer::save_state() {
  SavedState s{};
  f_.glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &s.framebuffer);
  f_.glGetIntegerv(GL_CURRENT_PROGRAM, &s.program);
  f_.glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &s.vertex_array);
  f_.glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &s.array_buffer);
  f_.glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &s.element_buffer);
  // This query answers for the active texture unit only, so the unit is saved along with it.
  f_.glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.texture);
  f_.glGetIntegerv(GL_ACTIVE_TEXTURE, &s.active_texture);
  f_.glGetIntegerv(GL_RENDERBUFFER_BINDING, &s.renderbuffer);
  f_.glGetIntegerv(GL_VIEWPORT, s.viewport.data());
  s.blend = f_.glIsEnabled(GL_BLEND);
  s.depth_test = f_.glIsEnabled(GL_DEPTH_TEST);
  s.scissor_test = f_.glIsEnabled(GL_SCISSOR_TEST);
  f_.glGetBooleanv(GL_DEPTH_WRITEMASK, &s.depth_mask);
  f_.glGetIntegerv(GL_DEPTH_FUNC, &s.depth_func);
  return s;
}

void GpuRenderer::restore_state(const SavedState& s) {
  auto enable = [&](GLenum cap, GLboolean on) { on ? f_.glEnable(cap) : f_.glDisable(cap); };
  f_.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(s.framebuffer));
  f_.glUseProgram(static_cast<GLuint>(s.program));
  // The vertex array goes before the element buffer, since binding an element buffer writes into
  // the vertex array that is current. In the other order one of the renderer's own arrays would be
  // changed.
  f_.glBindVertexArray(static_cast<GLuint>(s.vertex_array));
  f_.glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(s.array_buffer));
  f_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(s.element_buffer));
  // The unit has to be selected before the texture, or the texture would be bound to the unit the
  // frame used last.
  f_.glActiveTexture(static_cast<GLenum>(s.active_texture));
  f_.glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(s.texture));
  f_.glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(s.renderbuffer));
  f_.glViewport(s.viewport[0], s.viewport[1], s.viewport[2], s.viewport[3]);
  enable(GL_BLEND, s.blend);
  enable(GL_DEPTH_TEST, s.depth_test);
  enable(GL_SCISSOR_TEST, s.scissor_test);
  f_.glDepthMask(s.depth_mask);
  f_.glDepthFunc(static_cast<GLenum>(s.depth_func));
}

// Works for the fill and outline programs alike because their first eight uniforms agree. The
// program must already be in use, as glUniform1f acts on the current one.
void GpuRenderer::set_camera_uniforms(const Program& p, float depth, float focal, float half_w,
                                      float half_h) {
  f_.glUniform1f(p.uniforms[kCamX], scene::kCameraX);
  f_.glUniform1f(p.uniforms[kCamY], scene::kCameraY);
  f_.glUniform1f(p.uniforms[kCamZ], depth);
  f_.glUniform1f(p.uniforms[kFocal], focal);
  f_.glUniform1f(p.uniforms[kHalfW], half_w);
  f_.glUniform1f(p.uniforms[kHalfH], half_h);
  f_.glUniform1f(p.uniforms[kNearZ], 0.2f);
  f_.glUniform1f(p.uniforms[kFarZ], 120.0f);
}

// The targets are checked before visibility, so a hidden scene still follows a resize but draws
// nothing and announces no texture. After a failed remake the frame is skipped and the next one
// tries again.
bool GpuRenderer::frame(const FrameInputs& in, controller::SharedGpuState& gpu,
                        std::optional<models::WorldTexture>& new_texture) {
  if (auto targets = ensure_targets(in.width, in.height); !targets) return false;
  if (!in.scene_visible) return false;
  const float e = in.dark ? 1.0f : 0.0f;
  const auto now = Clock::now();
  double advance = 0;
  if (last_frame_ && gpu.camera_moving.load()) {
    // The camera moves two units a second, with the step capped at 0.05 s. A 16 ms frame adds
    // 0.032, while a three-second stall adds 0.1 and not 6, so the view does not leap after a
    // pause.
    advance = 2 * std::min(std::chrono::duration<double>(now - *last_frame_).count(), 0.05);
  }
  // Updated even while the camera stands still, so the first moving frame measures only the time
  // since the frame before it.
  last_frame_ = now;
  const float depth = gpu.camera_depth.load() + static_cast<float>(advance);
  gpu.camera_depth.store(depth);
  const float half_w = width_ / 2.0f, half_h = height_ / 2.0f;
  // A point at the edge of the field of view lands exactly on the edge of the target. With half_w
  // 960 and a tangent of 0.5, focal is 1920, and a point 5 units aside at distance 10 projects to
  // 960 pixels.
  const float focal = half_w / scene::kHalfFovTan;

  const auto rebuild_start = Clock::now();
  // update() returns true when the geometry is new; otherwise the buffers and counts of the last
  // upload are drawn again from the new camera depth. The ratio is height over width, so the width
  // must not be zero.
  if (scene_.update(depth, static_cast<float>(height_) / width_, true)) {
    GLint previous_array = 0, previous_vao = 0;
    f_.glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &previous_array);
    f_.glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &previous_vao);
    f_.glBindVertexArray(fill_vao_);  // the element buffer belongs to the vertex array
    f_.glBindBuffer(GL_ARRAY_BUFFER, fill_vbo_);
    const auto& vertices = scene_.fill_vertices();
    const auto& indices = scene_.fill_indices();
    const auto& edges = scene_.edge_vertices();
    f_.glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(vertices[0]), vertices.data(),
                    GL_STREAM_DRAW);
    f_.glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(indices[0]), indices.data(),
                    GL_STREAM_DRAW);
    f_.glBindBuffer(GL_ARRAY_BUFFER, outline_vbo_);
    f_.glBufferData(GL_ARRAY_BUFFER, edges.size() * sizeof(edges[0]), edges.data(), GL_STREAM_DRAW);
    f_.glBindVertexArray(static_cast<GLuint>(previous_vao));
    f_.glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(previous_array));
    // Both counts are in the units the draw calls take: indices for the faces, vertices for the
    // outlines. An outline is six vertices, two triangles, so 600 edge vertices are logged as 100
    // outlines.
    fill_count_ = static_cast<GLsizei>(indices.size());
    outline_count_ = static_cast<GLsizei>(edges.size());
    logging::debug(kTarget, "world rebuilt in {:.1f}ms — {} faces, {} outlines",
                   std::chrono::duration<double, std::milli>(Clock::now() - rebuild_start).count(),
                   scene_.faces().size(), edges.size() / 6);
  }

  const SavedState saved = save_state();
  f_.glBindFramebuffer(GL_FRAMEBUFFER, world_fbo_);
  f_.glViewport(0, 0, width_, height_);
  // glClear obeys the scissor box, the depth mask and the colour mask, so all three are opened
  // first; anything left over from Qt could leave parts of the old frame behind.
  f_.glDisable(GL_SCISSOR_TEST);
  f_.glDepthMask(GL_TRUE);
  f_.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  f_.glClearColor(0, 0, 0, 0);
  f_.glClearDepthf(1.0f);
  f_.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  f_.glUseProgram(fill_.id);
  set_camera_uniforms(fill_, depth, focal, half_w, half_h);
  f_.glUniform4f(fill_.uniforms[kBgColor], in.red, in.green, in.blue, 1);
  f_.glUniform1f(fill_.uniforms[kFillLayerAlpha], 0.3f);
  f_.glEnable(GL_BLEND);
  f_.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Faces test and write depth, so a later face behind one already drawn is rejected and not
  // blended.
  f_.glEnable(GL_DEPTH_TEST);
  f_.glDepthFunc(GL_LEQUAL);
  f_.glBindVertexArray(fill_vao_);
  f_.glDrawElements(GL_TRIANGLES, fill_count_, GL_UNSIGNED_INT, nullptr);

  f_.glUseProgram(outline_.id);
  set_camera_uniforms(outline_, depth, focal, half_w, half_h);
  f_.glUniform4f(outline_.uniforms[kBgColor], in.red, in.green, in.blue, 1);
  f_.glUniform4f(outline_.uniforms[kOutlineEdgeColor], e, e, e, 1);
  f_.glUniform1f(outline_.uniforms[kOutlineLayerAlpha], 0.3f);
  f_.glUniform1f(outline_.uniforms[kOutlineEdgeWidth], 2.0f);
  // Outlines overwrite the fill without blending. They are tested against the depth of the faces,
  // so nearer faces hide them, and GL_LEQUAL lets through one at the same depth as its face. With
  // depth writes off, outlines do not hide each other.
  f_.glDisable(GL_BLEND);
  f_.glDepthFunc(GL_LEQUAL);
  f_.glDepthMask(GL_FALSE);
  f_.glBindVertexArray(outline_vao_);
  f_.glDrawArrays(GL_TRIANGLES, 0, outline_count_);

  // Blending is still off and the triangle covers the whole viewport, so every texel of the
  // display texture is replaced and it needs no clear.
  f_.glBindFramebuffer(GL_FRAMEBUFFER, display_fbo_);
  f_.glDisable(GL_DEPTH_TEST);
  f_.glDepthMask(GL_TRUE);
  f_.glUseProgram(composite_.id);
  f_.glActiveTexture(GL_TEXTURE0);
  f_.glBindTexture(GL_TEXTURE_2D, world_texture_);
  f_.glUniform1i(composite_.uniforms[0], 0);
  f_.glBindVertexArray(composite_vao_);
  f_.glDrawArrays(GL_TRIANGLES, 0, 3);
  restore_state(saved);

  // Handed out only after the composite pass, because a newly allocated texture has undefined
  // content. GL may reuse a deleted texture's name, whereas the serial keeps rising across all
  // renderers in the process and so tells the two apart.
  if (!texture_shown_) {
    static std::atomic<quint64> serial{0};
    new_texture = models::WorldTexture{display_texture_, QSize(width_, height_), ++serial};
    texture_shown_ = true;
  }
  ++frames_;
  if (frames_ % 120 == 0 && logging::enabled(kTarget, logging::Level::Debug)) {
    // An average since the renderer was created, not the current rate; time spent hidden lowers
    // it.
    const double secs = std::chrono::duration<double>(Clock::now() - created_).count();
    logging::debug(kTarget, "world drawn at {:.1f} fps over {:.1f}s ({} faces)", frames_ / secs,
                   secs, scene_.faces().size());
  }
  // Only Pending moves to Running, so a Failed state is not overwritten by a drawn frame.
  if (gpu.renderer() == controller::RendererState::Pending) {
    gpu.set_renderer(controller::RendererState::Running);
  }
  return true;
}

// Returns nothing before the targets exist. Four bytes a pixel keep the rows free of padding, so
// GL's tight rows match those of the QImage.
std::optional<QImage> GpuRenderer::read_back() {
  if (display_fbo_ == 0) return std::nullopt;
  QImage image(width_, height_, QImage::Format_RGBA8888_Premultiplied);
  GLint previous = 0;
  f_.glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  f_.glBindFramebuffer(GL_READ_FRAMEBUFFER, display_fbo_);
  f_.glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
  f_.glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
  return image.mirrored();  // OpenGL's rows run bottom-up
}

namespace {

// The current context's GL_RENDERER string.
std::string current_renderer() {
  // An empty result passes world_path as OpenGL; GpuRenderer::create then reports the missing
  // context itself.
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (context == nullptr) return {};
  const auto* name = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
  return name != nullptr ? std::string(name) : std::string();
}

// Lives on the UI thread; its slots run on Qt's render thread.
class Hooks final : public QObject {
 public:
  Hooks(QQuickWindow& window, std::shared_ptr<controller::SharedGpuState> gpu, Options options)
      : QObject(&window), window_(&window), gpu_(std::move(gpu)), options_(std::move(options)) {
    // The connections are direct because this object belongs to the UI thread: an automatic
    // connection would queue the slots there, where the scene graph's context is not current.
    connect(&window, &QQuickWindow::sceneGraphInitialized, this, &Hooks::set_up,
            Qt::DirectConnection);
    connect(&window, &QQuickWindow::beforeSynchronizing, this, &Hooks::synchronise,
            Qt::DirectConnection);
    connect(&window, &QQuickWindow::beforeRendering, this, &Hooks::before_rendering,
            Qt::DirectConnection);
    connect(&window, &QQuickWindow::sceneGraphInvalidated, this, &Hooks::tear_down,
            Qt::DirectConnection);
  }

 private:
  // Everything the frame reads of the UI, copied while the UI thread waits.
  void synchronise() {
    auto& bridge = globals::BackgroundBridge::get();
    const QColor base = bridge.base_color();
    const double dpr = window_->effectiveDevicePixelRatio();
    // Qt gives the window size in logical units, so it is scaled to device pixels first: a width
    // of 1000 at a ratio of 1.5 passes 1500 to gl_render_size.
    const auto [w, h] =
        controller::gl_render_size(static_cast<int>(std::lround(window_->width() * dpr)),
                                   static_cast<int>(std::lround(window_->height() * dpr)));
    // Filled by position, so the values must keep the order of the fields in FrameInputs.
    inputs_ = GpuRenderer::FrameInputs{
        w, h, base.redF(), base.greenF(), base.blueF(), bridge.dark(), bridge.scene_visible()};
    synchronised_ = true;
  }

  void set_up() {
    // Set before any early return, so that before_rendering does not repeat an attempt that
    // failed.
    set_up_ran_ = true;
    if (window_->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL) {
      fail("the renderer is not using OpenGL");
      return;
    }
    const double dpr = window_->effectiveDevicePixelRatio();
    const auto [w, h] =
        controller::gl_render_size(static_cast<int>(std::lround(window_->width() * dpr)),
                                   static_cast<int>(std::lround(window_->height() * dpr)));
    window_->beginExternalCommands();
    const std::string renderer = current_renderer();
    if (world_path(renderer) == WorldPath::Cpu && !options_.draw_on_software) {
      window_->endExternalCommands();
      fail("OpenGL runs on the CPU here (" + renderer + ")");
      return;
    }
    auto created = GpuRenderer::create(options_, w, h);
    window_->endExternalCommands();
    if (!created) {
      fail(created.error());
      return;
    }
    logging::info(kTarget, "rendering the world with OpenGL at {}x{}", w, h);
    renderer_ = std::move(*created);
  }

  void before_rendering() {
    // A window whose scene graph was up before the hooks came never says so again.
    if (!set_up_ran_ && !failed_) set_up();
    if (failed_) return;
    if (!renderer_) {
      // Reached after tear_down when no later set_up has made a renderer.
      if (gone_) gpu_->set_renderer(controller::RendererState::Failed);
      return;
    }
    // Until the first synchronisation inputs_ is all zeros, which would ask for targets of zero
    // size.
    if (!synchronised_) return;
    std::optional<models::WorldTexture> texture;
    window_->beginExternalCommands();
    const bool drew = renderer_->frame(inputs_, *gpu_, texture);
    std::optional<QImage> read_back;
    // Reading back issues GL calls, so it stays inside the external commands block; the callback
    // runs after the block has ended.
    if (drew && options_.frame_read_back) read_back = renderer_->read_back();
    window_->endExternalCommands();
    if (read_back) options_.frame_read_back(*read_back);
    if (texture) post_world_frame(QVariant::fromValue(*texture));
  }

  void tear_down() {
    renderer_.reset();  // the context is still current here
    gone_ = true;
    post_world_frame(QVariant());
  }

  void fail(const std::string& error) {
    logging::warn(kTarget, "no GPU background: {}", error);
    // Not cleared again, so before_rendering returns early from then on.
    failed_ = true;
    gpu_->set_renderer(controller::RendererState::Failed);
  }

  void post_world_frame(QVariant frame) {
    QPointer<QQuickWindow> window = window_;
    // With this object as context the call runs on its thread, the UI thread, and is dropped if
    // the object dies first. Queued calls keep their order, so the empty frame from tear_down
    // arrives after any texture posted earlier.
    QMetaObject::invokeMethod(
        this,
        [window, frame = std::move(frame)] {
          if (!window.isNull()) globals::BackgroundBridge::get().set_world_frame(frame);
        },
        Qt::QueuedConnection);
  }

  QPointer<QQuickWindow> window_;
  std::shared_ptr<controller::SharedGpuState> gpu_;
  Options options_;
  std::unique_ptr<GpuRenderer> renderer_;  // render thread only
  GpuRenderer::FrameInputs inputs_{};
  bool synchronised_ = false;
  bool set_up_ran_ = false;
  bool gone_ = false;
  bool failed_ = false;
};

}  // namespace

WorldPath world_path(std::string_view gl_renderer) {
  const std::string lower = shared::text::ascii_lower(gl_renderer);
  // Matched anywhere in the lowercased string, since drivers add details around the name:
  // "llvmpipe (LLVM, 256 bits)" gives Cpu. An unknown or empty string counts as OpenGL.
  for (std::string_view software : {"llvmpipe", "softpipe", "swrast"}) {
    if (lower.find(software) != std::string::npos) return WorldPath::Cpu;
  }
  return WorldPath::OpenGL;
}

std::string version_header(std::string_view gl_version) {
  // "OpenGL ES 3.2" selects the ES header, which also sets the default float precision that ES
  // fragment shaders lack. A desktop string such as "4.6.0" gets 330 core.
  if (gl_version.find("OpenGL ES") != std::string_view::npos) {
    return "#version 300 es\nprecision highp float;\n";
  }
  return "#version 330 core\n";
}

void install(QQuickWindow& window, std::shared_ptr<controller::SharedGpuState> gpu,
             Options options) {
  // Not leaked: Hooks passes the window to QObject as its parent, so it is deleted with the
  // window.
  new Hooks(window, std::move(gpu), std::move(options));
}

}  // namespace ui::components::background::gl
