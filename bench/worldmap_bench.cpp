// The world map over one generated region of 1,024 chunks (zlib, terrain with a
// surface, water and several palette sections): a cold render of the whole
// region (fresh cache) against only reading and inflating the same chunks, and
// a warm render of it against the cold one. Target: cold at most 3x the reading.

#include <chrono>
#include <cstdio>
#include <random>

#include "testing/fixtures.hpp"
#include "testing/world_writer.hpp"
#include "worldmap/builtin_colors.hpp"
#include "worldmap/region.hpp"
#include "worldmap/render.hpp"
#include "worldmap_terrain.hpp"

namespace w = pelmo_testing::nbt;
namespace world = pelmo_testing::world;
namespace colors = worldmap::colors;
namespace cache = worldmap::cache;
namespace render = worldmap::render;
namespace region = worldmap::region;
namespace builtin = worldmap::builtin;

namespace {

double seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  pelmo_testing::TempHome home;
  const auto dir = home.root() / "region";
  worldmap_bench::write_region(dir);

  const auto& newest = builtin::color_documents().back();
  auto colors = colors::ColorTable::from_json(newest.text, newest.numeric_biome_ids);
  if (!colors) return 1;
  const render::Window whole{256, 256, 512, 512};
  const render::RenderOptions options{true, true, true};

  double read = 1e9, cold = 1e9, warm = 1e9;
  for (int round = 0; round < 3; ++round) {
    auto start = std::chrono::steady_clock::now();
    std::size_t bytes = 0;
    for (int cz = 0; cz < 32; ++cz) {
      for (int cx = 0; cx < 32; ++cx) {
        auto chunk = region::read_chunk(dir, cx, cz);
        if (!chunk || !*chunk) return 1;
        bytes += (*chunk)->size();
      }
    }
    read = std::min(read, seconds(start));
    if (bytes == 0) return 1;

    cache::WorldCache cache(*colors, {}, dir, 2048);
    start = std::chrono::steady_clock::now();
    auto image = render::render_window(cache, whole, options);
    cold = std::min(cold, seconds(start));
    if (image.rgba[3] != 255) return 1;

    start = std::chrono::steady_clock::now();
    (void)render::render_window(cache, whole, options);
    warm = std::min(warm, seconds(start));
  }
  std::printf(
      "world map, 1,024 chunks: read+inflate %.3f s, cold render %.3f s (ratio %.2f, target <= 3), "
      "warm render %.3f s (%.2f of cold)\n",
      read, cold, cold / read, warm, warm / cold);
  return 0;
}
