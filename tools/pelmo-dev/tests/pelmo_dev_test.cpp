/*
 * Checks the name and version the tool prints, and that a bad endpoints file or an unknown command
 * makes it fail.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_pelmo_dev.hpp"
#include "testing/fixtures.hpp"

TEST(PelmoDev, VersionPrintsJsonAndBadInputFails) {
  pelmo_testing::TempHome home;
  auto version = run("version");
  ASSERT_EQ(version.status, 0);
  auto doc = nlohmann::json::parse(version.out);
  EXPECT_EQ(doc["name"], "pelmo-launcher");
  EXPECT_EQ(doc["version"], "0.1.0-alpha.3");

  pelmo_testing::write_file(home.root() / "endpoints.toml",
                            "version_meta = \"http://127.0.0.1:1\"\n");
  EXPECT_EQ(run("--endpoints " + (home.root() / "endpoints.toml").string() + " version").status, 0);
  // The version command prints nothing about services, yet the file is still checked: one unknown
  // key is enough for status 1.
  pelmo_testing::write_file(home.root() / "bad.toml", "unknown_service = \"http://x\"\n");
  EXPECT_EQ(run("--endpoints " + (home.root() / "bad.toml").string() + " version").status, 1);
  EXPECT_NE(run("no-such-command").status, 0);
}
