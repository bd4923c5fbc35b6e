/*
 * Checks the resolve-version, manifest and asset-items commands against fixture files. Every test
 * goes through the local run helper, which writes an endpoints file into the temporary home and
 * returns the exit status with standard output. Good input is compared as parsed JSON, and bad
 * input must end with status 1.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "pelmo_build_paths.h"
#include "run_pelmo_dev.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = PELMO_DEV_FIXTURES;

// Runs pelmo-dev with endpoints pointing at example hosts.
pelmo_testing::CommandOutput run(const pelmo_testing::TempHome& home, const std::string& args) {
  const fs::path endpoints = home.root() / "endpoints.toml";
  pelmo_testing::write_file(endpoints,
                            "libraries = \"https://libraries.example\"\n"
                            "assets = \"https://assets.example\"\n");
  // Standard error is thrown away, so out holds nothing but what the command printed as its
  // result.
  return pelmo_testing::run_command(std::string(pelmo_dev_binary()) + " --endpoints '" +
                                    endpoints.string() + "' " + args + " 2>/dev/null");
}

std::string resolve_args(const std::string& id) {
  return "resolve-version --versions '" + (kFixtures / "versions").string() + "' '" + id + "'";
}

}  // namespace

TEST(PelmoDevVersion, ResolveVersionMatchesGoldenDocuments) {
  pelmo_testing::TempHome home;
  for (const char* id : {"1.20.1", "fabric-loader-0.15.0-1.20.1", "1.7.10"}) {
    auto result = run(home, resolve_args(id));
    ASSERT_EQ(result.status, 0) << id;
    // Both sides are parsed before they are compared, so key order and spacing do not matter.
    auto golden = nlohmann::json::parse(
        pelmo_testing::read_file(kFixtures / "golden" / (std::string(id) + ".json")));
    EXPECT_EQ(nlohmann::json::parse(result.out), golden) << id;
  }
  EXPECT_EQ(run(home, resolve_args("loop-a")).status, 1) << "an inheritsFrom cycle";
  // Joined to the versions folder, this id leads back to the existing 1.20.1, so the refusal comes
  // from the form of the id and not from a missing file.
  EXPECT_EQ(run(home, resolve_args("../versions/1.20.1")).status, 1) << "an id with a path";
  EXPECT_EQ(run(home, resolve_args("missing")).status, 1);
}

TEST(PelmoDevVersion, ManifestPrintsTheVersionsInOrder) {
  pelmo_testing::TempHome home;
  auto result = run(home, "manifest '" + (kFixtures / "version_manifest_v2.json").string() + "'");
  ASSERT_EQ(result.status, 0);
  auto doc = nlohmann::json::parse(result.out);
  EXPECT_EQ(doc["latest"]["release"], "1.20.1");
  ASSERT_EQ(doc["versions"].size(), 2u);
  EXPECT_EQ(doc["versions"][0]["id"], "23w31a");
  EXPECT_EQ(doc["versions"][1]["complianceLevel"], 1);

  // This is valid JSON, so the status 1 comes from what it holds, not from its syntax.
  pelmo_testing::write_file(home.root() / "bad.json",
                            R"({"latest":{"release":"a"},"versions":[]})");
  EXPECT_EQ(run(home, "manifest '" + (home.root() / "bad.json").string() + "'").status, 1);
}

TEST(PelmoDevVersion, AssetItemsPlaceObjectsByHashAndRefuseBadHashes) {
  pelmo_testing::TempHome home;
  auto result = run(home, "asset-items '" + (kFixtures / "asset_index.json").string() + "'");
  ASSERT_EQ(result.status, 0);
  auto items = nlohmann::json::parse(result.out);
  ASSERT_EQ(items.size(), 2u);
  const auto& cave = items[1];
  EXPECT_EQ(cave["name"], "minecraft/sounds/ambient/cave/cave1.ogg");
  // The host is the one from the endpoints file; the folder bd is the first two digits of the
  // hash, and the full hash follows as the file name.
  EXPECT_EQ(cave["url"], "https://assets.example/bd/bd3c2c4f5f1d8c9ed1d2f1d6c1b7a9a1e2c3d4f5");
  EXPECT_EQ(cave["path"], "objects/bd/bd3c2c4f5f1d8c9ed1d2f1d6c1b7a9a1e2c3d4f5");
  EXPECT_EQ(cave["size"], 312);

  auto bad = run(home, "asset-items '" + (kFixtures / "asset_index_bad.json").string() + "'");
  EXPECT_EQ(bad.status, 1);
  // One bad hash refuses the whole index, with no items printed ahead of the failure.
  EXPECT_TRUE(bad.out.empty());
}
