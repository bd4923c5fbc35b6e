#pragma once
// A rectangular window of a dimension seen from above, one block per pixel:
// the topmost visible block of each column, tinted by its biome, optionally with
// water blended over its floor and the terrain shaded by slope and altitude.

#include <cstdint>
#include <string>
#include <vector>

#include "worldmap/cache.hpp"

namespace worldmap::render {

struct Window {
  std::int32_t center_x = 0;
  std::int32_t center_z = 0;
  std::uint32_t width = 1;  // blocks; 0 counts as 1
  std::uint32_t height = 1;
};

struct RenderOptions {
  bool water_and_shading = false;
  bool relief = false;
  bool altitude = false;
};

struct MapImage {
  std::vector<std::uint8_t> rgba;  // rows from the north edge, R, G, B, A
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t chunks = 0;  // chunks drawn into it
};

// The image as a PNG file's bytes (8-bit RGBA, no interlacing).
std::string encode_png(const MapImage& image);

// Never fails: chunks that are absent or unreadable stay transparent.
MapImage render_window(cache::WorldCache& world, const Window& window,
                       const RenderOptions& options);

}  // namespace worldmap::render
