/*
 * Rasterises hyperbolas on the CPU in two stages. For each family, draw walks the four
 * half-branches as short segments and Planes::segment records their coverage; the touched rows are
 * then blended into an accumulated plane and their coverage is zeroed for the next family. A last
 * pass turns the accumulated bytes into premultiplied pixels that fade out towards the lower part
 * of the image.
 */
#include "ui/components/background/sky.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "ui/components/background/scene.hpp"

namespace ui::components::background::sky {

namespace {

constexpr double kCos40 = 0.76604444;
constexpr double kSin40 = 0.6427876;
// Distance from the centre to the vertex of each family's curve, in sky units; kB is the other
// half-axis, shared by all. For 40, t = 50 gives r = sqrt(1.5625 - 1) * 200 = 150.
constexpr std::array<double, 6> kFamilies{40, 110, 180, 280, 420, 640};
constexpr double kB = 200;

struct Planes {
  std::uint32_t w, h;
  std::vector<std::uint8_t> coverage;
  std::vector<std::uint8_t> acc;
  // hw is half the line width in pixels. reach is hw + 1, a little more than the hw + 0.5 at which
  // coverage ends, so the pixel box cuts nothing off.
  double hw, reach;
  long min_row = std::numeric_limits<long>::max();
  long max_row = -1;

  // Coverage comes from the distance between a pixel's centre and the segment. With a unit of 2,
  // hw is 0.6: pixels within 0.1 are full and those beyond 1.1 are empty.
  void segment(double x0, double y0, double x1, double y1) {
    if (std::min(x0, x1) - reach >= w || std::min(y0, y1) - reach >= h ||
        std::max(x0, x1) + reach < 0 || std::max(y0, y1) + reach < 0) {
      return;
    }
    const long px0 = std::max(0L, static_cast<long>(std::floor(std::min(x0, x1) - reach)));
    const long py0 = std::max(0L, static_cast<long>(std::floor(std::min(y0, y1) - reach)));
    const long px1 = std::min<long>(w - 1, static_cast<long>(std::ceil(std::max(x0, x1) + reach)));
    const long py1 = std::min<long>(h - 1, static_cast<long>(std::ceil(std::max(y0, y1) + reach)));
    if (px0 > px1 || py0 > py1) return;
    min_row = std::min(min_row, py0);
    max_row = std::max(max_row, py1);
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double len2 = dx * dx + dy * dy;
    for (long py = py0; py <= py1; ++py) {
      const double cy = py + 0.5;
      for (long px = px0; px <= px1; ++px) {
        const double cx = px + 0.5;
        double t = 0;
        // Clamping t gives round ends, which close the joints between segments. A segment of
        // length 0 keeps t = 0 and becomes a dot.
        if (len2 > 0) t = std::clamp(((cx - x0) * dx + (cy - y0) * dy) / len2, 0.0, 1.0);
        const double ex = cx - (x0 + t * dx);
        const double ey = cy - (y0 + t * dy);
        const double c = std::clamp(hw + 0.5 - std::sqrt(ex * ex + ey * ey), 0.0, 1.0);
        if (c <= 0) continue;
        auto& cov = coverage[py * w + px];
        // The maximum, not the sum, so pixels shared by two consecutive segments do not get darker
        // at the joint.
        cov = std::max<std::uint8_t>(cov, static_cast<std::uint8_t>(std::lround(c * 255.0)));
      }
    }
  }
};

}  // namespace

// Falls from 114 for family 0 to 44 for family 5; the lower bound keeps larger numbers at 0.
int family_strength(int family) {
  return static_cast<int>(std::floor(std::max(0.0, 0.45 - 0.055 * family) * 255.0));
}

// A line adds less the fuller the byte already is: full coverage at strength 114 takes 0 to 113,
// and a second such line takes 113 to 175.
int accumulate(int acc, int coverage, int strength) {
  return std::min(255, acc + coverage * strength * (255 - acc) / 65536);
}

Image draw(std::uint32_t width, std::uint32_t height, float unit, bool dark) {
  const std::uint32_t w = std::max(1u, width);
  const std::uint32_t h = std::max(1u, height);
  Image image{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, 0)};
  const double u = unit;
  Planes planes{w,
                h,
                std::vector<std::uint8_t>(image.pixels.size(), 0),
                std::vector<std::uint8_t>(image.pixels.size(), 0),
                u * 0.6 * 0.5,
                u * 0.3 + 1};
  const double cx = w * 0.5;
  const double cy = h * 0.25;
  // Walks out to one and a half times the longer side. At 1920 pixels and a unit of 5 this is 576,
  // so the family at 640 draws nothing and is skipped below.
  const double tmax = std::max(w, h) / u * 1.5;
  long top = std::numeric_limits<long>::max();
  long bottom = -1;

  for (int f = 0; f < 6; ++f) {
    const double a = kFamilies[f];
    planes.min_row = std::numeric_limits<long>::max();
    planes.max_row = -1;
    for (const auto& [sx, sy] :
         std::array<std::pair<int, int>, 4>{{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}}) {
      // Reset for each half-branch; otherwise a segment would join the end of one to the start of
      // the next. Both halves of a side start at r = 0 and so meet at the vertex.
      bool have_previous = false;
      double px = 0, py = 0;
      for (double t = a; t <= tmax; t += 1) {
        const double r = std::sqrt(t * t / (a * a) - 1) * sy * kB;
        if (!std::isfinite(r)) continue;
        const double x = (r * kSin40 + sx * t * kCos40) * u + cx;
        const double y = (r * kCos40 - sx * t * kSin40) * u + cy;
        if (have_previous) planes.segment(px, py, x, y);
        px = x;
        py = y;
        have_previous = true;
      }
    }
    if (planes.max_row < 0) continue;
    const int strength = family_strength(f);
    for (long row = planes.min_row; row <= planes.max_row; ++row) {
      for (std::uint32_t col = 0; col < w; ++col) {
        const std::size_t i = static_cast<std::size_t>(row) * w + col;
        if (planes.coverage[i] == 0) continue;
        planes.acc[i] =
            static_cast<std::uint8_t>(accumulate(planes.acc[i], planes.coverage[i], strength));
        planes.coverage[i] = 0;
      }
    }
    top = std::min(top, planes.min_row);
    bottom = std::max(bottom, planes.max_row);
  }

  // For a height of 1000 the lines keep the full factor 0.3 down to row 536, have half of it near
  // row 606 and vanish from row 677. If no family touched the image, bottom is still -1 and it
  // stays transparent.
  const double s = h / 1.65 - 0.07 * h;
  const double band = 0.14 * h;
  const float c = dark ? 1.0f : 0.0f;
  for (long row = std::max(0L, top); row <= bottom; ++row) {
    double factor = 0.3;
    if (row >= s + band) {
      factor = 0;
    } else if (row > s) {
      factor = (1 - (row - s) / band) * 0.3;
    }
    for (std::uint32_t col = 0; col < w; ++col) {
      const std::size_t i = static_cast<std::size_t>(row) * w + col;
      if (planes.acc[i] == 0) continue;
      image.pixels[i] =
          scene::premultiply(c, c, c, static_cast<float>(planes.acc[i] / 255.0 * factor));
    }
  }
  return image;
}

}  // namespace ui::components::background::sky
