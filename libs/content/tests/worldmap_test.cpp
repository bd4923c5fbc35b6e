// Opening saves for the world map: layouts, level.dat, colour tables by
// version, the cache of opened worlds, and what is refused.

#include <gtest/gtest.h>

#include "content/worldmap.hpp"
#include "testing/world_writer.hpp"

using namespace content::worldmap;
namespace fs = std::filesystem;
namespace world = pelmo_testing::world;
namespace nbt = pelmo_testing::nbt;
using pelmo_testing::RegionWriter;
using pelmo_testing::WorldWriter;

namespace {

constexpr std::uint32_t kStone = 0x7d7d7dff;

std::uint32_t pixel(const ::worldmap::render::MapImage& image, std::uint32_t x, std::uint32_t z) {
  const auto* p = &image.rgba[(z * image.width + x) * 4];
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

class WorldMapSource : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home;
  fs::path root = home.root() / "instances";

  WorldWriter save(const std::string& name, WorldWriter::Layout layout = WorldWriter::Layout::Old) {
    return WorldWriter(root / "inst" / "saves" / name, layout);
  }

  // A world whose chunk (0, 0) is stone, stored where `dimension` lives.
  WorldWriter stone_world(const std::string& name, std::int32_t data_version = 3953,
                          WorldWriter::Layout layout = WorldWriter::Layout::Old,
                          std::string_view dimension = "minecraft:overworld") {
    WorldWriter w = save(name, layout);
    w.level_dat(data_version);
    RegionWriter region;
    region.put(
        0, 0,
        world::current_chunk(0, 0, 0, {world::section(0, {world::block("minecraft:stone")})}));
    w.region(0, 0, region, dimension);
    return w;
  }

  static TileRequest request(const std::string& world, std::optional<std::string> dimension = {},
                             std::uint32_t size = 16) {
    return {{"inst", world, std::move(dimension)}, 8, 8, size, false, false, false};
  }
};

}  // namespace

TEST_F(WorldMapSource, RendersBothLayouts) {
  stone_world("old");
  stone_world("new", 3953, WorldWriter::Layout::Current, "minecraft:the_nether");
  SaveSource source(root);
  for (const auto& [world, dimension] :
       std::vector<std::pair<std::string, std::optional<std::string>>>{
           {"old", std::nullopt},
           {"old", "minecraft:overworld"},
           {"new", "minecraft:the_nether"}}) {
    auto image = source.render_tile(request(world, dimension));
    ASSERT_TRUE(image) << image.error();
    ASSERT_EQ(image->width, 16u);
    EXPECT_EQ(pixel(*image, 0, 0), kStone) << world;
    EXPECT_EQ(pixel(*image, 15, 15), kStone) << world;
  }
}

TEST_F(WorldMapSource, OpeningFailuresGiveTheirTexts) {
  stone_world("old");
  stone_world("new", 3953, WorldWriter::Layout::Current, "minecraft:the_nether");
  save("plain").level_dat(3953);
  pelmo_testing::write_file(root / "inst" / "saves" / "plain" / "level.dat",
                            nbt::document({nbt::compound("Data", {})}));
  fs::create_directories(root / "inst" / "saves" / "plain" / "region");
  WorldWriter noversion = save("noversion");
  fs::create_directories(noversion.region_dir());
  pelmo_testing::write_file(
      root / "inst" / "saves" / "noversion" / "level.dat",
      pelmo_testing::gzip(nbt::document({nbt::compound("Data", {nbt::string("LevelName", "x")})})));
  WorldWriter nodata = save("nodata");
  fs::create_directories(nodata.region_dir());
  pelmo_testing::write_file(root / "inst" / "saves" / "nodata" / "level.dat",
                            pelmo_testing::gzip(nbt::document({nbt::int_("DataVersion", 1)})));
  WorldWriter nolevel = save("nolevel");
  fs::create_directories(nolevel.region_dir());

  const std::string missing = (root / "inst" / "saves" / "missing").string();
  struct Case {
    std::string world;
    std::optional<std::string> dimension;
    std::string text;  // the whole text, or its start when `prefix`
    bool prefix = false;
  };
  const std::vector<Case> cases{
      {"old", "minecraft:the_nether",
       "unsupported: dimension minecraft:the_nether: this world uses the legacy layout and only "
       "has an overworld"},
      {"new", "minecraft:the_end", "unsupported: dimension minecraft:the_end not found in world"},
      {"new", std::nullopt, "unsupported: dimension minecraft:overworld not found in world"},
      {"missing", std::nullopt, "i/o error: " + missing + " is not a directory"},
      {"plain", std::nullopt, "region parse error: failed to decompress level.dat: ", true},
      {"noversion", std::nullopt, "invalid NBT data: level.dat missing DataVersion"},
      {"nodata", std::nullopt, "invalid NBT data: level.dat missing Data compound"},
      {"nolevel", std::nullopt, "i/o error: No such file or directory"},
      {"..", std::nullopt, "invalid argument: world .."},
      {"../x", std::nullopt, "invalid argument: world ../x"},
      {"new", "../x", "invalid argument: dimension ../x"},
      {"new", "minecraft:..", "invalid argument: dimension minecraft:.."},
      {"new", "minecraft:", "invalid argument: dimension minecraft:"},
  };
  SaveSource source(root);
  for (const auto& c : cases) {
    auto image = source.render_tile(request(c.world, c.dimension));
    ASSERT_FALSE(image) << c.world;
    if (c.prefix) {
      EXPECT_TRUE(image.error().starts_with(c.text)) << image.error();
      EXPECT_GT(image.error().size(), c.text.size());
    } else {
      EXPECT_EQ(image.error(), c.text);
    }
  }
  TileRequest outside = request("old");
  outside.key.instance_id = "..";
  EXPECT_EQ(source.render_tile(outside).error(), "invalid argument: instance id ..");
  EXPECT_EQ(source.held(), 0u);
  EXPECT_EQ(source.opened(), 0u);
}

TEST_F(WorldMapSource, ColourTablesFollowTheDataVersion) {
  struct Case {
    std::int32_t data_version;
    std::int32_t first_version;  // 0: the numeric-id tables
  };
  for (const Case c : {Case{1450, 0},
                       {1451, 1451},
                       {2000, 1901},
                       {2833, 2681},
                       {2834, 2834},
                       {2900, 2834},
                       {5000, 4998}}) {
    const auto* document = color_document_for(c.data_version);
    if (c.first_version == 0) {
      EXPECT_EQ(document, nullptr);
      continue;
    }
    ASSERT_NE(document, nullptr) << c.data_version;
    EXPECT_EQ(document->first_version, c.first_version);
    EXPECT_EQ(document->numeric_biome_ids, c.data_version < 2834);
  }

  // A numeric-id world draws through the legacy tables.
  WorldWriter legacy = save("legacy");
  legacy.level_dat(1450);
  std::vector<std::int8_t> ids(4096, 0);
  for (int i = 0; i < 256; ++i) ids[i] = 1;  // stone at the section's floor
  RegionWriter region;
  region.put(0, 0,
             world::palette_chunk(
                 0, 0, {world::numeric_section(0, ids, std::vector<std::int8_t>(2048, 0))}));
  legacy.region(0, 0, region);
  stone_world("v2834", 2834);
  stone_world("v5000", 5000);
  SaveSource source(root);
  for (const char* name : {"legacy", "v2834", "v5000"}) {
    auto image = source.render_tile(request(name));
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(pixel(*image, 3, 3), kStone) << name;
  }
}

TEST_F(WorldMapSource, HoldsEightWorldsAndRetriesFailures) {
  for (int i = 0; i < 9; ++i) stone_world("w" + std::to_string(i));
  SaveSource source(root);
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(source.render_tile(request("w" + std::to_string(i))));
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(source.render_tile(request("w" + std::to_string(i))));
  EXPECT_EQ(source.opened(), 8u);
  ASSERT_TRUE(source.render_tile(request("w8")));
  EXPECT_EQ(source.opened(), 9u);
  EXPECT_EQ(source.held(), 8u);
  // One of the first eight went; asking for all of them again opens it anew.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(source.render_tile(request("w" + std::to_string(i))));
  EXPECT_GE(source.opened(), 10u);
  EXPECT_EQ(source.held(), 8u);

  // A broken world is opened again on every request; once repaired it draws.
  save("late").level_dat(3953);
  EXPECT_FALSE(source.render_tile(request("late")));
  EXPECT_FALSE(source.render_tile(request("late")));
  RegionWriter region;
  region.put(0, 0,
             world::current_chunk(0, 0, 0, {world::section(0, {world::block("minecraft:stone")})}));
  save("late").region(0, 0, region);
  EXPECT_TRUE(source.render_tile(request("late")));
}

TEST_F(WorldMapSource, TileSizeZeroDrawsOneBlock) {
  stone_world("old");
  SaveSource source(root);
  auto image = source.render_tile(request("old", std::nullopt, 0));
  ASSERT_TRUE(image) << image.error();
  EXPECT_EQ(image->width, 1u);
  EXPECT_EQ(image->height, 1u);
  EXPECT_EQ(pixel(*image, 0, 0), kStone);

  // A size no memory holds fails this tile only.
  auto huge = source.render_tile(request("old", std::nullopt, 4'000'000'000u));
  ASSERT_FALSE(huge);
  EXPECT_EQ(huge.error(), "not enough memory to draw a tile of 4000000000 blocks");
}
