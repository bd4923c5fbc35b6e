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

std::string terrain_chunk(int cx, int cz, std::mt19937& rng) {
  const std::vector<std::string> surface_palette{
      world::block("minecraft:air"),
      world::block("minecraft:stone"),
      world::block("minecraft:dirt"),
      world::block("minecraft:grass_block", {{"snowy", "false"}}),
      world::block("minecraft:water", {{"level", "0"}}),
      world::block("minecraft:sand"),
      world::block("minecraft:oak_log", {{"axis", "y"}}),
      world::block("minecraft:oak_leaves",
                   {{"distance", "1"}, {"persistent", "false"}, {"waterlogged", "false"}})};
  std::vector<std::string> sections;
  for (int sy = -4; sy < 20; ++sy) {
    if (sy < 3) {
      sections.push_back(
          world::section(static_cast<std::int8_t>(sy), {world::block("minecraft:stone")}));
    } else if (sy > 5) {
      sections.push_back(
          world::section(static_cast<std::int8_t>(sy), {world::block("minecraft:air")}));
    } else {
      std::vector<std::uint32_t> indices(4096);
      for (int y = 0; y < 16; ++y) {
        for (int z = 0; z < 16; ++z) {
          for (int x = 0; x < 16; ++x) {
            const int height = 62 + static_cast<int>((cx * 16 + x + cz * 16 + z) % 9) - 4;
            const int abs_y = sy * 16 + y;
            std::uint32_t b = 0;
            if (abs_y < height - 3)
              b = 1;
            else if (abs_y < height)
              b = 2;
            else if (abs_y == height)
              b = height < 62 ? 5 : 3;
            else if (abs_y <= 62)
              b = 4;
            else if (rng() % 200 == 0)
              b = 7;
            indices[y * 256 + z * 16 + x] = b;
          }
        }
      }
      sections.push_back(world::section(static_cast<std::int8_t>(sy), surface_palette,
                                        world::pack(indices, 4),
                                        {"minecraft:plains", "minecraft:forest"},
                                        world::pack(std::vector<std::uint32_t>(64, rng() % 2), 1)));
    }
  }
  return w::document(
      {w::int_("DataVersion", 4189), w::int_("xPos", cx), w::int_("zPos", cz), w::int_("yPos", -4),
       w::string("Status", "minecraft:full"),
       w::compound("Heightmaps",
                   {w::array<std::int64_t>(w::kLongArray, "WORLD_SURFACE",
                                           std::vector<std::int64_t>(37, 0x0102030405060708ll))}),
       w::list("block_entities", w::kCompound, {}), w::list("sections", w::kCompound, sections)});
}

}  // namespace

int main() {
  pelmo_testing::TempHome home;
  const auto dir = home.root() / "region";
  std::mt19937 rng(11);
  pelmo_testing::RegionWriter writer;
  for (int cz = 0; cz < 32; ++cz) {
    for (int cx = 0; cx < 32; ++cx) writer.put(cx, cz, terrain_chunk(cx, cz, rng), 2);
  }
  writer.write(dir, 0, 0);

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
