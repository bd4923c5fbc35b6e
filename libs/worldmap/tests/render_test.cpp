#include "worldmap/render.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <thread>

#include "pelmo_build_paths.h"
#include "testing/fixtures.hpp"
#include "testing/world_writer.hpp"

namespace {

namespace nbt = pelmo_testing::nbt;
namespace world = pelmo_testing::world;
using namespace worldmap;
using pelmo_testing::RegionWriter;

constexpr const char* kColors = R"({
  "states": {},
  "colors": {
    "minecraft:stone": "7d7d7d",
    "minecraft:grass_block": {"color": "939393", "properties": 2},
    "minecraft:water": {"color": "b0b0b0", "properties": 8},
    "minecraft:sand": "dbd3a0",
    "minecraft:oak_stairs": "9c7f4e"
  },
  "tints": {"minecraft:plains": ["91bd59", "77ab2f", "3f76e4"],
            "minecraft:swamp": ["6ac44e", "6a7039", "617b64"]}
})";

// The image as a PNG under build/screenshots, for looking at.
void save_png(const render::MapImage& image, const std::string& name) {
  auto chunk = [](std::string& out, const char* type, const std::string& data) {
    out += nbt::be(static_cast<std::uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    out += nbt::be(static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
  };
  // Each block drawn as a square of kScale pixels, so a chunk is big enough to look at.
  constexpr std::uint32_t kScale = 16;
  const std::uint32_t width = image.width * kScale;
  const std::uint32_t height = image.height * kScale;
  std::string raw;
  for (std::uint32_t y = 0; y < height; ++y) {
    raw += '\0';
    const char* row = reinterpret_cast<const char*>(image.rgba.data()) +
                      std::size_t{y / kScale} * image.width * 4;
    for (std::uint32_t x = 0; x < width; ++x) raw.append(row + std::size_t{x / kScale} * 4, 4);
  }
  std::string png = "\x89PNG\r\n\x1a\n";
  chunk(png, "IHDR", nbt::be(width) + nbt::be(height) + std::string("\x08\x06\0\0\0", 5));
  chunk(png, "IDAT", pelmo_testing::zlib_compress(raw));
  chunk(png, "IEND", "");
  const auto dir = std::filesystem::path(PELMO_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / ("worldmap-render-" + name + ".png"), std::ios::binary) << png;
}

std::uint32_t pixel(const render::MapImage& image, std::uint32_t x, std::uint32_t z) {
  const std::size_t p = (std::size_t{z} * image.width + x) * 4;
  if (image.rgba[p + 3] == 0) return 0xFFFFFFFF;  // transparent
  EXPECT_EQ(image.rgba[p + 3], 255);
  return (std::uint32_t{image.rgba[p]} << 16) | (std::uint32_t{image.rgba[p + 1]} << 8) |
         image.rgba[p + 2];
}
constexpr std::uint32_t kClear = 0xFFFFFFFF;

// Blocks by local (x, y, z) of one section, everything else palette entry 0.
std::vector<std::int64_t> packed_blocks(
    std::size_t palette, int bits,
    const std::vector<std::tuple<int, int, int, std::uint32_t>>& blocks, bool spanning = false) {
  std::vector<std::uint32_t> indices(4096, 0);
  for (auto [x, y, z, i] : blocks) indices[y * 256 + z * 16 + x] = i;
  (void)palette;
  return world::pack(indices, bits, spanning);
}

class Render : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home;
  std::filesystem::path dir = home.root() / "region";

  cache::WorldCache open(std::size_t limit = 2048) {
    auto table = colors::ColorTable::from_json(kColors, false);
    EXPECT_TRUE(table) << table.error().message();
    return cache::WorldCache(std::move(*table), {}, dir, limit);
  }

  // The crafted plains chunk at (0, 0): one column per case in row 0, a flat
  // stone floor at 64 in rows 2 to 15; chunk (1, 0) a flat stone floor at 128.
  void write_plains() {
    const std::vector<std::string> palette{
        world::block("minecraft:air"),
        world::block("minecraft:stone"),
        world::block("minecraft:grass_block", {{"snowy", "false"}}),
        world::block("minecraft:water", {{"level", "0"}}),
        world::block("minecraft:sand"),
        world::block("minecraft:oak_stairs", {{"facing", "east"}, {"waterlogged", "true"}}),
        world::block("minecraft:mystery")};
    std::vector<std::tuple<int, int, int, std::uint32_t>> blocks{
        {0, 0, 0, 1}, {1, 0, 0, 2}, {2, 0, 0, 4}, {3, 0, 0, 5}, {4, 0, 0, 6}};
    for (int y = 1; y <= 5; ++y) blocks.emplace_back(2, y, 0, 3);  // 5 deep over sand
    for (int y = 1; y <= 3; ++y) blocks.emplace_back(3, y, 0, 3);  // 3 deep over the stair
    for (int z = 2; z < 16; ++z) {
      for (int x = 0; x < 16; ++x) blocks.emplace_back(x, 0, z, 1);
    }
    RegionWriter region;
    region.put(
        0, 0,
        world::current_chunk(0, 0, -4, {world::section(4, palette, packed_blocks(7, 4, blocks))}));
    std::vector<std::tuple<int, int, int, std::uint32_t>> high;
    for (int z = 0; z < 16; ++z) {
      for (int x = 0; x < 16; ++x) high.emplace_back(x, 0, z, 1);
    }
    region.put(
        1, 0,
        world::current_chunk(1, 0, -4, {world::section(8, palette, packed_blocks(7, 4, high))}));
    region.write(dir, 0, 0);
  }
};

TEST_F(Render, PlainsColumns) {
  write_plains();
  auto world = open();
  // Columns 0 to 4 of row 0: the window starts at x 0, z 0.
  auto flat = render::render_window(world, {8, 8, 16, 16}, {});
  save_png(flat, "plain");
  const std::uint32_t water = 0x2b519c;  // b0b0b0 tinted by the plains water
  EXPECT_EQ(pixel(flat, 0, 0), 0x7d7d7du);
  EXPECT_EQ(pixel(flat, 1, 0), 0x536C33u);
  EXPECT_EQ(pixel(flat, 2, 0), water);
  EXPECT_EQ(pixel(flat, 3, 0), water);
  EXPECT_EQ(pixel(flat, 4, 0), colors::kUnknownGrey);  // a block without a colour
  EXPECT_EQ(pixel(flat, 5, 0), kClear);                // only air
  EXPECT_EQ(world.findings().uncoloured, std::set<std::string>{"minecraft:mystery"});

  auto wet = render::render_window(world, {8, 8, 16, 16}, {.water_and_shading = true});
  save_png(wet, "water");
  // Depth 5: the sand weighs 0.4375; the stair under water counts depth 1 (0.4875).
  EXPECT_EQ(pixel(wet, 2, 0), 0x78899du);
  EXPECT_EQ(pixel(wet, 3, 0), 0x626775u);
  EXPECT_EQ(pixel(wet, 0, 0), 0x7d7d7du);  // dry, relief off
}

TEST_F(Render, Relief) {
  write_plains();
  auto world = open();
  const render::RenderOptions relief{true, true, true};
  auto low = render::render_window(world, {8, 8, 8, 8}, relief);    // inside the floor at 64
  auto high = render::render_window(world, {24, 8, 8, 8}, relief);  // the floor at 128
  save_png(high, "relief");
  for (std::uint32_t z = 0; z < 8; ++z) {
    for (std::uint32_t x = 0; x < 8; ++x) {
      EXPECT_EQ(pixel(low, x, z), 0x7d7d7du);
      EXPECT_EQ(pixel(high, x, z), 0x959595u);
    }
  }
  // A one-block window: no neighbours, no slope.
  EXPECT_EQ(pixel(render::render_window(world, {24, 8, 1, 1}, relief), 0, 0), 0x959595u);
  // Rows z 1 to 3: nothing at z 1 counts as height 0, so the slope at z 2 is
  // clamped to 8 and brightens by 64.
  auto edge = render::render_window(world, {8, 2, 16, 3}, {true, true, false});
  EXPECT_EQ(pixel(edge, 8, 0), kClear);
  EXPECT_EQ(pixel(edge, 8, 1), 0x7d7d7du + 0x404040u);
}

TEST_F(Render, WindowGeometry) {
  // Each of the four chunks around the origin has one stone at its local (0, 0).
  RegionWriter region;
  for (auto [cx, cz] : {std::pair{-1, -1}, {0, -1}, {-1, 0}, {0, 0}}) {
    region.put(
        cx, cz,
        world::current_chunk(
            cx, cz, 0,
            {world::section(0, {world::block("minecraft:air"), world::block("minecraft:stone")},
                            packed_blocks(2, 4, {{0, 0, 0, 1}}))}));
  }
  for (auto [cx, cz] : {std::pair{-1, -1}, {0, 0}}) region.write(dir, cx, cz);
  region.write(dir, 0, -1);
  region.write(dir, -1, 0);
  auto world = open();
  auto image = render::render_window(world, {0, 0, 16, 16}, {});  // blocks -8 to 7
  EXPECT_EQ(pixel(image, 8, 8), 0x7d7d7du);                       // block (0, 0)
  EXPECT_EQ(pixel(image, 0, 8), kClear);                          // block (-8, 0)
  EXPECT_EQ(pixel(image, 7, 7), kClear);
  auto one = render::render_window(world, {0, -16, 1, 1}, {});
  EXPECT_EQ(pixel(one, 0, 0), 0x7d7d7du);
  EXPECT_EQ(render::render_window(world, {0, 0, 0, 0}, {}).rgba.size(), 4u);  // at least 1 x 1
}

TEST_F(Render, ChunksAreDrawnWhereTheySayTheyAre) {
  RegionWriter region;
  // Stored in slot (0, 0) but claiming (1, 0).
  region.put(0, 0,
             world::current_chunk(1, 0, 0, {world::section(0, {world::block("minecraft:stone")})}));
  region.write(dir, 0, 0);
  auto world = open();
  auto image = render::render_window(world, {16, 8, 32, 16}, {});
  EXPECT_EQ(pixel(image, 0, 0), kClear);
  EXPECT_EQ(pixel(image, 16, 0), 0x7d7d7du);
}

TEST_F(Render, WideSectionsBiomesAndOlderWorlds) {
  // 1,100 palette entries: 11 bits, 5 entries a word.
  std::vector<std::string> big;
  for (int i = 0; i < 1099; ++i) big.push_back(world::block("minecraft:air"));
  big.push_back(world::block("minecraft:grass_block"));
  std::vector<std::uint32_t> biome_cells(64, 0);
  biome_cells[0] = 7;
  std::vector<std::string> biomes(7, "minecraft:plains");
  biomes.push_back("minecraft:swamp");
  RegionWriter region;
  region.put(
      0, 0,
      world::current_chunk(
          0, 0, 0,
          {world::section(0, big, packed_blocks(1100, 11, {{0, 0, 0, 1099}, {4, 0, 0, 1099}}),
                          biomes, world::pack(biome_cells, 3))}));
  // An older palette world: 5 bits spanning words.
  std::vector<std::string> twenty(19, world::block("minecraft:air"));
  twenty.push_back(world::block("minecraft:stone"));
  region.put(
      1, 0,
      world::palette_chunk(
          1, 0, {world::palette_section(0, twenty, packed_blocks(20, 5, {{3, 0, 3, 19}}, true))}));
  region.write(dir, 0, 0);
  auto world = open();
  auto image = render::render_window(world, {16, 8, 32, 16}, {});
  save_png(image, "wide");
  EXPECT_EQ(pixel(image, 0, 0), 0x3c702cu);  // grass in the swamp cell
  EXPECT_EQ(pixel(image, 4, 0), 0x536C33u);  // grass in plains
  EXPECT_EQ(pixel(image, 19, 3), 0x7d7d7du);
  EXPECT_EQ(pixel(image, 18, 3), kClear);
}

// Fewer words than 4-bit entries need: the width the word count gives (1 or 2
// bits, several rows a word), with the air between the blocks passed over.
TEST_F(Render, NarrowWordsDrawWhereTheirEntriesAre) {
  const std::vector<std::string> palette{world::block("minecraft:air"),
                                         world::block("minecraft:stone"),
                                         world::block("minecraft:sand")};
  const std::vector<std::tuple<int, int, int, std::uint32_t>> blocks{
      {5, 0, 3, 1}, {15, 0, 14, 1}, {0, 1, 15, 1}, {9, 2, 6, 1}};
  for (int bits : {1, 2}) {
    auto with_sand = blocks;
    if (bits == 2) with_sand.emplace_back(7, 3, 7, 2);
    RegionWriter region;
    region.put(0, 0,
               world::current_chunk(
                   0, 0, 0, {world::section(0, palette, packed_blocks(3, bits, with_sand))}));
    region.write(dir, 0, 0);
    auto world = open();
    auto image = render::render_window(world, {8, 8, 16, 16}, {});
    std::size_t drawn = 0;
    for (std::uint32_t z = 0; z < 16; ++z) {
      for (std::uint32_t x = 0; x < 16; ++x) drawn += pixel(image, x, z) != kClear;
    }
    EXPECT_EQ(drawn, with_sand.size()) << bits;
    EXPECT_EQ(pixel(image, 5, 3), 0x7d7d7du) << bits;
    EXPECT_EQ(pixel(image, 15, 14), 0x7d7d7du) << bits;
    EXPECT_EQ(pixel(image, 0, 15), 0x7d7d7du) << bits;
    EXPECT_EQ(pixel(image, 9, 6), 0x7d7d7du) << bits;
    if (bits == 2) {
      EXPECT_EQ(pixel(image, 7, 7), 0xdbd3a0u);
    }
  }
}

TEST_F(Render, LegacyIdsMissingFromTheTableDrawGreyNeverAHole) {
  auto tables = colors::ColorTable::from_legacy_csv("0;0;000000\n1;0;7d7d7d\n49;0;000000\n",
                                                    "1;91bd59;77ab2f;3f76e4");
  ASSERT_TRUE(tables);
  std::vector<std::int8_t> ids(4096, 0);
  std::vector<std::int8_t> data(2048, 0);
  ids[5 * 256 + 0] = 1;   // stone at y 5 under
  ids[10 * 256 + 0] = 7;  // an id the table lacks at y 10
  ids[5 * 256 + 1] = 1;
  ids[5 * 256 + 2] = 1;
  data[1] = 0x03;         // x 2: stone with a data value the table lacks
  ids[5 * 256 + 3] = 49;  // a black block
  RegionWriter region;
  region.put(0, 0, world::palette_chunk(0, 0, {world::numeric_section(0, ids, data)}));
  region.write(dir, 0, 0);
  cache::WorldCache world(std::move(tables->first), std::move(tables->second), dir, 2048);
  auto image = render::render_window(world, {8, 8, 16, 16}, {});
  save_png(image, "legacy");
  EXPECT_EQ(pixel(image, 0, 0), colors::kUnknownGrey);
  EXPECT_EQ(pixel(image, 2, 0), 0x7d7d7du);
  EXPECT_EQ(pixel(image, 3, 0), 0u);  // black, drawn
  EXPECT_EQ(pixel(image, 4, 0), kClear);
  // Shading a dark block down to black leaves it drawn.
  auto shaded = render::render_window(world, {8, 8, 16, 16}, {true, true, true});
  EXPECT_EQ(pixel(shaded, 3, 0), 0u);
  EXPECT_EQ(pixel(shaded, 4, 0), kClear);
}

TEST_F(Render, TheCacheReadsOnceAndEvictsByRegion) {
  RegionWriter a;
  RegionWriter b;
  RegionWriter c;
  const std::string doc =
      world::current_chunk(0, 0, 0, {world::section(0, {world::block("minecraft:stone")})});
  for (int x = 0; x < 2; ++x) {
    for (int z = 0; z < 2; ++z)
      a.put(x, z,
            world::current_chunk(x, z, 0, {world::section(0, {world::block("minecraft:stone")})}));
  }
  b.put(32, 0,
        world::current_chunk(32, 0, 0, {world::section(0, {world::block("minecraft:stone")})}));
  c.put(64, 0,
        world::current_chunk(64, 0, 0, {world::section(0, {world::block("minecraft:stone")})}));
  a.write(dir, 0, 0);
  b.write(dir, 32, 0);
  c.write(dir, 64, 0);
  auto world = open(5);
  const render::Window window{16, 16, 32, 32};  // chunks 0 to 1 both ways
  render::render_window(world, window, {});
  EXPECT_EQ(world.chunk_reads(), 4u);
  auto again = render::render_window(world, window, {});
  EXPECT_EQ(world.chunk_reads(), 4u);
  EXPECT_EQ(pixel(again, 31, 31), 0x7d7d7du);

  world.chunk_for_render(32, 0);  // 5 chunks: at the limit
  EXPECT_EQ(world.chunk_count(), 5u);
  world.chunk_for_render(64, 0);  // the sixth evicts the oldest region
  EXPECT_EQ(world.chunk_count(), 2u);
  EXPECT_EQ(world.region_count(), 2u);
  render::render_window(world, window, {});
  EXPECT_EQ(world.chunk_reads(), 10u);  // read again

  // Absent chunks: their region gets a slot, nothing is counted or kept.
  auto empty = open();
  render::render_window(empty, {-1000, -1000, 16, 16}, {});
  render::render_window(empty, {-1000, -1000, 16, 16}, {});
  EXPECT_EQ(empty.chunk_count(), 0u);
  EXPECT_EQ(empty.region_count(), 1u);
  EXPECT_EQ(empty.chunk_reads(), 2u);  // asked again every time
}

TEST_F(Render, AFailingChunkIsRetriedAndDrawsNothing) {
  RegionWriter region;
  region.raw(0, 0, 2, "not zlib", 9);
  region.write(dir, 0, 0);
  auto world = open();
  for (int i = 1; i <= 2; ++i) {
    auto image =
        render::render_window(world, {8, 8, 16, 16}, {.water_and_shading = true, .relief = true});
    EXPECT_EQ(pixel(image, 0, 0), kClear);
    EXPECT_EQ(world.chunk_reads(), static_cast<std::size_t>(i));
  }
  const auto refused = world.findings().refused;
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused.begin()->first, std::pair(0, 0));
  EXPECT_EQ(refused.begin()->second, "zlib decompression failed: incorrect header check");
}

TEST_F(Render, ConcurrentRendersShareTheCache) {
  write_plains();
  auto world = open();
  std::vector<render::MapImage> images(4);
  std::vector<std::thread> threads;
  for (auto& image : images) {
    threads.emplace_back([&] {
      image = render::render_window(world, {16, 8, 32, 16}, {true, true, true});
    });
  }
  for (auto& t : threads) t.join();
  for (const auto& image : images) EXPECT_EQ(image.rgba, images.front().rgba);
  EXPECT_EQ(world.chunk_reads(), 2u);
}

}  // namespace
