// The world map over one generated region of 1,024 chunks (zlib, terrain with a
// surface, water and several palette sections): a cold render of the whole
// region (fresh cache) against only reading and inflating the same chunks, and
// a warm render of it against the cold one. Target: cold at most 3x the reading.
// Measured on bare chunks (blocks and biomes only) and on lit ones, which hold
// the light, height maps and lists that the game writes too.

#include <cstdio>
#include <ctime>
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

// This thread's processor time: the ratios stay meaningful on a machine that
// other work keeps busy.
double now() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Prints one line for the region in `dir`; false when something failed.
bool measure(const std::filesystem::path& dir, const char* label) {
  const auto& newest = builtin::color_documents().back();
  auto colors = colors::ColorTable::from_json(newest.text, newest.numeric_biome_ids);
  if (!colors) return false;
  const render::Window whole{256, 256, 512, 512};
  const render::RenderOptions options{true, true, true};

  double read = 1e9, cold = 1e9, warm = 1e9;
  for (int round = 0; round < 3; ++round) {
    double start = now();
    std::size_t bytes = 0;
    for (int cz = 0; cz < 32; ++cz) {
      for (int cx = 0; cx < 32; ++cx) {
        auto chunk = region::read_chunk(dir, cx, cz);
        if (!chunk || !*chunk) return false;
        bytes += (*chunk)->size();
      }
    }
    read = std::min(read, now() - start);
    if (bytes == 0) return false;

    cache::WorldCache cache(*colors, {}, dir, 2048);
    start = now();
    auto image = render::render_window(cache, whole, options);
    cold = std::min(cold, now() - start);
    if (image.rgba[3] != 255) return false;

    start = now();
    (void)render::render_window(cache, whole, options);
    warm = std::min(warm, now() - start);
  }
  std::printf(
      "world map, 1,024 %s chunks: read+inflate %.3f s, cold render %.3f s (ratio %.2f, target "
      "<= 3), warm render %.3f s (%.2f of cold)\n",
      label, read, cold, cold / read, warm, warm / cold);
  return true;
}

}  // namespace

int main() {
  pelmo_testing::TempHome home;
  worldmap_bench::write_region(home.root() / "bare");
  worldmap_bench::write_region(home.root() / "lit", true);
  if (!measure(home.root() / "bare", "bare")) return 1;
  if (!measure(home.root() / "lit", "lit")) return 1;
  return 0;
}
