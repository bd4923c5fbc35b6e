// pelmo-dev commands over an instance's resource packs, saves and screenshots,
// and the digests of a file.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_pelmo_dev.hpp"
#include "testing/fixtures.hpp"
#include "testing/nbt_writer.hpp"

namespace fs = std::filesystem;
namespace nbt = pelmo_testing::nbt;

namespace {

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
  EXPECT_EQ(packs[0]["icon"], nullptr);
  EXPECT_EQ(run("packs missing").status, 1);
}

TEST_F(WorldCommands, SavesPrintsTheLevelData) {
  pelmo_testing::write_file(
      instance / "saves" / "World" / "level.dat",
      pelmo_testing::gzip(nbt::document({nbt::compound(
          "Data", {nbt::string("LevelName", "My World"), nbt::long_("LastPlayed", 42)})})));
  pelmo_testing::write_file(instance / "saves" / "World" / "icon.png", "P");
  auto listed = run("saves demo");
  ASSERT_EQ(listed.status, 0);
  auto worlds = nlohmann::json::parse(listed.out);
  ASSERT_EQ(worlds.size(), 1u);
  EXPECT_EQ(worlds[0]["name"], "World");
  EXPECT_EQ(worlds[0]["icon"], "data:image/png;base64,UA==");
  EXPECT_EQ(worlds[0]["level"]["Data"]["LevelName"], "My World");
  EXPECT_EQ(worlds[0]["level"]["Data"]["LastPlayed"], 42);
  EXPECT_EQ(run("saves missing").status, 1);
}

TEST_F(WorldCommands, ScreenshotsPrintsSortedPaths) {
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
  EXPECT_EQ(digests["sha512"].get<std::string>().size(), 128u);
  EXPECT_EQ(digests["fingerprint"], 1621425345u);
  EXPECT_EQ(run("hash " + (home.root() / "missing.jar").string()).status, 1);
}
