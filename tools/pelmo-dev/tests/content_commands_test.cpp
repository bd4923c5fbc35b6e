/*
 * Builds small Fabric jars in a temporary home and checks what inspect-mod and list-mods print for
 * them, and that unusable input ends with status 1.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_pelmo_dev.hpp"
#include "testing/fixtures.hpp"

namespace {

// There is no "name" field, so the tests expect the id "demo" as the name.
const std::string kFabric = R"({"schemaVersion":1,"id":"demo","version":"2.1","icon":"i.png"})";

}  // namespace

TEST(PelmoDevContent, InspectModPrintsTheModsOrTheError) {
  pelmo_testing::TempHome home;
  pelmo_testing::JarWriter jar;
  jar.add("fabric.mod.json", kFabric).add("i.png", "PNG").write(home.root() / "demo.jar");
  auto ok = run("inspect-mod " + (home.root() / "demo.jar").string());
  ASSERT_EQ(ok.status, 0);
  auto mods = nlohmann::json::parse(ok.out);
  ASSERT_EQ(mods.size(), 1u);
  EXPECT_EQ(mods[0]["name"], "demo");
  EXPECT_EQ(mods[0]["loader"], "fabric");
  // The icon is read out of the jar: the three bytes "PNG" are UE5H in base64, with no padding.
  EXPECT_EQ(mods[0]["icon"], "data:image/png;base64,UE5H");

  pelmo_testing::write_file(home.root() / "text.jar", "text");
  EXPECT_EQ(run("inspect-mod " + (home.root() / "text.jar").string()).status, 1);
}

TEST(PelmoDevContent, ListModsListsTheGameDirectory) {
  pelmo_testing::TempHome home;
  pelmo_testing::JarWriter jar;
  jar.add("fabric.mod.json", kFabric).write(home.root() / "game" / "mods" / "demo.jar.disabled");
  // The .disabled suffix turns a mod off but must not drop it from the list.
  auto listed = run("list-mods --game-dir " + (home.root() / "game").string() + " demo");
  ASSERT_EQ(listed.status, 0);
  auto mods = nlohmann::json::parse(listed.out);
  ASSERT_EQ(mods.size(), 1u);
  EXPECT_EQ(mods[0]["name"], "demo");
  EXPECT_EQ(mods[0]["disabled"], true);
  EXPECT_TRUE(
      std::filesystem::exists(home.home() / ".cache" / "pelmo-launcher" / "mods" / "local.json"));
  // Without --game-dir the argument has to name an instance, and this home has none called demo.
  EXPECT_EQ(run("list-mods demo").status, 1);
}
