#pragma once
// The launcher's accent colour: the desktop's accent hue and chroma carried at
// the lightness of the launcher's own orange, so text on it stays legible.

#include <array>
#include <optional>

#include "theme_palette.hpp"

namespace ui::theme {

inline constexpr Argb kDefaultAccent = 0xFFD47800;

struct Oklch {
  double l = 0;
  double c = 0;
  double h = 0;  // degrees
};

// sRGB channels in 0..1 (gamma encoded) to OKLCH, and back (clamped, alpha 1).
Oklch to_oklch(std::array<double, 3> srgb);
Argb from_oklch(const Oklch& colour);

// The accent for the desktop's colour (sRGB in 0..1), or the default without one.
Argb accent_from_desktop(std::optional<std::array<double, 3>> desktop);

}  // namespace ui::theme
