// pelmo-dev setup: keeping the locations, checking a chosen folder and moving
// a root, on a temporary home.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_pelmo_dev.hpp"
#include "testing/fixtures.hpp"

namespace {

namespace fs = std::filesystem;

TEST(PelmoDevSetup, KeepsChecksAndMoves) {
  pelmo_testing::TempHome home;
  const fs::path data = home.data_home() / "pelmo";
  // The instance inside the default root gives the later move something to carry, and its file is
  // what the last two checks look for.
  pelmo_testing::write_file(data / "instances" / "alpha" / "instance.toml",
                            "name = \"alpha\"\n[runtime]\nminecraft = \"1.21\"\n");

  auto kept = run("setup keep");
  ASSERT_EQ(kept.status, 0) << kept.out;
  EXPECT_NE(pelmo_testing::read_file(data / "locations.toml").find("initialized = true"),
            std::string::npos);
  EXPECT_NE(pelmo_testing::read_file(data / "config.toml").find("setup_completed = true"),
            std::string::npos);

  // A refusal is still a successful run: the status is 0 and the answer is in the JSON. The folder
  // mc lies inside data/instances, which already serves as the instances root, hence other_root.
  auto refused = run("setup check minecraft '" + (data / "instances" / "mc").string() + "'");
  ASSERT_EQ(refused.status, 0);
  EXPECT_EQ(nlohmann::json::parse(refused.out)["reason"], "other_root");

  const fs::path target = home.root() / "packs";
  auto moved = run("setup apply --instances '" + target.string() + "'");
  ASSERT_EQ(moved.status, 0) << moved.out;
  const auto doc = nlohmann::json::parse(moved.out);
  EXPECT_EQ(doc["moved"], nlohmann::json::array({"instances"}));
  EXPECT_EQ(doc["restart"], true);
  EXPECT_TRUE(fs::exists(target / "alpha" / "instance.toml"));
  // The old folder must be gone as well, which tells a move from a copy.
  EXPECT_FALSE(fs::exists(data / "instances" / "alpha"));
}

}  // namespace
