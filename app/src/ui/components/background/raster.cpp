/*
 * Draws the scene on the CPU into a buffer of 32-bit pixels that the caller owns. draw_world
 * updates the scene, projects the corners of its faces once, and then paints the ground, the face
 * fills and the outlines in that order. Each quad is split into two triangles, which are tested
 * pixel by pixel against the canvas's depth buffer. Depth is the inverse of the camera distance,
 * so larger means nearer and 0 means empty. Fills write depth while outlines only compare with it,
 * so the fills have to be finished before the first outline.
 */
#include "ui/components/background/raster.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "logging/log.hpp"

namespace ui::components::background::raster {

namespace {

constexpr std::string_view kTarget = "background";

// Times the stages of one frame for the debug log.
class StageTimer {
 public:
  using Clock = std::chrono::steady_clock;
  StageTimer() : start_(Clock::now()), last_(start_) {}
  void mark(const char* name) {
    const auto now = Clock::now();
    // A stage holds the time since the previous mark. Marks past the fifth are dropped, so a
    // longer list of stages needs a larger array.
    if (count_ < stages_.size()) stages_[count_++] = {name, ms(now - last_)};
    last_ = now;
  }
  std::string summary() const {
    std::string out;
    for (std::size_t i = 0; i < count_; ++i) {
      if (i > 0) out += ", ";
      out += fmt::format("{} {:.1f}ms", stages_[i].first, stages_[i].second);
    }
    return out;
  }
  double total_ms() const { return ms(Clock::now() - start_); }

 private:
  static double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
  }
  Clock::time_point start_, last_;
  std::array<std::pair<const char*, double>, 5> stages_{};
  std::size_t count_ = 0;
};

// The scan's axes: `inner` runs along a span, `outer` across spans.
struct Point {
  double inner, outer, depth;
};

}  // namespace

void Canvas::resize(std::uint32_t width, std::uint32_t height) {
  width_ = std::max(1u, width);
  height_ = std::max(1u, height);
  depth_.assign(static_cast<std::size_t>(width_) * height_, 0.0f);
}

void Canvas::clear() {
  // The length comes from the depth buffer, so the target must hold at least width x height words.
  // Without a target only the depth is reset.
  if (colour_ != nullptr) std::fill_n(colour_, depth_.size(), 0u);
  std::fill(depth_.begin(), depth_.end(), 0.0f);
}

Projected project(const scene::Vec3& point, float camera_depth, float focal, float width,
                  float height) {
  // The clamp below bounds only the stored depth, to between 1/120 and 5, so it stays above the
  // cleared value 0; the screen position uses the distance as it is.
  const float dz = point.z - camera_depth;
  const float s = focal / dz;
  return Projected{(point.x - scene::kCameraX) * s + width / 2,
                   height / 2 - (point.y - scene::kCameraY) * s,
                   1.0f / std::clamp(dz, 0.2f, 120.0f)};
}

std::uint8_t blend_channel(std::uint8_t dst, std::uint8_t src, std::uint8_t src_alpha) {
  // Dividing by 256 rounds the removed part down, so the sum can pass 255: 255 over 255 at alpha
  // 255 gives 255 + 255 - 254 = 256, which the cap brings back. An ordinary case: 60 at alpha 128
  // over 200 gives 200 + 60 - 100 = 160.
  return static_cast<std::uint8_t>(std::min(255, dst + src - (dst * src_alpha) / 256));
}

void fill_triangle(Canvas& canvas, Projected a, Projected b, Projected c, std::uint32_t colour,
                   Mode mode, bool exclude_first_edge) {
  const double min_x = std::min({a.x, b.x, c.x});
  const double max_x = std::max({a.x, b.x, c.x});
  const double min_y = std::min({a.y, b.y, c.y});
  const double max_y = std::max({a.y, b.y, c.y});
  const double w = canvas.width();
  const double h = canvas.height();
  if (!std::isfinite(min_x) || !std::isfinite(min_y) || min_y >= h || min_x >= w || max_y < 0 ||
      max_x < 0 || std::isnan(max_x) || std::isnan(max_y)) {
    return;
  }
  // The outer loop runs over the shorter extent, which keeps thin upright outlines cheap.
  const bool by_column = (max_y - min_y) > (max_x - min_x);
  auto axes = [&](const Projected& p) {
    return by_column ? Point{p.y, p.x, p.depth} : Point{p.x, p.y, p.depth};
  };
  const std::array<Point, 3> v{axes(a), axes(b), axes(c)};
  const double inner_size = by_column ? h : w;
  const double outer_size = by_column ? w : h;
  // These steps turn a move along either axis into an index offset, so one loop serves both rows
  // and columns.
  const std::size_t inner_step = by_column ? canvas.width() : 1;
  const std::size_t outer_step = by_column ? 1 : canvas.width();

  // Edge i runs from v[i] to v[(i + 1) % 3]: A->B, B->C, C->A.
  auto edge = [&](int i, double inner, double outer) {
    const Point& p = v[i];
    const Point& q = v[(i + 1) % 3];
    return (q.inner - p.inner) * (outer - p.outer) - (q.outer - p.outer) * (inner - p.inner);
  };
  // Twice the signed area. Zero means the corners lie on one line; nothing is drawn, and the
  // divisions by the area below are avoided.
  const double area = edge(0, v[2].inner, v[2].outer);
  if (area == 0) return;
  // Corners may come in either winding, and swapping the axes flips it too. Multiplying by this
  // sign makes the inside positive in every case.
  const double sigma = area > 0 ? 1.0 : -1.0;
  const double abs_area = std::abs(area);
  // Edge A->B weighs C, B->C weighs A, C->A weighs B.
  const std::array<double, 3> weight{v[2].depth / abs_area, v[0].depth / abs_area,
                                     v[1].depth / abs_area};
  // How each sign-corrected edge function grows along the inner axis.
  std::array<double, 3> grow{};
  for (int i = 0; i < 3; ++i) grow[i] = -sigma * (v[(i + 1) % 3].outer - v[i].outer);

  const double outer_lo = by_column ? min_x : min_y;
  const double outer_hi = by_column ? max_x : max_y;
  const long first = static_cast<long>(std::max(0.0, std::ceil(outer_lo - 0.5)));
  const long last = static_cast<long>(std::min(outer_size - 1, std::floor(outer_hi - 0.5)));
  std::uint32_t* pixels = canvas.colour();
  float* depth = canvas.depth().data();
  const std::uint8_t src_alpha = colour >> 24;

  for (long line = first; line <= last; ++line) {
    const double m = line + 0.5;
    double lower = -1e30, upper = 1e30;
    bool skip = false;
    for (int i = 0; i < 3; ++i) {
      const Point& p = v[i];
      const Point& q = v[(i + 1) % 3];
      // An edge parallel to the span never crosses it, so the whole line lies on one side: it is
      // skipped or left unlimited by this edge.
      if (p.outer == q.outer) {
        if (sigma * edge(i, 0, m) < 0) skip = true;
        continue;
      }
      if (m < std::min(p.outer, q.outer) || m > std::max(p.outer, q.outer)) continue;
      const double at = p.inner + (m - p.outer) * (q.inner - p.inner) / (q.outer - p.outer);
      // An edge function that grows along the span is negative before the crossing, so the
      // crossing is a lower bound; otherwise it is an upper one.
      if (grow[i] > 0) {
        lower = std::max(lower, at);
      } else {
        upper = std::min(upper, at);
      }
    }
    if (skip) continue;
    const long from = static_cast<long>(std::max(0.0, std::ceil(lower - 0.5)));
    const long to = static_cast<long>(std::min(inner_size - 1, std::floor(upper - 0.5)));
    if (from > to) continue;
    const double start = from + 0.5;
    std::array<double, 3> e{};
    for (int i = 0; i < 3; ++i) e[i] = sigma * edge(i, start, m);
    std::size_t index =
        static_cast<std::size_t>(line) * outer_step + static_cast<std::size_t>(from) * inner_step;
    for (long k = from; k <= to; ++k, index += inner_step) {
      // Values are computed from the start of the span rather than added up step by step, so
      // rounding errors don't build up along a long span.
      const double offset = static_cast<double>(k - from);
      const double eab = e[0] + grow[0] * offset;
      const double ebc = e[1] + grow[1] * offset;
      const double eca = e[2] + grow[2] * offset;
      // The span limits are rounded, so this test has the last word. Leaving out centres exactly
      // on A->B gives the diagonal of a quad to its first triangle; otherwise translucent pixels
      // there would be blended twice.
      const bool inside = (eab > 0 || (eab == 0 && !exclude_first_edge)) && ebc >= 0 && eca >= 0;
      if (!inside) continue;
      const auto z = static_cast<float>(eab * weight[0] + ebc * weight[1] + eca * weight[2]);
      if (mode == Mode::Edge) {
        // The small margin lets an outline pass against its own face, whose depth is the same
        // apart from rounding.
        if (z + 0.00001f >= depth[index]) pixels[index] = colour;
        continue;
      }
      if (z < depth[index]) continue;
      depth[index] = z;
      const std::uint32_t dst = pixels[index];
      if ((dst >> 24) == 0) {
        pixels[index] = colour;
        continue;
      }
      std::uint32_t out = 0;
      for (int shift = 0; shift < 24; shift += 8) {
        out |= static_cast<std::uint32_t>(
                   blend_channel((dst >> shift) & 0xFF, (colour >> shift) & 0xFF, src_alpha))
               << shift;
      }
      const int dst_alpha = static_cast<int>(dst >> 24);
      // Coverage adds up without passing 255: alpha 77 over 77 gives 77 + 77 - 23 = 131.
      const int alpha = std::min(255, src_alpha + dst_alpha - (src_alpha * dst_alpha) / 256);
      pixels[index] = out | (static_cast<std::uint32_t>(alpha) << 24);
    }
  }
}

void fill_quad(Canvas& canvas, Projected a, Projected b, Projected c, Projected d,
               std::uint32_t colour, Mode mode) {
  fill_triangle(canvas, a, b, c, colour, mode, false);
  fill_triangle(canvas, a, c, d, colour, mode, true);
}

std::size_t draw_world(Canvas& canvas, scene::Scene& scene, const FrameRequest& request,
                       std::vector<std::array<Projected, 4>>& projected) {
  const float w = static_cast<float>(std::max(1u, request.width));
  const float h = static_cast<float>(std::max(1u, request.height));
  // Makes the horizontal field of view fill the width exactly; the height follows from the aspect
  // ratio.
  const float focal = (w / 2) / scene::kHalfFovTan;
  const float cam = request.camera_depth;
  if (canvas.width() != request.width || canvas.height() != request.height) {
    canvas.resize(request.width, request.height);
  }
  scene.update(cam, h / w, false);
  StageTimer timer;
  canvas.clear();
  timer.mark("begin");

  auto p = [&](const scene::Vec3& v) { return project(v, cam, focal, w, h); };
  const auto& far = scene.far_quad();
  const float r = request.red, g = request.green, b = request.blue;
  // Left-top, right-top, right-bottom, left-bottom: the lower half exactly once.
  fill_quad(canvas, p(far[0]), p(far[1]), p(far[3]), p(far[2]), scene::premultiply(r, g, b, 0.3f),
            Mode::Fill);
  const auto& faces = scene.faces();
  // The vector only grows, so its storage is reused between frames. Entries past the current face
  // count are left over from earlier frames and must not be read.
  if (projected.size() < faces.size()) projected.resize(faces.size());
  for (std::size_t i = 0; i < faces.size(); ++i) {
    for (std::size_t j = 0; j < 4; ++j) projected[i][j] = p(faces[i].corners[j]);
  }
  timer.mark("ground+project");

  // The order of the faces matters: one that lies behind a fill already drawn is skipped, not
  // blended beneath it.
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const auto& q = projected[i];
    fill_quad(canvas, q[0], q[1], q[2], q[3],
              scene::premultiply(r, g, b, faces[i].fill_alpha * 0.3f), Mode::Fill);
  }
  timer.mark("fills");

  const float e = request.dark ? 1.0f : 0.0f;
  const float k = request.scale;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    // 0 keeps the request's colour; 1 gives pure white when dark and black otherwise.
    const float m = faces[i].edge_mix;
    const std::uint32_t colour =
        scene::premultiply(r + (e - r) * m, g + (e - g) * m, b + (e - b) * m, 0.3f);
    const auto& q = projected[i];
    for (std::size_t j = 0; j < 4; ++j) {
      const Projected& from = q[j];
      const Projected& to = q[(j + 1) % 4];
      const float dx = to.x - from.x;
      const float dy = to.y - from.y;
      const float length = std::sqrt(dx * dx + dy * dy);
      // Written as a negation so that NaN is skipped too, along with edges too short to divide by.
      if (!(length > 0.00001f)) continue;
      // The edge's normal, scaled to the half-width. From (10, 10) to (20, 10) with k = 1 the
      // offset is (0, -1), so the quad spans y from 9 to 11.
      const float ox = dy / length * k;
      const float oy = -dx / length * k;
      fill_quad(canvas, {from.x + ox, from.y + oy, from.depth}, {to.x + ox, to.y + oy, to.depth},
                {to.x - ox, to.y - oy, to.depth}, {from.x - ox, from.y - oy, from.depth}, colour,
                Mode::Edge);
    }
  }
  timer.mark("edges");

  if (logging::enabled(kTarget, logging::Level::Debug)) {
    logging::debug(kTarget, "world frame: {:.1f}ms total ({}) — {} faces", timer.total_ms(),
                   timer.summary(), faces.size());
  }
  return faces.size();
}

}  // namespace ui::components::background::raster
