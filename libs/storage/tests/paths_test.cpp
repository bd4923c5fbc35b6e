/*
 * Exercises how the launcher's paths are derived from the environment and from locations.toml, and
 * what is then created on disk. Most tests set up a TempHome, adjust variables or files, build the
 * paths and compare them with expected_layout or with single fields. Building makes a real
 * temporary directory each time, so tests that point it outside the TempHome, or build repeatedly,
 * delete it through remove_temp. The later tests cover the start-up directories, the launcher
 * profiles document and asset index paths.
 */
#include "storage/paths.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <thread>

#include "storage/locations.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"

namespace fs = std::filesystem;
using pelmo_testing::ScopedEnv;
using pelmo_testing::TempHome;

namespace {

// The fourteen paths that follow from the launcher, Minecraft and instances
// roots and the cache directory (temp_dir is checked on its own).
storage::LauncherPaths expected_layout(const fs::path& launcher, const fs::path& minecraft,
                                       const fs::path& instances, const fs::path& cache,
                                       const fs::path& temp) {
  // The initialisation is positional, so this order has to match the field order of LauncherPaths.
  // Fields of the same type would swap silently if either side were reordered.
  return {launcher,
          launcher / "accounts",
          launcher / "authlib-injector.jar",
          cache,
          launcher / "logs",
          launcher / "music",
          launcher / "native",
          temp,
          launcher / "config.toml",
          minecraft,
          minecraft / "libraries",
          minecraft / "assets",
          minecraft / "versions",
          minecraft / "runtime",
          instances};
}

// The error_code overload reports a failed removal through ec instead of throwing, so cleanup
// cannot fail a test.
void remove_temp(const storage::LauncherPaths& p) {
  std::error_code ec;
  fs::remove_all(p.temp_dir, ec);
}

TEST(Layout, EnvironmentCasesGiveTheFifteenPaths) {
  TempHome home;
  const std::string h = home.home().string();
  const std::string xdg = home.data_home().string();
  struct Case {
    const char* name;
    std::optional<std::string> xdg_data_home;
    std::optional<std::string> home;
    fs::path data;
    fs::path cache;
  };
  // An XDG_DATA_HOME that is unset, empty or not UTF-8 gives way to .local/share under HOME, while
  // a relative one is used as it stands. Without a usable HOME the cache moves below the data
  // directory. An empty HOME still counts as set and yields relative paths, unlike an unset one.
  const std::vector<Case> cases = {
      {"xdg set", xdg, h, xdg + "/pelmo", h + "/.cache/pelmo-launcher"},
      {"xdg empty", "", h, h + "/.local/share/pelmo", h + "/.cache/pelmo-launcher"},
      {"xdg unset", std::nullopt, h, h + "/.local/share/pelmo", h + "/.cache/pelmo-launcher"},
      {"xdg relative", "rel/data", h, "rel/data/pelmo", h + "/.cache/pelmo-launcher"},
      {"xdg not utf-8", "/x\xff", h, h + "/.local/share/pelmo", h + "/.cache/pelmo-launcher"},
      {"home unset", xdg, std::nullopt, xdg + "/pelmo", xdg + "/pelmo/cache"},
      {"home not utf-8", xdg, "/h\xff", xdg + "/pelmo", xdg + "/pelmo/cache"},
      {"home empty", std::nullopt, "", ".local/share/pelmo", ".cache/pelmo-launcher"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both variables are scoped to one iteration, so a case does not inherit the values of the
    // case before it.
    ScopedEnv xdg_env("XDG_DATA_HOME", c.xdg_data_home);
    ScopedEnv home_env("HOME", c.home);
    auto built = storage::launcher::build_paths();
    ASSERT_TRUE(built) << built.error().message();
    // The temporary directory has an unpredictable name, so the built value is passed back in and
    // this comparison really tests the other fourteen paths. Its parent is checked separately
    // below.
    EXPECT_EQ(*built, expected_layout(c.data, c.data / "minecraft", c.data / "instances", c.cache,
                                      built->temp_dir));
    EXPECT_EQ(built->temp_dir.parent_path(), home.tmp());
    EXPECT_EQ(storage::platform::locations_file(), c.data / "locations.toml");
    remove_temp(*built);
  }
}

TEST(Layout, MissingHomeIsFatal) {
  TempHome home;
  ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
  ScopedEnv unset_home("HOME", std::nullopt);
  auto built = storage::launcher::build_paths();
  ASSERT_FALSE(built);
  EXPECT_EQ(built.error().message(), "Could not find home");
  EXPECT_FALSE(storage::platform::locations_file());
  // EXPECT_EXIT runs the call in a child process, so the exit does not end the test run; the text
  // is matched against what the child writes to stderr.
  EXPECT_EXIT(storage::launcher::build_paths_or_exit(), ::testing::ExitedWithCode(1),
              "Could not find home");
}

TEST(Layout, LocationsFileMovesTheThreeRoots) {
  TempHome home;
  const fs::path data = home.data_home() / "pelmo";
  pelmo_testing::write_file(data / "locations.toml",
                            "initialized = true\nlauncher = \"/srv/launcher\"\n"
                            "minecraft = \"games/mc\"\ninstances = \"/srv/inst\"\n");
  auto built = storage::launcher::build_paths();
  ASSERT_TRUE(built);
  // The relative Minecraft root comes through unchanged, not joined to the data directory, and the
  // cache stays under HOME because locations.toml does not move it.
  EXPECT_EQ(*built, expected_layout("/srv/launcher", "games/mc", "/srv/inst",
                                    home.home() / ".cache/pelmo-launcher", built->temp_dir));
  remove_temp(*built);

  // An empty launcher root makes every launcher path relative to the working directory.
  pelmo_testing::write_file(data / "locations.toml", "launcher = \"\"\n");
  built = storage::launcher::build_paths();
  ASSERT_TRUE(built);
  // Joining onto an empty path adds no separator, so the result is "config.toml" and not
  // "/config.toml". The Minecraft root keeps its default under the data directory, since it does
  // not follow the launcher root.
  EXPECT_EQ(built->config_file, fs::path("config.toml"));
  EXPECT_EQ(built->accounts_dir, fs::path("accounts"));
  EXPECT_EQ(built->minecraft_dir, data / "minecraft");
  remove_temp(*built);
}

TEST(Layout, TemporaryDirectoryIsFreshForEachBuild) {
  TempHome home;
  // The suffix has the shape of a version 4 UUID in lowercase hex: the third group must begin with
  // 4.
  const std::regex name(
      "pelmo-launcher-[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}");
  auto first = storage::launcher::build_paths();
  auto second = storage::launcher::build_paths();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->temp_dir, second->temp_dir);
  for (const auto* p : {&*first, &*second}) {
    EXPECT_TRUE(fs::is_directory(p->temp_dir));
    EXPECT_TRUE(std::regex_match(p->temp_dir.filename().string(), name)) << p->temp_dir;
  }
  // Building creates no other directory.
  EXPECT_FALSE(fs::exists(first->launcher_dir));
}

TEST(Layout, TemporaryDirectoryBaseFollowsTmpdir) {
  TempHome home;
  // An unset TMPDIR and an empty one must both lead to /tmp.
  for (std::optional<std::string> tmpdir :
       {std::optional<std::string>(), std::optional<std::string>("")}) {
    ScopedEnv env("TMPDIR", tmpdir);
    auto built = storage::launcher::build_paths();
    ASSERT_TRUE(built);
    EXPECT_EQ(built->temp_dir.parent_path(), fs::path("/tmp"));
    // This directory was made in /tmp and not under home.tmp(), so it has to be removed
    // explicitly.
    remove_temp(*built);
  }
  // A TMPDIR that cannot be used (a file where the folder should be) is
  // passed over for /tmp.
  pelmo_testing::write_file(home.root() / "not-a-dir", "x");
  {
    ScopedEnv env("TMPDIR", (home.root() / "not-a-dir").string());
    auto built = storage::launcher::build_paths();
    ASSERT_TRUE(built) << built.error().message();
    EXPECT_EQ(built->temp_dir.parent_path(), fs::path("/tmp"));
    remove_temp(*built);
  }
  // Where no place works, the error names each and why.
  const fs::path file = home.root() / "not-a-dir";
  // Neither candidate can hold a directory, as one is a regular file and the other lies below it.
  // The expected message lists them in the order given, joined by "; ".
  auto none = storage::create_temp_dir({file, file / "below"});
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error().kind(), storage::Error::Kind::TempDir);
  EXPECT_EQ(none.error().message(), "Could not create temp dir: " + file.string() +
                                        ": Not a directory; " + (file / "below").string() +
                                        ": Not a directory");
}

TEST(Layout, GameDirsAreThoseOfTheLayout) {
  TempHome home;
  const auto p = storage::launcher::build_paths_or_exit();
  // Exactly one entry shows that the build made a single temporary directory and left nothing else
  // beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(home.tmp()), fs::directory_iterator()), 1);
  EXPECT_EQ(storage::GameDirs::from(p),
            (storage::GameDirs{p.minecraft_dir, p.libraries_dir, p.assets_dir, p.versions_dir,
                               p.runtime_dir}));
}

// Roots named in locations.toml are looked at as they stand; nothing is made.
TEST(ChosenRoots, AMissingRootOrAFileIsReportedAndLeftAsItIs) {
  TempHome home;
  using storage::launcher::Root;
  using Kind = storage::launcher::RootTrouble::Kind;
  const fs::path there = home.root() / "there";
  const fs::path gone = home.root() / "unmounted" / "instances";
  const fs::path file = home.root() / "a-file";
  fs::create_directories(there);
  pelmo_testing::write_file(file, "mine");
  fs::create_directory_symlink(there, home.root() / "link");
  struct Case {
    const char* name;
    storage::Locations chosen;
    std::optional<storage::launcher::RootTrouble> trouble;
  };
  // Only one trouble is returned: in "launcher a file" the instances root is missing too, yet the
  // launcher is the one reported. A path below a regular file counts as Missing, because nothing
  // exists at that path itself; NotAFolder is for a path that exists but is a file.
  const std::vector<Case> cases = {
      {"defaults only, none made yet", {}, std::nullopt},
      {"all there, one through a link",
       {.launcher = there, .minecraft = home.root() / "link", .instances = there},
       std::nullopt},
      {"instances missing",
       {.minecraft = there, .instances = gone},
       {{Root::Instances, Kind::Missing, gone}}},
      {"launcher a file",
       {.launcher = file, .instances = gone},
       {{Root::Launcher, Kind::NotAFolder, file}}},
      {"below a file",
       {.minecraft = file / "minecraft"},
       {{Root::Minecraft, Kind::Missing, file / "minecraft"}}},
      // Its paths are relative, to the working directory, which is there.
      {"launcher empty", {.launcher = fs::path()}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The chosen roots are passed in directly here, so no locations.toml is needed.
    auto built = storage::launcher::build_paths(c.chosen);
    ASSERT_TRUE(built);
    EXPECT_EQ(storage::launcher::chosen_root_trouble(*built, c.chosen), c.trouble);
    remove_temp(*built);
  }
  // Neither the missing root's parent nor the default data folder may have appeared while the
  // cases ran.
  EXPECT_FALSE(fs::exists(gone.parent_path()));
  EXPECT_FALSE(fs::exists(home.data_home() / "pelmo"));
  EXPECT_EQ(pelmo_testing::read_file(file), "mine");
}

TEST(ChosenRoots, RebuildingTakesTheNewRootAndKeepsTheTemporaryDirectory) {
  TempHome home;
  auto built = storage::launcher::build_paths(storage::Locations{});
  ASSERT_TRUE(built);
  storage::Locations chosen{.launcher = home.root() / "elsewhere"};
  auto rebuilt = storage::launcher::rebuild_paths(*built, chosen);
  ASSERT_TRUE(rebuilt);
  // Only the launcher root and the paths below it change; the other roots, the cache and the
  // temporary directory are taken from the first build. One removal is therefore enough for both.
  EXPECT_EQ(*rebuilt, expected_layout(home.root() / "elsewhere", built->minecraft_dir,
                                      built->instances_dir, built->cache_dir, built->temp_dir));
  remove_temp(*built);
}

TEST(StartupDirs, CreatesTheMainDirectories) {
  TempHome home;
  const auto p = storage::launcher::build_paths_or_exit();
  ASSERT_TRUE(storage::launcher::ensure_dirs(p));
  // Pointers let the loop visit the fields of p without copying the paths.
  for (const auto* dir :
       {&p.launcher_dir, &p.music_dir, &p.logs_dir, &p.native_dir, &p.minecraft_dir}) {
    EXPECT_TRUE(fs::is_directory(*dir)) << *dir;
  }
  EXPECT_FALSE(fs::exists(p.instances_dir));  // left to the start-up sequence
}

TEST(StartupDirs, OnlyTheLauncherRootIsRequired) {
  TempHome home;
  pelmo_testing::write_file(home.root() / "file", "x");
  pelmo_testing::write_file(home.data_home() / "pelmo/locations.toml",
                            "minecraft = \"" + (home.root() / "file").string() + "\"\n");
  // The Minecraft root is a regular file here and cannot become a directory, yet ensure_dirs still
  // succeeds.
  EXPECT_TRUE(storage::launcher::ensure_dirs(storage::launcher::build_paths_or_exit()));
}

TEST(StartupDirs, UnusableLauncherRootIsTheError) {
  TempHome home;
  // With no locations.toml the launcher root defaults to this very path, so the file blocks its
  // creation.
  pelmo_testing::write_file(home.data_home() / "pelmo", "a file, not a directory");
  auto result = storage::launcher::ensure_dirs(storage::launcher::build_paths_or_exit());
  ASSERT_FALSE(result);
  EXPECT_TRUE(result.error().message().starts_with("Unable to create application data directory: "))
      << result.error().message();
}

TEST(LauncherProfiles, WritesTheFixedDocumentOnlyWhenNoneIsUsable) {
  TempHome home;
  const fs::path minecraft = storage::launcher::build_paths_or_exit().minecraft_dir;
  const fs::path file = minecraft / "launcher_profiles.json";
  fs::create_directories(file.parent_path());
  // Missing, not JSON, not an object, or without a "profiles" object: replaced.
  const std::optional<std::string> replaced[] = {
      std::nullopt,
      "",
      "{\"profiles\": ",
      "[]",
      R"({"selectedProfile": "x"})",
      R"({"profiles": []})",
      R"({"profiles": null})",
  };
  for (const auto& before : replaced) {
    // Each case starts without the document the previous one wrote; for nullopt it stays missing,
    // which differs from the empty file of the "" case.
    fs::remove(file);
    if (before) pelmo_testing::write_file(file, *before);
    EXPECT_FALSE(storage::minecraft::launcher_profiles_in_place(minecraft))
        << before.value_or("(missing)");
    storage::minecraft::write_launcher_profiles(minecraft);
    EXPECT_TRUE(storage::minecraft::launcher_profiles_in_place(minecraft));
    const std::string written = pelmo_testing::read_file(file);
    EXPECT_EQ(written, storage::minecraft::kLauncherProfiles) << before.value_or("(missing)");
    // The comparison above uses the constant itself and would pass after an edit to it; the fixed
    // size catches an edit that changes the length.
    EXPECT_EQ(written.size(), 129u);
  }
  // Another launcher's profiles stay byte for byte.
  const std::string theirs = R"({"profiles": {"mine": {"name": "kept"}}, "extra": 1})";
  pelmo_testing::write_file(file, theirs);
  EXPECT_TRUE(storage::minecraft::launcher_profiles_in_place(minecraft));
  storage::minecraft::write_launcher_profiles(minecraft);
  EXPECT_EQ(pelmo_testing::read_file(file), theirs);
}

TEST(LauncherProfiles, FailureIsLoggedAndIgnored) {
  TempHome home;
  pelmo_testing::LogCapture logs;
  const fs::path minecraft = storage::launcher::build_paths_or_exit().minecraft_dir;
  // A regular file in place of the Minecraft folder makes any write below it fail.
  pelmo_testing::write_file(minecraft, "a file");
  storage::minecraft::write_launcher_profiles(minecraft);
  // The call returned normally, so the single log line is the only sign of the failure.
  ASSERT_EQ(logs.lines().size(), 1u);
  EXPECT_TRUE(logs.lines()[0].starts_with(
      "[storage::minecraft][ERROR] Unable to override launcher_profile.json, forge may not "
      "install properly: "))
      << logs.lines()[0];
}

TEST(AssetIndex, PathOfAnIdAndRefusedIds) {
  EXPECT_EQ(storage::minecraft::asset_index_path("/mc/assets", "17"),
            fs::path("/mc/assets/indexes/17.json"));
  EXPECT_EQ(storage::minecraft::asset_index_path("a", "1.20"), fs::path("a/indexes/1.20.json"));
  // Dots inside an id are fine, as "1.20" shows, but "." and ".." alone are refused, as are
  // separators. The last entry needs its explicit length: without it the string would end at the
  // null and become the valid id "a".
  for (const std::string& bad :
       std::vector<std::string>{"", ".", "..", "../../x", "a/b", std::string("a\0b", 3)}) {
    auto path = storage::minecraft::asset_index_path("/mc/assets", bad);
    ASSERT_FALSE(path) << bad;
    EXPECT_EQ(path.error().kind(), storage::Error::Kind::InvalidAssetIndexId);
  }
}

}  // namespace
