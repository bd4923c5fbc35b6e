/*
 * Takes gamma-encoded sRGB through linear light and cube-rooted cone responses to lightness,
 * chroma and hue, and back by the inverse steps. The accent joins the lightness of one converted
 * colour to the chroma and hue of another, then packs the result as opaque ARGB.
 */
#include "accent.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui::theme {

namespace {

double to_linear(double v) {
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Negative input takes the linear branch, so an out-of-gamut channel never reaches std::pow, which
// would return NaN for it.
double to_gamma(double v) {
  return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

// Drops alpha; 0xFFD47800 gives 212/255, 120/255 and 0.
std::array<double, 3> channels(Argb c) {
  return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0};
}

}  // namespace

Oklch to_oklch(std::array<double, 3> srgb) {
  const double r = to_linear(srgb[0]), g = to_linear(srgb[1]), b = to_linear(srgb[2]);
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  const double lightness = 0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s;
  const double a = 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s;
  const double bb = 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s;
  double hue = std::atan2(bb, a) * 180.0 / std::numbers::pi;
  // atan2 yields -180 to 180 degrees, so -90 becomes 270.
  if (hue < 0) hue += 360.0;
  return {lightness, std::hypot(a, bb), hue};
}

Argb from_oklch(const Oklch& colour) {
  const double rad = colour.h * std::numbers::pi / 180.0;
  const double a = colour.c * std::cos(rad), b = colour.c * std::sin(rad);
  const double l_ = colour.l + 0.3963377774 * a + 0.2158037573 * b;
  const double m_ = colour.l - 0.1055613458 * a - 0.0638541728 * b;
  const double s_ = colour.l - 0.0894841775 * a - 1.2914855480 * b;
  const double l = l_ * l_ * l_, m = m_ * m_ * m_, s = s_ * s_ * s_;
  const double rgb[3] = {
      4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
      -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
      -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s,
  };
  Argb out = 0xFF000000;
  for (int i = 0; i < 3; ++i) {
    // Clamping comes before the byte conversion because a strong chroma can leave the sRGB gamut.
    // The shifts are 16, 8 and 0 for red, green and blue.
    out |= static_cast<Argb>(to_byte(std::clamp(to_gamma(rgb[i]), 0.0, 1.0))) << (16 - 8 * i);
  }
  return out;
}

Argb accent_from_desktop(std::optional<std::array<double, 3>> desktop) {
  if (!desktop) return kDefaultAccent;
  const Oklch base = to_oklch(channels(kDefaultAccent));
  const Oklch theirs = to_oklch(*desktop);
  // A grey desktop colour has chroma near zero, so the accent turns grey too, whatever its hue.
  return from_oklch({std::clamp(base.l, 0.0, 1.0), std::max(theirs.c, 0.0), theirs.h});
}

}  // namespace ui::theme
