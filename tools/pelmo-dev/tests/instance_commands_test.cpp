/*
 * Creates instances in a temporary home and lists them again, to check how ids are made from
 * names, both sort orders and the --instances option.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "run_pelmo_dev.hpp"
#include "testing/fixtures.hpp"

TEST(PelmoDevInstances, CreateThenListInEachOrder) {
  pelmo_testing::TempHome home;
  const auto root = home.data_home() / "pelmo" / "instances";
  auto first = run("create-instance 'Alpha' 1.20.1 Forge 47.3.0");
  ASSERT_EQ(first.status, 0);
  auto created = nlohmann::json::parse(first.out);
  EXPECT_EQ(created["id"], "Alpha");
  EXPECT_EQ(created["path"], (root / "Alpha").string());
  // A name already in use is allowed, but the id gets a number.
  EXPECT_EQ(nlohmann::json::parse(run("create-instance 'Alpha' 1.21").out)["id"], "Alpha 1");
  // The slash becomes an underscore, so the id is a single directory name and stays under the
  // root. The name itself is kept as typed.
  EXPECT_EQ(nlohmann::json::parse(run("create-instance '../Zed' 24w14a").out)["id"], ".._Zed");
  EXPECT_EQ(run("create-instance x 1.21 NeoForge 1").status, 1);
  EXPECT_EQ(run("create-instance only-name").status, 1);

  auto by_version = run("instances --sort version");
  ASSERT_EQ(by_version.status, 0);
  auto list = nlohmann::json::parse(by_version.out);
  ASSERT_EQ(list.size(), 3u);
  // Newest version first: 1.21, then the snapshot 24w14a that came before it, then 1.20.1.
  EXPECT_EQ(list[0]["id"], "Alpha 1");
  EXPECT_EQ(list[1]["name"], "../Zed");
  EXPECT_EQ(list[2]["launch_version_id"], "1.20.1-forge-47.3.0");
  EXPECT_EQ(list[2]["installed"], false);

  // The default order is by name, and "." sorts before "A".
  auto by_name = nlohmann::json::parse(run("instances").out);
  EXPECT_EQ(by_name[0]["name"], "../Zed");

  const auto other = home.root() / "other";
  ASSERT_EQ(run("create-instance Solo 1.21 --instances '" + other.string() + "'").status, 0);
  EXPECT_EQ(nlohmann::json::parse(run("instances --instances '" + other.string() + "'").out).size(),
            1u);
  // A path below a plain file cannot be read as a directory, which has to be an error and not an
  // empty list.
  pelmo_testing::write_file(home.root() / "file", "x");
  EXPECT_EQ(run("instances --instances '" + (home.root() / "file" / "x").string() + "'").status, 1);
}
