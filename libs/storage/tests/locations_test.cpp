#include "storage/locations.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "storage/paths.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using storage::Locations;

namespace {

TEST(LocationsFile, ReadsWhatFitsAndNamesTheLineThatFails) {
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
  };
  for (const auto& c : cases) {
    auto parsed = storage::locations::parse(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text << parsed.error().message();
    EXPECT_EQ(*parsed, c.expected) << c.text;
  }
  // Any fault refuses the whole file, naming the line and the value.
  struct Fault {
    const char* text;
    const char* cause;
  };
  const std::vector<Fault> faults = {
      {"launcher = \"/l\"\ninitialized = \"true\"\n",
       "line 2: initialized = \"true\": initialized is not true or false"},
      {"launcher = 5\ninitialized = true\n",
       "line 1: launcher = 5: launcher is not a text in quotes"},
      {"initialized = true\ninitialized = false\n", "line 2: initialized = false: "},
      {"initialized = true\nlauncher = [\n", "line 2: launcher = [: "},
      {"initialized = true\nlauncher = \"/\xff\"\n", "line 2: the text is not UTF-8"},
  };
  for (const auto& f : faults) {
    auto parsed = storage::locations::parse(f.text);
    ASSERT_FALSE(parsed.has_value()) << f.text;
    EXPECT_EQ(parsed.error().kind(), storage::Error::Kind::InvalidLocations);
    EXPECT_TRUE(parsed.error().cause().starts_with(f.cause)) << parsed.error().cause();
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

// Collects what the store sets aside while it lives.
class SetAsideWatch {
 public:
  SetAsideWatch() {
    storage::locations::watch_set_aside(
        [this](const storage::locations::SetAside& aside) { seen.push_back(aside); });
  }
  ~SetAsideWatch() { storage::locations::watch_set_aside({}); }
  std::vector<storage::locations::SetAside> seen;
};

std::vector<fs::path> broken_copies(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().starts_with("locations.toml.broken-")) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// The folders the player chose are in a file that no longer reads: it is kept
// beside itself, the watcher hears where and why, and the next save (with the
// defaults) starts a new file without touching the kept one.
TEST(LocationsFile, AFileThatDoesNotReadIsKeptAsideBeforeAnyWrite) {
  pelmo_testing::TempHome home;
  SetAsideWatch watch;
  watch.seen.clear();  // an earlier test's
  const fs::path file = home.data_home() / "pelmo/locations.toml";
  const std::string broken = "initialized = true\ninstances = 7\nlauncher = \"/games\"\n";
  pelmo_testing::write_file(file, broken);

  EXPECT_EQ(storage::locations::load(), Locations{});
  ASSERT_EQ(watch.seen.size(), 1u);
  // A copy: the list grows below.
  const auto aside = watch.seen.front();
  EXPECT_EQ(aside.file, file);
  EXPECT_EQ(aside.reason, "line 2: instances = 7: instances is not a text in quotes");
  EXPECT_TRUE(aside.error.empty());
  EXPECT_EQ(broken_copies(file.parent_path()), std::vector<fs::path>{aside.kept});
  EXPECT_EQ(pelmo_testing::read_file(aside.kept), broken);
  EXPECT_FALSE(fs::exists(file));

  ASSERT_TRUE(storage::locations::save({true, {}, {}, {}}));
  EXPECT_EQ(pelmo_testing::read_file(aside.kept), broken);
  EXPECT_EQ(pelmo_testing::read_file(file), "initialized = true\n");

  // One that breaks during the run is kept by the save that would replace it,
  // under a name of its own.
  pelmo_testing::write_file(file, "initialized = yes\n");
  ASSERT_TRUE(storage::locations::save({true, "/l", {}, {}}));
  ASSERT_EQ(watch.seen.size(), 2u);
  EXPECT_NE(watch.seen[1].kept, aside.kept);
  EXPECT_EQ(pelmo_testing::read_file(watch.seen[1].kept), "initialized = yes\n");
  EXPECT_EQ(broken_copies(file.parent_path()).size(), 2u);
  EXPECT_EQ(storage::locations::load(), (Locations{true, "/l", {}, {}}));
}

// Set aside before anyone watched: the first watcher hears of it.
TEST(LocationsFile, AWatcherHearsWhatWasSetAsideBeforeIt) {
  pelmo_testing::TempHome home;
  pelmo_testing::write_file(home.data_home() / "pelmo/locations.toml", "[\n");
  (void)storage::locations::load();
  SetAsideWatch watch;
  ASSERT_FALSE(watch.seen.empty());
  EXPECT_TRUE(watch.seen.back().reason.starts_with("line 1: [: ")) << watch.seen.back().reason;
}

// On a read-only disk the file cannot be moved aside: the defaults are used
// for the run and no save replaces the file.
TEST(LocationsFile, AFileThatCannotBeKeptAsideIsNeverWrittenOver) {
  pelmo_testing::TempHome home;
  const fs::path mount = home.root() / "ro";
  fs::create_directories(mount);
  if (std::system(
          ("mount -t tmpfs -o size=1m tmpfs '" + mount.string() + "' 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << "no tmpfs can be mounted here";
  }
  const fs::path file = mount / "pelmo/locations.toml";
  pelmo_testing::write_file(file, "initialized = 1\n");
  ASSERT_EQ(std::system(("mount -o remount,ro '" + mount.string() + "'").c_str()), 0);
  {
    pelmo_testing::ScopedEnv xdg("XDG_DATA_HOME", mount.string());
    SetAsideWatch watch;
    EXPECT_EQ(storage::locations::load(), Locations{});
    auto saved = storage::locations::save({true, {}, {}, {}});
    ASSERT_FALSE(saved.has_value());
    EXPECT_NE(saved.error().message().find("cannot be kept"), std::string::npos)
        << saved.error().message();
    ASSERT_FALSE(watch.seen.empty());
    EXPECT_TRUE(watch.seen[0].kept.empty());
    EXPECT_FALSE(watch.seen[0].error.empty());
    EXPECT_EQ(pelmo_testing::read_file(file), "initialized = 1\n");
  }
  EXPECT_EQ(std::system(("umount '" + mount.string() + "'").c_str()), 0);
}

}  // namespace
