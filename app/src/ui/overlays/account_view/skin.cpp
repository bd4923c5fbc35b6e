/*
 * Draws small previews from skin and cape textures by copying texel rectangles onto transparent
 * canvases. render_front and cape_row pick the rectangles and the texture scale, width / 64; blit
 * samples the source for each canvas pixel, and composite mixes the sample into what is already
 * there. The functions share no state, and render_front takes the arm model from its caller rather
 * than calling is_slim.
 */
#include "ui/overlays/account_view/skin.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ui::overlays::account_view::skin {
namespace {

QImage rgba(const QImage& image) {
  return image.format() == QImage::Format_RGBA8888 ? image
                                                   : image.convertToFormat(QImage::Format_RGBA8888);
}

QImage transparent_canvas(int width, int height) {
  QImage canvas(width, height, QImage::Format_RGBA8888);
  canvas.fill(0);
  return canvas;
}

// A texel coordinate: NaN counts as 0, and far values saturate.
std::int64_t texel(double value) {
  if (std::isnan(value)) return 0;
  const double floored = std::floor(value);
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  // kMax as a double rounds up to 2^63, so >= also catches the first value the cast could not
  // hold.
  if (floored >= static_cast<double>(kMax)) return kMax;
  if (floored <= static_cast<double>(kMin)) return kMin;
  return static_cast<std::int64_t>(floored);
}

std::uint8_t channel(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::round(value), 0.0, 255.0));
}

// Source-over with straight alpha; std::round goes half away from zero.
void composite(std::uint8_t* dst, const std::uint8_t* src) {
  const double as = src[3] / 255.0;
  const double ad = dst[3] / 255.0;
  const double ao = as + ad * (1.0 - as);
  // Both pixels are fully transparent, and the division by ao below needs a nonzero value.
  if (ao <= 0) {
    std::fill_n(dst, 4, std::uint8_t{0});
    return;
  }
  for (int c = 0; c < 3; ++c) {
    // Red 255 at alpha 128 over opaque black gives ao = 1 and mixed = 0.502, stored as 128.
    const double mixed = (1.0 - as) * (dst[c] / 255.0 * ad) + src[c] / 255.0 * as;
    dst[c] = channel(mixed / ao * 255.0);
  }
  dst[3] = channel(ao * 255.0);
}

struct Part {
  TexelRect from;
  int dx;
  int dy;
};

}  // namespace

bool is_slim(const QImage& skin) {
  const QImage image = rgba(skin);
  const double s = image.width() / 64.0;
  // Texel 47 is the last column of a four-wide arm starting at 44; a 128-wide skin has s = 2 and
  // reads pixel column 94.
  const auto x = std::max<std::int64_t>(0, static_cast<std::int64_t>(47 * s));
  for (int r = 20; r <= 31; ++r) {
    const auto y = std::max<std::int64_t>(0, static_cast<std::int64_t>(r * s));
    if (x >= image.width() || y >= image.height()) continue;
    if (image.constScanLine(static_cast<int>(y))[x * 4 + 3] != 0) return false;
  }
  return true;
}

void blit(QImage& canvas, const QImage& source, double scale, TexelRect from, QRect to) {
  const QImage image = rgba(source);
  if (canvas.format() != QImage::Format_RGBA8888) canvas = rgba(canvas);
  for (int i = 0; i < to.height(); ++i) {
    const int cy = to.y() + i;
    if (cy < 0 || cy >= canvas.height()) continue;
    const auto sy = texel((i + 0.5) * scale * from.h / to.height() + scale * from.y);
    if (sy < 0 || sy >= image.height()) continue;
    const std::uint8_t* row = image.constScanLine(static_cast<int>(sy));
    std::uint8_t* out = canvas.scanLine(cy);
    for (int j = 0; j < to.width(); ++j) {
      const int cx = to.x() + j;
      if (cx < 0 || cx >= canvas.width()) continue;
      // With 40 pixels for 10 texels from x = 1 at scale 1, j = 0 gives 1.125 and j = 4 gives
      // 2.125, so each texel fills four pixels.
      const auto sx = texel((j + 0.5) * scale * from.w / to.width() + scale * from.x);
      if (sx < 0 || sx >= image.width()) continue;
      const std::uint8_t* texel_bytes = row + sx * 4;
      if (texel_bytes[3] == 0) continue;
      composite(out + cx * 4, texel_bytes);
    }
  }
}

QImage render_front(const QImage& skin, bool slim) {
  const double a = slim ? 3 : 4;
  // Slim arms are three texels wide; m moves the right one a texel inward so that it still meets
  // the body at column 4.
  const int m = slim ? 1 : 0;
  // Order matters: each outer layer comes after its base part and is drawn over it.
  const std::array<Part, 12> parts{{
      {{8, 8, 8, 8}, 4, 0},      // head
      {{40, 8, 8, 8}, 4, 0},     // hat
      {{20, 20, 8, 12}, 4, 8},   // body
      {{20, 36, 8, 12}, 4, 8},   // jacket
      {{44, 20, a, 12}, m, 8},   // right arm
      {{44, 36, a, 12}, m, 8},   // right sleeve
      {{36, 52, a, 12}, 12, 8},  // left arm
      {{52, 52, a, 12}, 12, 8},  // left sleeve
      {{4, 20, 4, 12}, 4, 20},   // right leg
      {{4, 36, 4, 12}, 4, 20},   // right trouser leg
      {{20, 52, 4, 12}, 8, 20},  // left leg
      {{4, 52, 4, 12}, 8, 20},   // left trouser leg
  }};
  QImage canvas = transparent_canvas(kFrontWidth, kFrontHeight);
  // Converted once here, so blit finds the format already right for every part.
  const QImage image = rgba(skin);
  const double s = image.width() / 64.0;
  for (const Part& part : parts) {
    const QRect to(4 * part.dx, 4 * part.dy, static_cast<int>(4 * part.from.w),
                   static_cast<int>(4 * part.from.h));
    blit(canvas, image, s, part.from, to);
  }
  return canvas;
}

std::optional<QImage> cape_row(const QImage& cape) {
  const int width = cape.width();
  // Zero needs its own test because it would pass the other two; 128 x 64 passes and gives scale
  // 2.
  if (width == 0 || width % 64 != 0 || width != 2 * cape.height()) return std::nullopt;
  QImage canvas = transparent_canvas(kCapeWidth, kCapeHeight);
  blit(canvas, cape, width / 64.0, {1, 0, 10, 17}, QRect(0, 0, kCapeWidth, kCapeHeight));
  return canvas;
}

}  // namespace ui::overlays::account_view::skin
