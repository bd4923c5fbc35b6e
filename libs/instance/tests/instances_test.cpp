/*
 * Tests the instance directory as a whole on real files: listing and sorting, creating, saving,
 * loading, backgrounds and removal. Each test that needs files builds its own root under a
 * temporary home, either through the library or by writing files directly when it needs a state
 * the library would not make. Many then list the directory itself, since stray temporary files and
 * writes outside the root do not show in the returned values.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <thread>

#include "instance/instances.hpp"
#include "shared/fd.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"

using namespace instance;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using pelmo_testing::gzip;
using pelmo_testing::read_file;
using pelmo_testing::write_file;

namespace {

// The other members keep their defaults, so tests can compare against a fresh call with the same
// arguments.
InstanceConfig config_of(std::string name, std::string version) {
  InstanceConfig config;
  config.name = std::move(name);
  config.runtime.minecraft = std::move(version);
  return config;
}

// Writes the file directly instead of calling `create_instance`, so the directory may have any
// name, even a hidden one or one that is not UTF-8.
void write_instance(const fs::path& dir, const InstanceConfig& config) {
  write_file(dir / "instance.toml", *format_config(config));
}

// The time of the last launch, in milliseconds, is read back from the comment line of this script.
void write_launch_script(const fs::path& dir, std::uint64_t ms) {
  write_file(dir / ".cache" / "pelmo-launch.sh",
             "#!/usr/bin/env bash\n# Pelmo Launcher has created this file at " +
                 std::to_string(ms) + ".\n");
}

// Keeps the order of the list, which is what the sorting tests compare.
std::vector<std::string> ids_of(const std::vector<Instance>& list) {
  std::vector<std::string> ids;
  for (const auto& instance : list) ids.push_back(instance.id);
  return ids;
}

// Directory iteration has no fixed order, so the names are sorted. Hidden entries are included,
// which lets tests notice leftover temporary files.
std::vector<std::string> entries_of(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Four instances whose sort keys all differ, and everything that is not an instance.
struct Fixture {
  // `home` has to stay declared before `root`, whose initialiser uses it.
  pelmo_testing::TempHome home;
  fs::path root = home.data_home() / "pelmo" / "instances";

  Fixture() {
    write_instance(root / "z", config_of("zeta", "1.20.1"));
    write_launch_script(root / "z", 100);
    write_file(root / "z" / "logs" / "latest.log", "[10:00:00] a\n[10:01:00] b\n");  // 60 s
    write_file(root / "z" / ".install.lock", "ok");

    // No launch script here, so the time of the last launch stays empty and this instance sorts
    // last by it.
    write_instance(root / "Zd", config_of("Zed", "24w14a"));
    write_file(root / "Zd" / "logs" / "old.log.gz",
               gzip("[10:00:00] a\n[11:00:00] b\n"));  // 3600 s
    write_file(root / "Zd" / "background", "png");

    // No logs, so its play time is 0.
    write_instance(root / "al", config_of("alpha", "1.21"));
    write_launch_script(root / "al", 200);

    write_instance(root / "b", config_of("beta", "b1.7.3"));
    write_launch_script(root / "b", 50);
    write_file(root / "b" / "logs" / "latest.log", "[10:00:00] a\n[10:00:10] b\n");  // 10 s
    fs::create_directories(root / "b" / ".install.lock");  // any kind of file

    fs::create_directories(root / "empty");
    // A move's staging name: hidden, whatever it holds.
    write_instance(root / ".pelmo-moving-Alpha", config_of("hidden", "1.21"));
    write_file(root / "foo", "not a directory");
    fs::create_directory_symlink(root / "z", root / "link-to-z");
    // Here the config's name belongs to a directory, so there is no file to read.
    fs::create_directories(root / "tomldir" / "instance.toml");
    write_file(root / "broken" / "instance.toml", "name = ");
    // The padding is a TOML comment, so the file is valid and its size alone keeps it out of the
    // list.
    write_file(root / "big" / "instance.toml", *format_config(config_of("big", "1.21")) + "# " +
                                                   std::string(2'000'001, 'x') + "\n");
    fs::create_directory_symlink(root / "nowhere",
                                 root / "z" / "background");  // not a regular file
  }
};

}  // namespace

// The entries of the fixture that are no readable instance must be missing from each order, and
// none of them may make the listing fail.
TEST(Instances, ListsOnlyReadableInstancesInEachOrder) {
  Fixture f;
  struct Case {
    InstanceSort sort;
    std::vector<std::string> ids;
  };
  // Versions run from new to old: "24w14a" falls in the estimated year of 1.21 but in week 14,
  // before its week 24, and is newer than 1.20.1 from the year before; "b1.7.3" fits no known form
  // and comes last. Play times are 3600, 60, 10 and 0 seconds, and last launches 200, 100, 50 and
  // none. A sort value outside the enum falls back to the order by name.
  const Case cases[] = {
      {InstanceSort::Name, {"Zd", "al", "b", "z"}},  // bytes: "Zed" < "alpha" < "beta" < "zeta"
      {InstanceSort::GameVersion, {"al", "Zd", "z", "b"}},
      {InstanceSort::PlayTime, {"Zd", "z", "b", "al"}},
      {InstanceSort::LastPlay, {"al", "z", "b", "Zd"}},
      {static_cast<InstanceSort>(7), {"Zd", "al", "b", "z"}},
  };
  for (const auto& c : cases) {
    auto list = list_instances(f.root, c.sort);
    ASSERT_TRUE(list) << list.error().message();
    EXPECT_EQ(ids_of(*list), c.ids) << static_cast<int>(c.sort);
  }

  // The places used below follow from the order by name: 0 is `Zd`, 2 is `b` and 3 is `z`.
  auto list = *list_instances(f.root, InstanceSort::Name);
  const auto& zd = list[0];
  EXPECT_EQ(zd.config.name, "Zed");
  EXPECT_FALSE(zd.installed);
  EXPECT_TRUE(zd.has_background);
  EXPECT_FALSE(zd.last_launched);
  const auto& z = list[3];
  EXPECT_TRUE(z.installed);
  // The background of `z` is a link whose target does not exist, and that does not count as having
  // one.
  EXPECT_FALSE(z.has_background);
  EXPECT_EQ(z.last_launched, 100u);
  // In `b` the install lock is a directory, which counts as well.
  EXPECT_TRUE(list[2].installed);

  // Too big to list, but still loads by its id.
  auto big = load_instance(f.root, "big");
  ASSERT_TRUE(big);
  EXPECT_EQ(big->config.name, "big");
  EXPECT_EQ(big->id, "big");
}

// A root that does not exist yet is made together with its parents and gives an empty list, not an
// error.
TEST(Instances, ListingCreatesTheRootAndReportsOnlyRootFailures) {
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "a" / "b" / "instances";
  auto empty = list_instances(root, InstanceSort::Name);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  EXPECT_TRUE(fs::is_directory(root));

  // A plain file stands where a parent directory is needed, so the root cannot be made.
  write_file(home.root() / "file", "x");
  auto blocked = list_instances(home.root() / "file" / "instances", InstanceSort::Name);
  ASSERT_FALSE(blocked);
  EXPECT_EQ(blocked.error().kind(), Error::Kind::Io);
}

TEST(Instances, NamesThatAreNotUtf8AreListedWithReplacementCharacters) {
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "instances";
  // 0xE9 opens a longer UTF-8 sequence that never follows, so the name is not valid UTF-8, though
  // Linux accepts it as a file name.
  const fs::path dir = root / std::string("caf\xE9");
  write_instance(dir, config_of("cafe", "1.21"));
  write_launch_script(dir, 7);
  auto list = list_instances(root, InstanceSort::PlayTime);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 1u);
  // The stray byte is replaced by U+FFFD, three bytes in UTF-8. This id no longer spells the
  // directory's real name.
  EXPECT_EQ((*list)[0].id, "caf\xEF\xBF\xBD");
  EXPECT_EQ((*list)[0].last_launched, 7u);  // read from the real directory
}

// A directory with an `instance.toml` that cannot be used is reported with its reason instead of
// vanishing from the list, and one such directory does not keep the good ones from being listed.
TEST(Instances, BrokenInstancesAreListedWithTheirReason) {
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture log;
  const fs::path root = home.root() / "instances";
  const std::string good = *format_config(config_of("good", "1.21"));
  write_instance(root / "good", config_of("good", "1.21"));
  struct Case {
    std::string id;
    std::function<void(const fs::path& dir)> make;
    Error::Kind kind;
    std::string reason;  // a part of the message
  };
  // Returns a function that writes the given text as the config. The text is captured by value,
  // because the function runs after the argument is gone.
  auto text = [](std::string content) {
    return [content](const fs::path& dir) { write_file(dir / "instance.toml", content); };
  };
  std::string darkness = good;
  const auto at = darkness.find("background_darkness = 0");
  ASSERT_NE(at, std::string::npos) << good;
  // 23 is the length of "background_darkness = 0"; the new value is above the limit of 255.
  darkness.replace(at, 23, "background_darkness = 300");
  // The line is counted from the text, as the line breaks before the key plus one, so the expected
  // message follows any change in the writer's layout.
  const auto darkness_line =
      std::to_string(1 + std::count(darkness.begin(), darkness.begin() + at, '\n'));
  // Each id is also the name of the directory that its function fills. The kinds split the cases
  // in two: Deserialize when the text was read but is wrong, Io when the file could not be taken
  // as text at all.
  const Case cases[] = {
      {"bad-value", text(darkness), Error::Kind::Deserialize,
       "`background_darkness` at line " + darkness_line + ": expected an integer from 0 to 255"},
      {"repeated-key", text("name = \"a\"\nname = \"b\"\n"), Error::Kind::Deserialize, "at line 2"},
      {"not-utf8", text("# x\nname = \"caf\xE9\"\n"), Error::Kind::Deserialize,
       "text that is not UTF-8 at line 2"},
      {"cut-short", text("name = "), Error::Kind::Deserialize, "at line 1"},
      {"missing-key", text("name = \"x\"\n"), Error::Kind::Deserialize, "missing key `runtime`"},
      {"a-directory", [](const fs::path& dir) { fs::create_directories(dir / "instance.toml"); },
       Error::Kind::Io, "instance.toml is not a regular file"},
      {"a-pipe",
       [](const fs::path& dir) {
         fs::create_directories(dir);
         // A normal open of a pipe for reading waits until somebody writes, so this case would
         // hang a reader that opened the file without regard to its type.
         ASSERT_EQ(::mkfifo((dir / "instance.toml").c_str(), 0600), 0);
       },
       Error::Kind::Io, "instance.toml is not a regular file"},
      {"dangling-link",
       [](const fs::path& dir) {
         fs::create_directories(dir);
         // The link itself exists, so the directory counts as a broken instance, unlike `leftover`
         // below, which has no such entry.
         fs::create_symlink(dir / "gone.toml", dir / "instance.toml");
       },
       Error::Kind::Io, "instance.toml: No such file or directory"},
      {"too-big", text(good + "# " + std::string(2'000'001, 'x') + "\n"), Error::Kind::Io,
       "instance.toml is larger than 2000000 bytes"},
  };
  for (const auto& c : cases) c.make(root / c.id);
  // Not instances at all: a folder without the file, a plain file, a link to an instance.
  fs::create_directories(root / "leftover" / "mods");
  write_file(root / "notes.txt", "x");
  fs::create_directory_symlink(root / "bad-value", root / "link-to-broken");

  // The scan gives both halves, the good instances and the broken ones.
  auto listing = scan_instances(root, InstanceSort::Name);
  ASSERT_TRUE(listing) << listing.error().message();
  EXPECT_EQ(ids_of(listing->instances), std::vector<std::string>{"good"});
  std::vector<std::string> broken_ids;
  for (const auto& broken : listing->broken) broken_ids.push_back(broken.id);
  std::vector<std::string> expected_ids;
  for (const auto& c : cases) expected_ids.push_back(c.id);
  // The cases stand in no special order, while the broken instances are expected in order of id.
  std::ranges::sort(expected_ids);
  EXPECT_EQ(broken_ids, expected_ids);

  for (const auto& c : cases) {
    auto found = std::ranges::find(listing->broken, c.id, &BrokenInstance::id);
    ASSERT_NE(found, listing->broken.end()) << c.id;
    EXPECT_EQ(found->error.kind(), c.kind) << c.id;
    EXPECT_NE(found->error.message().find(c.reason), std::string::npos)
        << c.id << ": " << found->error.message();
    EXPECT_TRUE(log.contains("instance", "Instance '" + c.id + "' does not load: ")) << c.id;
    // Loading by id gives the same reason (without the listing's size limit) and
    // never touches the file.
    auto read = load_instance_or_error(root, c.id);
    // The one case that differs: the size limit belongs to the listing, so this file loads by its
    // id.
    if (c.id == "too-big") {
      EXPECT_TRUE(read) << read.error().message();
    } else {
      ASSERT_FALSE(read) << c.id;
      // Whole errors are compared here, so kind and text must both agree with the listing.
      EXPECT_EQ(read.error(), found->error) << c.id;
      EXPECT_FALSE(load_instance(root, c.id)) << c.id;
    }
  }
  EXPECT_EQ(read_file(root / "bad-value" / "instance.toml"), darkness);  // nothing rewritten
  EXPECT_EQ(list_instances(root, InstanceSort::Name)->size(), 1u);

  // The scan passes over this folder without a word, but asking for it by id still has to explain
  // why nothing loads.
  auto missing = load_instance_or_error(root, "leftover");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), Error::io("instance.toml: No such file or directory"));
}

TEST(Instances, CreateWithoutIdUsesARandomUuid) {
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "instances";
  auto id = create_instance(root, config_of("New", "1.21"));
  ASSERT_TRUE(id) << id.error().message();
  // The form of a version 4 UUID: the third group starts with 4, and the fourth with 8, 9, a or b.
  EXPECT_TRUE(std::regex_match(
      *id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
      << *id;
  auto loaded = load_instance(root, *id);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->config, config_of("New", "1.21"));
  EXPECT_FALSE(loaded->installed);
}

// A typed name becomes a directory name with the characters that could lead elsewhere replaced,
// while the config keeps the name as typed.
TEST(Instances, CreateKeepsEveryNameInsideTheRoot) {
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "instances";
  fs::create_directories(root);
  struct Case {
    std::string name;
    std::string id;
  };
  // The cases share one root and run in order. The second "a/b" finds `a_b` taken by the first and
  // gets a counter instead of replacing it, unlike an id that was typed exactly, as the next test
  // shows. The string with a NUL is given its length, since it would otherwise end at that byte.
  const Case cases[] = {
      {"../evil", ".._evil"},
      {"a/b", "a_b"},
      {"/tmp/x", "_tmp_x"},
      {".", "_"},
      {"..", "__"},
      {"a/b", "a_b 1"},
      {std::string("nul\0x", 5), "nul_x"},
      {"Plain name", "Plain name"},
  };
  for (const auto& c : cases) {
    auto id = create_instance(root, config_of(c.name, "1.21"), c.name);
    ASSERT_TRUE(id) << c.name << ": " << id.error().message();
    EXPECT_EQ(*id, c.id);
    auto loaded = load_instance(root, *id);
    ASSERT_TRUE(loaded) << *id;
    EXPECT_EQ(loaded->config.name, c.name);  // the display name stays as typed
  }
  // An empty name gives nothing to build an id from, so a UUID of 36 characters is used.
  auto empty = create_instance(root, config_of("", "1.21"), "");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->size(), 36u);

  // 255 bytes is the longest file name that common Linux file systems take.
  auto long_name = create_instance(root, config_of("x", "1.21"), std::string(300, 'n'));
  ASSERT_TRUE(long_name) << long_name.error().message();
  EXPECT_EQ(long_name->size(), 255u);

  // Besides `instances` these are the entries of the temporary home itself; a name that got out
  // through ".." would show up here as one more.
  EXPECT_EQ(entries_of(home.root()),
            (std::vector<std::string>{"home", "instances", "tmp", "xdg-cache", "xdg-config",
                                      "xdg-data"}));
  EXPECT_FALSE(fs::exists(fs::path("/tmp/x/instance.toml")));
  // The two extra ones are the instance with the empty name and the one with the long name.
  EXPECT_EQ(list_instances(root, InstanceSort::Name)->size(), std::size(cases) + 2);
}

// A name already taken by something other than an instance is left as it is, and the new instance
// gets the next free name with a counter.
TEST(Instances, CreateNeverWritesIntoADirectoryThatIsNotAnInstance) {
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "instances";
  // A folder of files without an `instance.toml`, which must not be turned into an instance.
  write_file(root / "mods" / "keep.jar", "jar");
  fs::create_directories(home.root() / "outside");
  fs::create_directories(root);
  // Writing through this link would put files outside the root.
  fs::create_directory_symlink(home.root() / "outside", root / "linked");
  write_file(root / "plain-file", "x");
  write_instance(root / "existing", config_of("old", "1.8.9"));

  EXPECT_EQ(create_instance(root, config_of("m", "1.21"), "mods"), "mods 1");
  EXPECT_EQ(entries_of(root / "mods"), std::vector<std::string>{"keep.jar"});
  EXPECT_EQ(create_instance(root, config_of("l", "1.21"), "linked"), "linked 1");
  EXPECT_TRUE(fs::is_empty(home.root() / "outside"));
  EXPECT_EQ(create_instance(root, config_of("p", "1.21"), "plain-file"), "plain-file 1");

  // A listed instance with that id is replaced, as the create dialog expects.
  EXPECT_EQ(create_instance(root, config_of("new", "1.21"), "existing"), "existing");
  EXPECT_EQ(load_instance(root, "existing")->config.name, "new");
}

// A creation killed (kill -9) as it makes its first entry in the root: the
// instance's folder appears with its instance.toml or not at all, its name
// stays free, and what the kill left is no instance and goes at the next start.
TEST(Instances, ACreationKilledAtItsFirstStepLeavesNoHalfMadeInstance) {
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "instances";
  fs::create_directories(root);
  // The kill lands at a slightly different moment each time, so several rounds cover more of the
  // steps.
  for (int round = 0; round < 5; ++round) {
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // The watch is set before the fork, so the child's first entry cannot be missed.
    ASSERT_GE(::inotify_add_watch(watch, root.c_str(), IN_CREATE | IN_MOVED_TO), 0);
    const pid_t child = ::fork();
    // The child leaves through `_exit`, which skips the destructors and exit handlers; otherwise
    // it would delete the temporary home that the parent still uses.
    if (child == 0) {
      (void)create_instance(root, config_of("New", "1.21"), "New");
      ::_exit(0);
    }
    alignas(inotify_event) char events[4096];
    // Blocks until the child makes an entry in the root, so the kill comes while the creation is
    // under way or just after it.
    EXPECT_GT(::read(watch, events, sizeof events), 0);  // the first entry is being made
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(watch);
  }
  // Two kinds of entry are allowed after the kills: a visible directory that already has its
  // config, and a hidden one with the prefix of unfinished creations.
  for (const auto& entry : fs::directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(".")) {
      EXPECT_TRUE(fs::exists(entry.path() / "instance.toml")) << name;
    } else {
      EXPECT_TRUE(name.starts_with(kCreatingPrefix)) << name;
    }
  }
  auto listing = scan_instances(root, InstanceSort::Name);
  ASSERT_TRUE(listing);
  EXPECT_TRUE(listing->broken.empty());
  // A creation may finish before the kill arrives. The rounds share one name, so there is at most
  // one instance.
  EXPECT_LE(listing->instances.size(), 1u);
  // A creation still under way, in this process or another, holds its
  // folder's lock and is left alone however long it takes; those whose
  // creator is gone go at once, however fresh (the next start, not the one
  // after).
  const fs::path running = root / (std::string(kCreatingPrefix) + "running");
  fs::create_directories(running);
  // Set back a whole day, so a cleanup that judged by age would take it.
  fs::last_write_time(running, fs::file_time_type::clock::now() - 24h);
  std::optional<shared::UniqueFd> creator(
      shared::UniqueFd(::open(running.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)));
  // A `flock` lock belongs to the open file, not to the process, so it also holds against another
  // open of the same folder within this test.
  ASSERT_EQ(::flock(creator->get(), LOCK_EX | LOCK_NB), 0);
  // The entries that should go: all of them, less the finished instances and the one folder that
  // is locked.
  const auto left = entries_of(root).size() - listing->instances.size() - 1;
  EXPECT_EQ(remove_interrupted_creations(root), left);
  EXPECT_EQ(entries_of(root).size(), listing->instances.size() + 1);
  EXPECT_TRUE(fs::is_directory(running));
  // Closing the descriptor releases the lock, just as the death of a real creator would, and the
  // same folder is now removed.
  creator.reset();
  EXPECT_EQ(remove_interrupted_creations(root), 1u);
  EXPECT_EQ(entries_of(root).size(), listing->instances.size());
  // If no round finished, the name must still be free after all those attempts.
  if (listing->instances.empty()) {
    EXPECT_EQ(create_instance(root, config_of("New", "1.21"), "New"), "New");
  }
}

TEST(Instances, SaveNeedsTheDirectoryAndAValidId) {
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "instances";
  auto id = create_instance(root, config_of("One", "1.21"), "one");
  ASSERT_TRUE(id);
  InstanceConfig changed = config_of("One", "1.21");
  changed.group = std::vector<std::string>{"starred"};
  // Saving replaces the config of an existing instance, and the change must be there when it is
  // loaded again.
  ASSERT_TRUE(save_config(root, changed, "one"));
  EXPECT_TRUE(load_instance(root, "one")->config.is_starred());
  EXPECT_EQ(entries_of(root / "one"),
            std::vector<std::string>{"instance.toml"});  // no temporary left

  // A save that comes after the directory was deleted must fail and must not bring the instance
  // back.
  fs::remove_all(root / "one");
  auto gone = save_config(root, changed, "one");
  ASSERT_FALSE(gone);
  EXPECT_EQ(gone.error().kind(), Error::Kind::Io);
  EXPECT_FALSE(fs::exists(root / "one"));

  // These ids name the root itself, its parent, or something that is not a direct child of the
  // root. Loading and the background lookup have to refuse them just as saving does.
  for (const char* bad : {"", ".", "..", "../one", "a/b"}) {
    auto refused = save_config(root, changed, bad);
    ASSERT_FALSE(refused) << bad;
    EXPECT_EQ(refused.error().kind(), Error::Kind::Io);
    EXPECT_FALSE(load_instance(root, bad));
    EXPECT_FALSE(background_path(root, bad));
  }
  EXPECT_TRUE(fs::is_empty(root));
}

// The game version and the loader's version become a folder under versions.
TEST(Instances, AVersionThatNamesNoOneFolderIsNeverStored) {
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "instances";
  ASSERT_TRUE(create_instance(root, config_of("One", "1.21"), "one"));
  // Kept to show later that the refused saves left the file as it was.
  const std::string kept = read_file(root / "one/instance.toml");
  struct Case {
    std::string minecraft;
    std::optional<std::string> loader_version;
    std::string named;
  };
  // The third case has a valid game version, and the name that fails is the combined one,
  // "fabric-loader-", the loader's version, "-" and the game version. In the last case the game
  // version is wrong by itself and is the one reported, although a loader is set.
  const Case cases[] = {
      {"../../../../tmp/x", std::nullopt, "../../../../tmp/x"},
      {"..", std::nullopt, ".."},
      {"1.21", "0.15/../../../x", "fabric-loader-0.15/../../../x-1.21"},
      {"a/b", "0.15", "a/b"},
  };
  for (const auto& c : cases) {
    auto config = config_of("Evil", c.minecraft);
    if (c.loader_version) {
      config.runtime.mod_loader_type = ModLoaderType::Fabric;
      config.runtime.mod_loader_version = c.loader_version;
    }
    const std::string reason =
        "invalid instance config: the version \"" + c.named + "\" does not name one folder";
    auto created = create_instance(root, config, "evil");
    ASSERT_FALSE(created) << c.minecraft;
    EXPECT_EQ(created.error().kind(), Error::Kind::Invalid);
    EXPECT_EQ(created.error().message(), reason);
    auto saved = save_config(root, config, "one");
    ASSERT_FALSE(saved) << c.minecraft;
    EXPECT_EQ(saved.error().message(), reason);
  }
  // A refused creation leaves no directory, not even a hidden one.
  EXPECT_EQ(entries_of(root), std::vector<std::string>{"one"});
  EXPECT_EQ(read_file(root / "one/instance.toml"), kept);
}

// Whichever save comes last wins, but the file must be one save's text from start to end.
TEST(Instances, ConcurrentSavesLeaveOneWholeFile) {
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "instances";
  ASSERT_TRUE(create_instance(root, config_of("start", "1.21"), "busy"));
  std::vector<std::thread> threads;
  for (int i = 0; i < 50; ++i) {
    threads.emplace_back([&, i] {
      InstanceConfig config = config_of("save " + std::to_string(i), "1.21");
      // Length and letter both follow from the thread's number, so a mix of two saves cannot pass:
      // number 27 writes 22,700 times "b".
      config.launch_config.extra_jvm_args = std::string(20'000 + i * 100, 'a' + i % 26);
      EXPECT_TRUE(save_config(root, config, "busy"));
    });
  }
  for (auto& t : threads) t.join();
  auto loaded = load_instance(root, "busy");
  ASSERT_TRUE(loaded);
  // Skips "save " to get the number of the winning thread, from which the expected argument text
  // is built again.
  const int i = std::stoi(loaded->config.name.substr(5));
  EXPECT_EQ(*loaded->config.launch_config.extra_jvm_args,
            std::string(20'000 + i * 100, 'a' + i % 26));
  // With fifty saves at once, none may leave a temporary file behind.
  EXPECT_EQ(entries_of(root / "busy"), std::vector<std::string>{"instance.toml"});
}

// The time comes from a comment near the top of the launch script, and a script without a usable
// one gives no time.
TEST(Instances, LastLaunchTimeFromTheScriptHeader) {
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "instances";
  const fs::path script = root / "i" / ".cache" / "pelmo-launch.sh";
  write_instance(root / "i", config_of("i", "1.21"));
  auto launched = [&] {
    auto loaded = load_instance(root, "i");
    // EXPECT instead of ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(loaded);
    return loaded ? loaded->last_launched : std::nullopt;
  };
  auto lines = [](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "# line\n";
    return text;
  };
  struct Case {
    std::string content;
    std::optional<std::uint64_t> ms;
  };
  const Case cases[] = {
      {lines(3) + "# Pelmo has created this file at 42.\n", 42},
      {lines(10) + "# created this file at 42.\n", std::nullopt},
      {"# created this file at soon.\n# created this file at 1700000000000.\n", 1700000000000},
      {"# created this file at +7...\r\n", 7},
      {"# created this file at 9 and created this file at 10.\n", std::nullopt},
      {"# created this file at 5created this file at 6\n", 5},
      {"# created this file at 18446744073709551616.\n", std::nullopt},
      {"# \xFF\n# created this file at 42.\n", std::nullopt},
      {"# created this file at .\n", std::nullopt},
  };
  // Asked before any script exists.
  EXPECT_FALSE(launched());
  for (const auto& c : cases) {
    write_file(script, c.content);
    EXPECT_EQ(launched(), c.ms) << c.content;
  }
}

// The id also names a folder under versions, so each loader's pattern has to stay exactly as it
// is.
TEST(Instances, LaunchVersionIdAndStar) {
  struct Case {
    std::optional<ModLoaderType> loader;
    std::optional<std::string> version;
    std::optional<std::string> id;
  };
  // Without a loader its version is ignored. Fabric and Quilt put the game version at the end,
  // Forge puts it in front, and Neoforge leaves it out. A loader without a version gives an error,
  // not a guess.
  const Case cases[] = {
      {std::nullopt, "ignored", "1.20.1"},
      {ModLoaderType::Fabric, "0.15.11", "fabric-loader-0.15.11-1.20.1"},
      {ModLoaderType::Quilt, "0.26.0", "quilt-loader-0.26.0-1.20.1"},
      {ModLoaderType::Forge, "47.3.0", "1.20.1-forge-47.3.0"},
      {ModLoaderType::Neoforge, "20.1.5", "neoforge-20.1.5"},
      {ModLoaderType::Forge, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    InstanceConfig config = config_of("x", "1.20.1");
    config.runtime.mod_loader_type = c.loader;
    config.runtime.mod_loader_version = c.version;
    auto id = launch_version_id(config);
    if (c.id) {
      EXPECT_EQ(id, *c.id);
    } else {
      ASSERT_FALSE(id);
      EXPECT_EQ(id.error().message(), "invalid instance config");
    }
  }

  InstanceConfig config = config_of("x", "1.21");
  EXPECT_FALSE(config.is_starred());
  // The group name is matched with its exact case, so "Starred" does not mark the instance.
  config.group = std::vector<std::string>{"Starred", "fav"};
  EXPECT_FALSE(config.is_starred());
  config.group->push_back("starred");
  EXPECT_TRUE(config.is_starred());

  EXPECT_EQ(sort_from_key("name"), InstanceSort::Name);
  EXPECT_EQ(sort_from_key("version"), InstanceSort::GameVersion);
  EXPECT_EQ(sort_from_key("lastplay"), InstanceSort::LastPlay);
  EXPECT_EQ(sort_from_key("playtime"), InstanceSort::PlayTime);
  // An unknown key falls back to the order by play time.
  EXPECT_EQ(sort_from_key("anything"), InstanceSort::PlayTime);
}

TEST(Instances, SetBackgroundCopiesTheImage) {
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "instances";
  ASSERT_TRUE(create_instance(root, config_of("Pic", "1.21"), "pic"));
  write_file(home.root() / "image.png", "first");
  ASSERT_TRUE(set_background(root, home.root() / "image.png", "pic"));
  write_file(home.root() / "image.png", "second, longer");
  // Setting a background again replaces the earlier one.
  ASSERT_TRUE(set_background(root, home.root() / "image.png", "pic"));
  EXPECT_EQ(read_file(*background_path(root, "pic")), "second, longer");
  EXPECT_EQ(*background_path(root, "pic"), root / "pic" / "background");
  EXPECT_TRUE(load_instance(root, "pic")->has_background);

  // A source that cannot be read must leave the current background in place.
  auto missing = set_background(root, home.root() / "missing.png", "pic");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind(), Error::Kind::Io);
  EXPECT_EQ(read_file(root / "pic" / "background"), "second, longer");
  EXPECT_FALSE(set_background(root, home.root() / "image.png", "nope"));
  // Neither the copies that worked nor the one that failed may leave a temporary file.
  EXPECT_EQ(entries_of(root / "pic"), (std::vector<std::string>{"background", "instance.toml"}));
}

TEST(Instances, RemoveTakesOnlyTheNamedDirectoryAndNeverFollowsLinks) {
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "instances";
  ASSERT_TRUE(create_instance(root, config_of("Gone", "1.21"), "gone"));
  write_file(root / "gone" / "saves" / "world" / "level.dat", "x");
  // Someone's own folder, reached from inside the instance and as an instance.
  const fs::path outside = home.root() / "outside";
  write_file(outside / "keep.txt", "mine");
  // This link lies inside the instance, so the walk has to remove it as an entry and not go into
  // its target.
  fs::create_directory_symlink(outside, root / "gone" / "link");
  fs::create_directory_symlink(outside, root / "linked");

  ASSERT_TRUE(remove_instance(root, "gone"));
  EXPECT_FALSE(fs::exists(root / "gone"));
  ASSERT_TRUE(remove_instance(root, "linked"));
  // `symlink_status` asks about the link itself; a plain `exists` would follow it and report on
  // the target.
  EXPECT_FALSE(fs::exists(fs::symlink_status(root / "linked")));
  EXPECT_EQ(read_file(outside / "keep.txt"), "mine");

  // An empty id or ".." would hit the root or its parent. "gone" was removed above, so a second
  // removal is an error and not a silent success.
  for (const char* bad : {"", "..", "../outside", "a/b", "gone"}) {
    auto refused = remove_instance(root, bad);
    ASSERT_FALSE(refused) << bad;
    EXPECT_EQ(refused.error().kind(), Error::Kind::Io);
  }
  EXPECT_EQ(read_file(outside / "keep.txt"), "mine");
  EXPECT_TRUE(fs::exists(root));
}
