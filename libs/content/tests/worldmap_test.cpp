// Opening saves for the world map: layouts, level.dat, colour tables by
// version, the cache of opened worlds, and what is refused.

#include <gtest/gtest.h>

#include <algorithm>

#include "content/worldmap.hpp"
#include "pelmo_build_paths.h"
#include "testing/fixtures.hpp"
#include "testing/world_writer.hpp"
#include "worldmap/render.hpp"

using namespace content::worldmap;
namespace fs = std::filesystem;
namespace world = pelmo_testing::world;
namespace nbt = pelmo_testing::nbt;
using pelmo_testing::RegionWriter;
using pelmo_testing::WorldWriter;

namespace {

// Packed as `pixel` returns it, red in the top byte and alpha in the lowest: an opaque grey.
constexpr std::uint32_t kStone = 0x7d7d7dff;

// Reads one pixel of a row-major image with four bytes per pixel. In a 16-wide image, (15, 15)
// starts at byte (15 * 16 + 15) * 4 = 1020. Nothing checks the range, so callers make sure of the
// image's size first.
std::uint32_t pixel(const ::worldmap::render::MapImage& image, std::uint32_t x, std::uint32_t z) {
  const auto* p = &image.rgba[(z * image.width + x) * 4];
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// Gives each test its own temporary instances directory, with the saves of one instance, "inst",
// below it. Tests write worlds there and then hand `root` to a SaveSource, or open a save by its
// path.
class WorldMapSource : public ::testing::Test {
 protected:
  // Must stay above `root`: members are initialised in the order of their declaration, and `root`
  // is computed from this one.
  pelmo_testing::TempHome home;
  fs::path root = home.root() / "instances";

  // Calling this again with the same name gives a writer for the same directory, which is how a
  // test adds to or repairs a world it has already written.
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
    // The palette has a single entry, so one colour is expected at both corners of the chunk.
    region.put(
        0, 0,
        world::current_chunk(0, 0, 0, {world::section(0, {world::block("minecraft:stone")})}));
    w.region(0, 0, region, dimension);
    return w;
  }

  // The window is centred on block (8, 8), so the default size of 16 covers blocks 0 to 15 on both
  // axes: exactly the chunk that `stone_world` fills. Without a dimension the overworld is meant.
  static TileRequest request(const std::string& world, std::optional<std::string> dimension = {},
                             std::uint32_t size = 16) {
    return {{"inst", world, std::move(dimension)}, 8, 8, size, false, false, false};
  }
};

}  // namespace

// The old layout is asked both without a dimension and with the overworld's name, which must give
// the same picture; the current layout is asked for a dimension other than the default.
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
    // An assertion and not an expectation, because `pixel` below indexes by this width.
    ASSERT_EQ(image->width, 16u);
    EXPECT_EQ(pixel(*image, 0, 0), kStone) << world;
    // The opposite corners together show that the window is not shifted: one block off, and one of
    // them would lie outside the only stored chunk.
    EXPECT_EQ(pixel(*image, 15, 15), kStone) << world;
  }
}

// Each world is broken in one way, so that each text can be traced to one cause. The broken worlds
// that reach level.dat have a region directory, which leaves level.dat as the only thing wrong
// with them.
TEST_F(WorldMapSource, OpeningFailuresGiveTheirTexts) {
  stone_world("old");
  stone_world("new", 3953, WorldWriter::Layout::Current, "minecraft:the_nether");
  save("plain").level_dat(3953);
  // Replaces the level.dat just written with the same kind of data without gzip, so it fails at
  // decompression, before any NBT is read.
  pelmo_testing::write_file(root / "inst" / "saves" / "plain" / "level.dat",
                            nbt::document({nbt::compound("Data", {})}));
  fs::create_directories(root / "inst" / "saves" / "plain" / "region");
  WorldWriter noversion = save("noversion");
  fs::create_directories(noversion.region_dir());
  // Compressed and well formed, with a Data compound that lacks only the version.
  pelmo_testing::write_file(
      root / "inst" / "saves" / "noversion" / "level.dat",
      pelmo_testing::gzip(nbt::document({nbt::compound("Data", {nbt::string("LevelName", "x")})})));
  WorldWriter nodata = save("nodata");
  fs::create_directories(nodata.region_dir());
  // The version stands at the root instead of inside Data. It must not be accepted there: the
  // expected error is the missing compound.
  pelmo_testing::write_file(root / "inst" / "saves" / "nodata" / "level.dat",
                            pelmo_testing::gzip(nbt::document({nbt::int_("DataVersion", 1)})));
  WorldWriter nolevel = save("nolevel");
  fs::create_directories(nolevel.region_dir());

  // The temporary directory differs from run to run, so the expected text has to be put together
  // here.
  const std::string missing = (root / "inst" / "saves" / "missing").string();
  struct Case {
    std::string world;
    std::optional<std::string> dimension;
    std::string text;  // the whole text, or its start when `prefix`
    bool prefix = false;
  };
  // Names such as ".." and "../x" must fail as invalid arguments, not as i/o errors: they are
  // refused for their form, whatever exists on disk. The same holds for a dimension whose part
  // after the colon is ".." or empty.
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
  // One source serves all the cases, so the counters at the end speak for every failure together.
  SaveSource source(root);
  for (const auto& c : cases) {
    auto image = source.render_tile(request(c.world, c.dimension));
    ASSERT_FALSE(image) << c.world;
    if (c.prefix) {
      EXPECT_TRUE(image.error().starts_with(c.text)) << image.error();
      // Something must follow the prefix: the reason for the failure, whose wording is left open
      // here.
      EXPECT_GT(image.error().size(), c.text.size());
    } else {
      EXPECT_EQ(image.error(), c.text);
    }
  }
  // The world itself can be drawn, so the instance id is the only cause left for a refusal.
  TileRequest outside = request("old");
  outside.key.instance_id = "..";
  EXPECT_EQ(source.render_tile(outside).error(), "invalid argument: instance id ..");
  // After fourteen failed requests nothing is held and nothing counts as opened: a failure neither
  // takes a place in the cache nor raises the counter.
  EXPECT_EQ(source.held(), 0u);
  EXPECT_EQ(source.opened(), 0u);
}

// The table chosen is the one with the highest first version that does not exceed the world's
// version: 2833 still gets 2681, while 2834 gets its own. Below 1451 there is no document, and the
// numeric-id tables apply.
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
      // There is no document to look into, so the checks below would dereference null.
      continue;
    }
    ASSERT_NE(document, nullptr) << c.data_version;
    EXPECT_EQ(document->first_version, c.first_version);
    EXPECT_EQ(document->numeric_biome_ids, c.data_version < 2834);
  }

  // A numeric-id world draws through the legacy tables.
  WorldWriter legacy = save("legacy");
  // The highest version that still has no colour document, by the first two cases above.
  legacy.level_dat(1450);
  std::vector<std::int8_t> ids(4096, 0);
  // Blocks are ordered by y, then z, then x, so the first 16 * 16 = 256 ids are the layer at y 0.
  // The rest stay 0, which is air. The 2048 zero bytes passed below are half a byte of block data
  // for each of the 4096 blocks.
  for (int i = 0; i < 256; ++i) ids[i] = 1;  // stone at the section's floor
  RegionWriter region;
  region.put(0, 0,
             world::palette_chunk(
                 0, 0, {world::numeric_section(0, ids, std::vector<std::int8_t>(2048, 0))}));
  legacy.region(0, 0, region);
  stone_world("v2834", 2834);
  stone_world("v5000", 5000);
  SaveSource source(root);
  // The three worlds take their colours from different tables, yet stone must come out the same in
  // each.
  for (const char* name : {"legacy", "v2834", "v5000"}) {
    auto image = source.render_tile(request(name));
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(pixel(*image, 3, 3), kStone) << name;
  }
}

// Follows the two counters: `opened` grows with every world opened successfully, `held` is the
// number kept and stops at eight.
TEST_F(WorldMapSource, HoldsEightWorldsAndRetriesFailures) {
  for (int i = 0; i < 9; ++i) stone_world("w" + std::to_string(i));
  SaveSource source(root);
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(source.render_tile(request("w" + std::to_string(i))));
  // The second round must be answered from the cache, so `opened` stays at 8.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(source.render_tile(request("w" + std::to_string(i))));
  EXPECT_EQ(source.opened(), 8u);
  ASSERT_TRUE(source.render_tile(request("w8")));
  EXPECT_EQ(source.opened(), 9u);
  EXPECT_EQ(source.held(), 8u);
  // One of the first eight went; asking for all of them again opens it anew.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(source.render_tile(request("w" + std::to_string(i))));
  // Only a lower bound, because the test does not fix which world is dropped. If reopening the
  // lost one pushes out w8, the total is 10; if the least recently used world goes each time,
  // every request of this round misses and the total is 17.
  EXPECT_GE(source.opened(), 10u);
  EXPECT_EQ(source.held(), 8u);

  // A broken world is opened again on every request; once repaired it draws.
  save("late").level_dat(3953);
  // This world has a level.dat but no region yet.
  EXPECT_FALSE(source.render_tile(request("late")));
  EXPECT_FALSE(source.render_tile(request("late")));
  RegionWriter region;
  region.put(0, 0,
             world::current_chunk(0, 0, 0, {world::section(0, {world::block("minecraft:stone")})}));
  // The same source is asked again after this, so a remembered failure would make the last request
  // fail.
  save("late").region(0, 0, region);
  EXPECT_TRUE(source.render_tile(request("late")));
}

// A size of zero is raised to one block instead of giving an empty image or an error.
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
  // The size fits 32 bits, but its square times four bytes is 6.4e19, more than 64 bits can count.
  // The request must therefore come back as an error value before or instead of an allocation,
  // with no exception leaving the call.
  ASSERT_FALSE(huge);
  EXPECT_EQ(huge.error(), "not enough memory to draw a tile of 4000000000 blocks");
}

namespace {

// One 16-block-high section of a chunk, built block by block: a palette of
// block states and the indices into it, packed as the game packs them.
class SectionBuilder {
 public:
  using Properties = std::vector<std::pair<std::string, std::string>>;
  // Air is entered first and so has index 0, the value all indices start with: a block that is
  // never set is air.
  SectionBuilder() : indices_(4096, 0) { entry("minecraft:air", {}); }

  // Coordinates are local to the section, 0 to 15 each, and are not checked. Block (1, 2, 3) has
  // index 2 * 256 + 3 * 16 + 1 = 561. A later call for the same place replaces the block; the old
  // one stays in the palette.
  void set(int x, int y, int z, const std::string& name, const Properties& properties = {}) {
    indices_[static_cast<std::size_t>(y * 256 + z * 16 + x)] = entry(name, properties);
  }
  std::string section(std::int8_t y) const {
    // Indices take at least four bits, and more once the palette outgrows them: 16 entries still
    // fit 4 bits, 17 need 5.
    int bits = 4;
    while ((std::size_t{1} << bits) < palette_.size()) ++bits;
    return world::section(y, palette_, world::pack(indices_, bits));
  }

 private:
  // Finds a block by its serialised form, name and properties together, so the same stairs facing
  // two ways are two entries. Unknown blocks are appended.
  std::uint32_t entry(const std::string& name, const Properties& properties) {
    const std::string block = world::block(name, properties);
    auto at = std::find(palette_.begin(), palette_.end(), block);
    if (at != palette_.end()) return static_cast<std::uint32_t>(at - palette_.begin());
    palette_.push_back(block);
    return static_cast<std::uint32_t>(palette_.size() - 1);
  }
  // Append only: `indices_` stores positions in this list, so removing or reordering entries would
  // change blocks already set.
  std::vector<std::string> palette_;
  std::vector<std::uint32_t> indices_;
};

// A village of 2 x 2 chunks on grass at y 64: roofs of stairs and slabs, a
// market of wool, carpets, beds, glass, doors and workstations, fields of
// crops between water, paths, fences, flowers and a tree.
void write_village(const WorldWriter& w, const std::string& path) {
  using P = SectionBuilder::Properties;
  const std::vector<std::pair<std::string, P>> roofs = {
      {"minecraft:oak_stairs", {{"facing", "north"}, {"half", "bottom"}}},
      {"minecraft:spruce_stairs", {{"facing", "south"}, {"half", "bottom"}}},
      {"minecraft:dark_oak_stairs", {{"facing", "east"}, {"half", "top"}}},
      {"minecraft:stone_brick_stairs", {{"facing", "west"}, {"half", "bottom"}}},
      {"minecraft:cobblestone_stairs", {{"facing", "north"}, {"half", "bottom"}}},
      {"minecraft:oak_slab", {{"type", "bottom"}}},
      {"minecraft:smooth_stone_slab", {{"type", "top"}}},
      {"minecraft:brick_slab", {{"type", "double"}}},
      {"minecraft:acacia_stairs", {{"facing", "south"}, {"half", "bottom"}}},
      {"minecraft:birch_slab", {{"type", "bottom"}}},
  };
  const std::vector<std::pair<std::string, P>> market = {
      {"minecraft:white_wool", {}},
      {"minecraft:red_wool", {}},
      {"minecraft:yellow_wool", {}},
      {"minecraft:light_blue_carpet", {}},
      {"minecraft:green_carpet", {}},
      {"minecraft:red_bed", {{"part", "head"}, {"facing", "north"}}},
      {"minecraft:white_bed", {{"part", "foot"}, {"facing", "north"}}},
      {"minecraft:glass", {}},
      {"minecraft:glass_pane", {{"north", "true"}}},
      {"minecraft:cyan_stained_glass", {}},
      {"minecraft:oak_door", {{"half", "upper"}, {"facing", "east"}}},
      {"minecraft:spruce_door", {{"half", "upper"}, {"facing", "west"}}},
      {"minecraft:oak_trapdoor", {{"half", "top"}, {"open", "false"}}},
      {"minecraft:oak_fence", {}},
      {"minecraft:oak_fence_gate", {{"facing", "north"}}},
      {"minecraft:cobblestone_wall", {}},
      {"minecraft:hay_block", {{"axis", "y"}}},
      {"minecraft:bell", {}},
      {"minecraft:composter", {{"level", "3"}}},
      {"minecraft:chest", {{"facing", "south"}}},
      {"minecraft:barrel", {{"facing", "up"}}},
      {"minecraft:crafting_table", {}},
      {"minecraft:lectern", {}},
      {"minecraft:smoker", {}},
      {"minecraft:lantern", {{"hanging", "false"}}},
      {"minecraft:torch", {}},
      {"minecraft:wall_torch", {{"facing", "north"}}},
      {"minecraft:potted_poppy", {}},
      {"minecraft:oak_wall_sign", {{"facing", "north"}}},
      {"minecraft:white_terracotta", {}},
      {"minecraft:orange_terracotta", {}},
      {"minecraft:terracotta", {}},
      {"minecraft:bricks", {}},
      {"minecraft:oak_planks", {}},
      {"minecraft:stripped_oak_log", {{"axis", "y"}}},
      {"minecraft:bookshelf", {}},
  };
  const std::vector<std::string> crops = {"minecraft:wheat", "minecraft:carrots",
                                          "minecraft:potatoes", "minecraft:beetroots"};
  const std::vector<std::string> flowers = {"minecraft:poppy",       "minecraft:dandelion",
                                            "minecraft:oxeye_daisy", "minecraft:cornflower",
                                            "minecraft:tall_grass",  "minecraft:fern"};
  RegionWriter region;
  for (int cz = 0; cz < 2; ++cz) {
    for (int cx = 0; cx < 2; ++cx) {
      SectionBuilder s;
      for (int z = 0; z < 16; ++z) {
        for (int x = 0; x < 16; ++x) {
          const int wx = cx * 16 + x;
          const int wz = cz * 16 + z;
          s.set(x, 0, z, "minecraft:grass_block", {{"snowy", "false"}});
          // Numbers squares of 2 x 2 blocks, 16 to a row of the 32-block village. Block (5, 9)
          // lies in square 2 + 4 * 16 = 66, and 66 % 36 picks market entry 30, orange terracotta.
          // The roofs get squares 0 to 63 and the market 64 to 175, enough to place every entry of
          // both lists.
          const auto tile = static_cast<std::size_t>(wx / 2 + (wz / 2) * 16);
          // Comes first so that the two crossing paths cut through all the areas below.
          if (wx == 15 || wz == 15) {
            s.set(x, 0, z, path);
          } else if (wz < 8) {
            const auto& [name, properties] = roofs[tile % roofs.size()];
            s.set(x, 1, z, "minecraft:cobblestone");
            // The roof lies three blocks above the cobblestone, with air between them, so the map
            // has to take the upper block.
            s.set(x, 4, z, name, properties);
          } else if (wz < 15 || (wz > 15 && wz < 22)) {
            const auto& [name, properties] = market[tile % market.size()];
            s.set(x, 1, z, name, properties);
          } else if (wx % 5 == 0) {
            // Replaces the grass set above. From here on wz is 22 or more, and every fifth column
            // is water.
            s.set(x, 0, z, "minecraft:water", {{"level", "0"}});
            if (wz % 3 == 0) s.set(x, 1, z, "minecraft:lily_pad");
          } else if (wx < 24) {
            s.set(x, 0, z, "minecraft:farmland", {{"moisture", "7"}});
            // The crop changes with the row and its age with the column, so a field shows many
            // growth stages side by side.
            s.set(x, 1, z, crops[static_cast<std::size_t>(wz) % crops.size()],
                  {{"age", std::to_string(wx % 8)}});
          } else if (wx < 28) {
            s.set(x, 1, z, flowers[static_cast<std::size_t>(wx + wz) % flowers.size()]);
          } else {
            s.set(x, 1, z, "minecraft:oak_log", {{"axis", "y"}});
            // The leaves hang over the log, so they are what the map sees from above.
            s.set(x, 5, z, "minecraft:oak_leaves", {{"persistent", "false"}});
          }
        }
      }
      // Section 4 begins at y 4 * 16 = 64, so the builder's y 0 is the ground and its y 5 is 69.
      region.put(cx, cz, world::current_chunk(cx, cz, 4, {s.section(4)}));
    }
  }
  // All four chunks belong to region (0, 0), so they are collected first and written in one go.
  w.region(0, 0, region);
}

// The image with each block drawn as a square of `scale` pixels, as PNG bytes.
std::string enlarged_png(const ::worldmap::render::MapImage& image, std::uint32_t scale) {
  ::worldmap::render::MapImage big;
  big.width = image.width * scale;
  big.height = image.height * scale;
  big.rgba.resize(std::size_t{big.width} * big.height * 4);
  for (std::uint32_t y = 0; y < big.height; ++y) {
    for (std::uint32_t x = 0; x < big.width; ++x) {
      // Integer division sends each square of `scale` pixels back to one source pixel: at scale
      // 12, columns 24 to 35 all read column 2.
      const std::size_t from = (std::size_t{y / scale} * image.width + x / scale) * 4;
      std::copy_n(&image.rgba[from], 4, &big.rgba[(std::size_t{y} * big.width + x) * 4]);
    }
  }
  return ::worldmap::render::encode_png(big);
}

}  // namespace

// Every block of a village has a colour of its own in every era that has it:
// no white, no hole, nothing reported uncoloured.
TEST_F(WorldMapSource, AVillageDrawsEveryBlockInItsOwnColour) {
  // By the rule tested above, 1976 uses the 1901 table and 2730 the 2681 table, both with numeric
  // biome ids; the two later versions use tables without them.
  for (const std::int32_t data_version : {1976, 2730, 3953, 4998}) {
    const std::string name = "village-" + std::to_string(data_version);
    WorldWriter w = save(name, WorldWriter::Layout::Current);
    w.level_dat(data_version);
    // The path block was renamed with the caves.
    write_village(w, data_version < 2681 ? "minecraft:grass_path" : "minecraft:dirt_path");
    // Opened directly and not through a SaveSource, because the world itself is needed afterwards
    // for its findings.
    auto opened = open_save(root / "inst" / "saves" / name, kOverworld);
    ASSERT_TRUE(opened) << opened.error().message();
    // A window of 32 x 32 blocks around (16, 16) covers 0 to 31, the whole village.
    const auto image =
        ::worldmap::render::render_window(*opened->world, {16, 16, 32, 32}, {true, true, true});
    EXPECT_EQ(image.chunks, 4u);
    for (std::uint32_t z = 0; z < 32; ++z) {
      for (std::uint32_t x = 0; x < 32; ++x) {
        const std::uint32_t p = pixel(image, x, z);
        EXPECT_EQ(p & 0xFF, 0xFFu) << data_version << " hole at " << x << "," << z;
        EXPECT_NE(p, 0xFFFFFFFFu) << data_version << " white at " << x << "," << z;
      }
    }
    // Read only after the drawing, since that is when blocks are looked up and given their
    // colours.
    const auto findings = opened->world->findings();
    EXPECT_TRUE(findings.refused.empty());
    // The streamed text is evaluated only when the expectation fails, so `begin()` is dereferenced
    // only when there is an element.
    EXPECT_TRUE(findings.uncoloured.empty())
        << data_version << ": " << *findings.uncoloured.begin();
    const auto shots = fs::path(PELMO_BINARY_DIR) / "screenshots";
    fs::create_directories(shots);
    // The picture is for people to look at; nothing compares it. The name carries the data
    // version, so the four runs do not overwrite one another, and at 12 pixels a block it measures
    // 384 x 384.
    pelmo_testing::write_file(shots / ("worldmap-" + name + ".png"), enlarged_png(image, 12));
  }
}
