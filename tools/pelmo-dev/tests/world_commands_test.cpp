// pelmo-dev commands over an instance's resource packs, saves and screenshots,
// and the digests of a file.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_pelmo_dev.hpp"
#include "testing/fixtures.hpp"
#include "testing/nbt_writer.hpp"
#include "testing/world_writer.hpp"

namespace fs = std::filesystem;
namespace nbt = pelmo_testing::nbt;

namespace {

// Gives each test a fresh home and the path of an instance named demo. The path is built from
// home, so home must stay declared first. Nothing exists at that path until a test writes a file
// below it.
class WorldCommands : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home;
  fs::path instance = home.data_home() / "pelmo" / "instances" / "demo";
};

}  // namespace

TEST_F(WorldCommands, PacksPrintsEachPack) {
  pelmo_testing::write_file(instance / "resourcepacks" / "Faithful" / "pack.mcmeta",
                            R"({"pack":{"pack_format":15}})");
  auto listed = run("packs demo");
  ASSERT_EQ(listed.status, 0);
  auto packs = nlohmann::json::parse(listed.out);
  ASSERT_EQ(packs.size(), 1u);
  EXPECT_EQ(packs[0]["name"], "Faithful");
  EXPECT_EQ(packs[0]["metadata"]["pack"]["pack_format"], 15);
  // The pack was written without an image, and the icon key is still present, as null.
  EXPECT_EQ(packs[0]["icon"], nullptr);
  EXPECT_EQ(run("packs missing").status, 1);
}

TEST_F(WorldCommands, SavesPrintsTheLevelData) {
  pelmo_testing::write_file(
      instance / "saves" / "World" / "level.dat",
      pelmo_testing::gzip(nbt::document({nbt::compound(
          "Data", {nbt::string("LevelName", "My World"), nbt::long_("LastPlayed", 42)})})));
  // A single byte is enough because the icon is encoded without being decoded as an image: P is
  // 0x50, which base64 turns into UA==.
  pelmo_testing::write_file(instance / "saves" / "World" / "icon.png", "P");
  auto listed = run("saves demo");
  ASSERT_EQ(listed.status, 0);
  auto worlds = nlohmann::json::parse(listed.out);
  ASSERT_EQ(worlds.size(), 1u);
  // The name is that of the save's folder; the title My World appears only inside the level data.
  EXPECT_EQ(worlds[0]["name"], "World");
  EXPECT_EQ(worlds[0]["icon"], "data:image/png;base64,UA==");
  EXPECT_EQ(worlds[0]["level"]["Data"]["LevelName"], "My World");
  EXPECT_EQ(worlds[0]["level"]["Data"]["LastPlayed"], 42);
  EXPECT_EQ(run("saves missing").status, 1);
}

TEST_F(WorldCommands, ScreenshotsPrintsSortedPaths) {
  // Written in the order b, a, so the sorted result cannot come from the order of creation; c.txt
  // must be left out for its extension.
  pelmo_testing::write_file(instance / "screenshots" / "b.png", "x");
  pelmo_testing::write_file(instance / "screenshots" / "a.jpg", "x");
  pelmo_testing::write_file(instance / "screenshots" / "c.txt", "x");
  auto listed = run("screenshots --instances " + (instance.parent_path()).string() + " demo");
  ASSERT_EQ(listed.status, 0);
  const std::string dir = (instance / "screenshots").string() + "/";
  EXPECT_EQ(nlohmann::json::parse(listed.out), nlohmann::json({dir + "a.jpg", dir + "b.png"}));
  EXPECT_EQ(run("screenshots missing").status, 1);
}

TEST_F(WorldCommands, HashPrintsTheThreeDigests) {
  pelmo_testing::write_file(home.root() / "abc.jar", "a b c");
  auto hashed = run("hash " + (home.root() / "abc.jar").string());
  ASSERT_EQ(hashed.status, 0);
  auto digests = nlohmann::json::parse(hashed.out);
  EXPECT_EQ(digests["sha1"], pelmo_testing::sha1_hex("a b c"));
  // SHA-512 has 64 bytes, so 128 hex digits; only the length is checked here.
  EXPECT_EQ(digests["sha512"].get<std::string>().size(), 128u);
  EXPECT_EQ(digests["fingerprint"], 1621425345u);
  EXPECT_EQ(run("hash " + (home.root() / "missing.jar").string()).status, 1);
}

TEST_F(WorldCommands, WorldMapDrawsAWindowAndReportsWhatItMet) {
  namespace world = pelmo_testing::world;
  const fs::path save = home.root() / "My World";
  pelmo_testing::WorldWriter writer(save, pelmo_testing::WorldWriter::Layout::Current);
  // The spawn matters only for the later run without a window.
  writer.level_dat(3953, {nbt::int_("SpawnX", 20), nbt::int_("SpawnZ", 8)});
  pelmo_testing::RegionWriter region;
  region.put(0, 0,
             world::current_chunk(0, 0, 0, {world::section(0, {world::block("minecraft:stone")})}));
  // This chunk holds a block that has no colour. It still counts as drawn, and the block's name is
  // reported.
  region.put(1, 0,
             world::current_chunk(
                 1, 0, 0, {world::section(0, {world::block("minecraft:glowing_contraption")})}));
  // Type 2 means zlib in the region format, and the length 9 counts the type byte plus eight bytes
  // of text. The text has no valid zlib header, so this chunk is refused while the run goes on.
  region.raw(2, 0, 2, "not zlib", 9);
  writer.region(0, 0, region);
  const fs::path png = home.root() / "map.png";

  // The window is a centre and a size: 24,8 with 48 by 16 covers x 0 to 47 and z 0 to 15, exactly
  // the three chunks written above.
  auto drawn =
      run("world-map '" + save.string() + "' --out '" + png.string() + "' --window 24,8,48,16");
  ASSERT_EQ(drawn.status, 0) << drawn.out;
  const auto report = nlohmann::json::parse(drawn.out);
  EXPECT_EQ(report["data_version"], 3953);
  EXPECT_EQ(report["chunks_drawn"], 2);
  ASSERT_EQ(report["chunks_refused"].size(), 1u);
  EXPECT_EQ(
      report["chunks_refused"][0],
      (nlohmann::json{
          {"x", 2}, {"z", 0}, {"error", "zlib decompression failed: incorrect header check"}}));
  EXPECT_EQ(report["uncoloured_blocks"], nlohmann::json::array({"minecraft:glowing_contraption"}));
  EXPECT_TRUE(report["milliseconds"].is_number());
  const std::string image = pelmo_testing::read_file(png);
  // The PNG signature takes 8 bytes and the IHDR chunk 25, so a longer file has something after
  // its header.
  ASSERT_GT(image.size(), 33u);
  EXPECT_EQ(image.substr(0, 8), "\x89PNG\r\n\x1a\n");
  // Width and height start at byte 16, after the signature and the chunk's length and type. The
  // explicit length 8 is needed because the literal begins with a zero byte, which would otherwise
  // end the string at once.
  EXPECT_EQ(image.substr(16, 8), std::string("\0\0\0\x30\0\0\0\x10", 8));  // 48 x 16

  // Without a window: 256 blocks square around the spawn.
  auto around_spawn = run("world-map '" + save.string() + "' --out '" + png.string() + "'");
  ASSERT_EQ(around_spawn.status, 0);
  EXPECT_EQ(nlohmann::json::parse(around_spawn.out)["window"],
            (nlohmann::json{{"x", 20}, {"z", 8}, {"width", 256}, {"height", 256}}));

  // In turn: too few numbers, a width of zero, a value that is not a number, and a dimension the
  // test wrote nothing for.
  for (const std::string bad : {"--window 1,2,3", "--window 0,0,0,5", "--window a,0,5,5",
                                "--dimension minecraft:the_end"}) {
    EXPECT_EQ(run("world-map '" + save.string() + "' --out '" + png.string() + "' " + bad).status,
              1)
        << bad;
  }
  EXPECT_EQ(run("world-map '" + save.string() + "'").status, 1);  // no --out
}
