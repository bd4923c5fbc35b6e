#pragma once
// Generated terrain for the world-map benchmarks: chunks with stone, dirt, a
// grass or sand surface around y 62, water in the hollows, the odd leaf above,
// two biomes and a height map, as a world of today stores them. Lit chunks also
// carry what the game writes beside the blocks: sky light for the sections from
// the surface up, four height maps, ticks, structures and post-processing lists.

#include <random>
#include <string>
#include <vector>

#include "testing/world_writer.hpp"

namespace worldmap_bench {

namespace w = pelmo_testing::nbt;
namespace world = pelmo_testing::world;

// The section's members with a sky light array (two blocks a byte) added
// before its end.
inline std::string with_sky_light(std::string section, const std::vector<std::int8_t>& light) {
  section.insert(section.size() - 1, w::array<std::int8_t>(w::kByteArray, "SkyLight", light));
  return section;
}

inline std::string terrain_chunk(int cx, int cz, std::mt19937& rng, bool lit = false) {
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
      if (lit) {
        sections.back() = with_sky_light(
            sections.back(), std::vector<std::int8_t>(2048, static_cast<std::int8_t>(0xFF)));
      }
    } else {
      std::vector<std::uint32_t> indices(4096);
      std::vector<std::int8_t> light(2048, 0);  // full sky light above the ground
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
            if (abs_y > height) {
              const int i = y * 256 + z * 16 + x;
              light[i / 2] = static_cast<std::int8_t>(light[i / 2] | (i % 2 ? 0xF0 : 0x0F));
            }
          }
        }
      }
      sections.push_back(world::section(static_cast<std::int8_t>(sy), surface_palette,
                                        world::pack(indices, 4),
                                        {"minecraft:plains", "minecraft:forest"},
                                        world::pack(std::vector<std::uint32_t>(64, rng() % 2), 1)));
      if (lit) sections.back() = with_sky_light(sections.back(), light);
    }
  }
  if (lit) {
    // Heights above the floor, 9 bits each, as the game packs them.
    std::vector<std::uint32_t> surface(256);
    for (int z = 0; z < 16; ++z) {
      for (int x = 0; x < 16; ++x) {
        surface[z * 16 + x] = 62 + static_cast<std::uint32_t>((cx * 16 + x + cz * 16 + z) % 9);
      }
    }
    std::vector<std::string> maps;
    for (const char* name :
         {"MOTION_BLOCKING", "MOTION_BLOCKING_NO_LEAVES", "OCEAN_FLOOR", "WORLD_SURFACE"}) {
      maps.push_back(w::array<std::int64_t>(w::kLongArray, name, world::pack(surface, 9)));
    }
    std::vector<std::string> post(24, w::elements(w::kShort, {}));
    return w::document(
        {w::int_("DataVersion", 4189), w::int_("xPos", cx), w::int_("zPos", cz),
         w::int_("yPos", -4), w::string("Status", "minecraft:full"), w::long_("LastUpdate", 123456),
         w::long_("InhabitedTime", 789), w::byte("isLightOn", 1), w::compound("Heightmaps", maps),
         w::list("block_entities", w::kCompound, {}), w::list("block_ticks", w::kCompound, {}),
         w::list("fluid_ticks", w::kCompound, {}), w::list("PostProcessing", w::kList, post),
         w::compound("structures", {w::compound("References", {}), w::compound("starts", {})}),
         w::list("sections", w::kCompound, sections)});
  }
  return w::document(
      {w::int_("DataVersion", 4189), w::int_("xPos", cx), w::int_("zPos", cz), w::int_("yPos", -4),
       w::string("Status", "minecraft:full"),
       w::compound("Heightmaps",
                   {w::array<std::int64_t>(w::kLongArray, "WORLD_SURFACE",
                                           std::vector<std::int64_t>(37, 0x0102030405060708ll))}),
       w::list("block_entities", w::kCompound, {}), w::list("sections", w::kCompound, sections)});
}

// One region of 32 x 32 such chunks (zlib), written as dir/r.0.0.mca.
inline void write_region(const std::filesystem::path& dir, bool lit = false) {
  std::mt19937 rng(11);
  pelmo_testing::RegionWriter writer;
  for (int cz = 0; cz < 32; ++cz) {
    for (int cx = 0; cx < 32; ++cx) writer.put(cx, cz, terrain_chunk(cx, cz, rng, lit), 2);
  }
  writer.write(dir, 0, 0);
}

}  // namespace worldmap_bench
