#pragma once
// The account view's skin and cape pictures: which arm model a skin uses, the
// front of the player drawn from a skin texture, and the small cape preview.
// Plain CPU work on straight-alpha RGBA images (QImage::Format_RGBA8888); every
// function allocates only its result.

#include <QImage>
#include <QRect>

#include <optional>

namespace ui::overlays::account_view::skin {

inline constexpr int kFrontWidth = 64;
inline constexpr int kFrontHeight = 128;
inline constexpr int kCapeWidth = 40;
inline constexpr int kCapeHeight = 68;

// A rectangle in texels of a 64-wide texture (the texture's scale applies).
struct TexelRect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
};

// True when the fourth column of the right arm's front is transparent.
bool is_slim(const QImage& skin);

// The 64 x 128 front of the player, 4 x 4 pixels a texel.
QImage render_front(const QImage& skin, bool slim);

// The 40 x 68 front of a cape texture; none unless the texture is 64 x 32 or
// a multiple of it.
std::optional<QImage> cape_row(const QImage& cape);

// Draws `from` of `source` (at texture scale `scale`) over `to` of the canvas,
// sampled nearest-neighbour at the pixel centres, composited source-over.
void blit(QImage& canvas, const QImage& source, double scale, TexelRect from, QRect to);

}  // namespace ui::overlays::account_view::skin
