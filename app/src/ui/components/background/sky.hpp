#pragma once
// The background's sky: six families of thin hyperbola lines, drawn once per
// size into a transparent premultiplied RGBA image. Qt-free.

#include <cstdint>
#include <vector>

namespace ui::components::background::sky {

struct Image {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint32_t> pixels;  // premultiplied RGBA words, red in the lowest byte
};

// The sky at width x height pixels (0 counts as 1); `unit` is the size of one
// sky unit in pixels; white lines when `dark`, else black.
Image draw(std::uint32_t width, std::uint32_t height, float unit, bool dark);

// The strength with which one line of family f (0..5) accumulates.
int family_strength(int family);
// Adds a line of coverage 0..255 with `strength` to an accumulated byte.
int accumulate(int acc, int coverage, int strength);

}  // namespace ui::components::background::sky
