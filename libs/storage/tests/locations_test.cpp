#include "storage/locations.hpp"

#include <gtest/gtest.h>

#include "storage/paths.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using storage::Locations;

namespace {

TEST(LocationsFile, ReadsWhatFitsAndDefaultsTheRest) {
  struct Case {
    const char* text;
    Locations expected;
  };
  const std::vector<Case> cases = {
      {"initialized = true\n", {true, {}, {}, {}}},
      {"launcher = \"/l\"\nminecraft = \"m\"\ninstances = \"/i\"\n", {false, "/l", "m", "/i"}},
      {"launcher = \"\"\n", {false, fs::path(), {}, {}}},
      {"other = 5\ninitialized = true\n[table]\nx = 1\n",
       {true, {}, {}, {}}},  // unknown keys skipped
      // Any fault gives the default record for the whole file.
      {"initialized = \"true\"\nlauncher = \"/l\"\n", {}},
      {"launcher = 5\ninitialized = true\n", {}},
      {"initialized = true\ninitialized = false\n", {}},
      {"launcher = [\n", {}},
      {"launcher = \"/\xff\"\n", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(storage::locations::parse(c.text), c.expected) << c.text;
  }
}

TEST(LocationsFile, WritesKeysInOrderAndOnlyThoseSet) {
  EXPECT_EQ(storage::locations::format({}), "initialized = false\n");
  EXPECT_EQ(storage::locations::format({true, "/l", std::nullopt, "inst \"x\""}),
            "initialized = true\nlauncher = \"/l\"\ninstances = \"inst \\\"x\\\"\"\n");
  EXPECT_EQ(storage::locations::format({false, "a", "b", "c"}),
            "initialized = false\nlauncher = \"a\"\nminecraft = \"b\"\ninstances = \"c\"\n");
}

TEST(LocationsFile, SaveThenLoadInTheDataDirectory) {
  pelmo_testing::TempHome home;
  EXPECT_EQ(storage::locations::load(), Locations{});  // no file yet

  pelmo_testing::write_file(home.data_home() / "pelmo/locations.toml",
                            "initialized = false\nold = 1\n");
  const Locations chosen{true, "/games/launcher", std::nullopt, "relative/instances"};
  ASSERT_TRUE(storage::locations::save(chosen));
  EXPECT_EQ(storage::locations::load(), chosen);
  EXPECT_EQ(
      pelmo_testing::read_file(home.data_home() / "pelmo/locations.toml"),
      "initialized = true\nlauncher = \"/games/launcher\"\ninstances = \"relative/instances\"\n");
}

TEST(LocationsFile, SaveCreatesTheDataDirectory) {
  pelmo_testing::TempHome home;
  fs::remove_all(home.data_home());
  ASSERT_TRUE(storage::locations::save({true, {}, {}, {}}));
  EXPECT_TRUE(storage::locations::load().initialized);
}

TEST(LocationsFile, FailedSaveKeepsTheOldFile) {
  pelmo_testing::TempHome home;
  const fs::path file = home.data_home() / "pelmo/locations.toml";
  pelmo_testing::write_file(file, "initialized = true\n");

  // A path that is not UTF-8 cannot be written as TOML.
  auto unwritable = storage::locations::save({true, fs::path("/bad\xff"), {}, {}});
  ASSERT_FALSE(unwritable);
  EXPECT_EQ(unwritable.error().kind(), storage::Error::Kind::Io);
  EXPECT_EQ(pelmo_testing::read_file(file), "initialized = true\n");

  // A file where the data directory should be.
  pelmo_testing::ScopedEnv xdg("XDG_DATA_HOME", file.string());
  EXPECT_FALSE(storage::locations::save({true, {}, {}, {}}));
  EXPECT_EQ(storage::locations::load(), Locations{});
}

}  // namespace
