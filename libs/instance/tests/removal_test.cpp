// The entry-by-entry removal on real folders.

#include "instance/removal.hpp"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <filesystem>
#include <stop_token>
#include <string>
#include <vector>

#include "shared/process.hpp"
#include "testing/fixtures.hpp"

namespace {

namespace fs = std::filesystem;
using instance::Removal;
using instance::RemovalPlan;
using instance::RemovalStep;

// A stop asked for before an entry ends the walk there; a link goes as a link,
// what it points to stays; the plan's last entries go last.
TEST(Removal, StopsBeforeTheNextEntryAndNeverFollowsALink) {
  pelmo_testing::TempHome home;
  const fs::path dir = home.root() / "instance";
  const fs::path outside = home.root() / "outside";
  pelmo_testing::write_file(outside / "keep.txt", "mine");
  pelmo_testing::write_file(dir / "a" / "1", "1");
  pelmo_testing::write_file(dir / "a" / "2", "2");
  pelmo_testing::write_file(dir / "b" / "x", "x");
  pelmo_testing::write_file(dir / "instance.toml", "name = 'x'\n");
  fs::create_symlink(outside / "keep.txt", dir / "file-link");
  fs::create_directory_symlink(outside, dir / "link");

  std::stop_source stop;
  std::vector<std::string> seen;
  const RemovalPlan plan{.take = {}, .last = {"instance.toml"}, .remove_dir = true};
  Removal first =
      instance::remove_entries(dir, plan, {stop.get_token(), [&](const RemovalStep& step) {
                                             if (seen.empty() || seen.back() != step.entry)
                                               seen.push_back(step.entry);
                                             if (step.entry == "link") stop.request_stop();
                                           }});
  EXPECT_TRUE(first.stopped);
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "file-link", "link"}));
  EXPECT_EQ(first.removed, 6u);  // a/1, a/2, a, b/x, b, file-link
  EXPECT_EQ(first.left, (std::vector<std::string>{"link", "instance.toml"}));
  EXPECT_EQ(first.links, std::vector<std::string>{"file-link"});
  EXPECT_TRUE(fs::exists(dir / "instance.toml"));

  Removal rest = instance::remove_entries(dir, plan, {});
  EXPECT_TRUE(rest.whole()) << rest.error;
  EXPECT_EQ(rest.links, std::vector<std::string>{"link"});
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir)));
  EXPECT_EQ(pelmo_testing::read_file(outside / "keep.txt"), "mine");
}

TEST(Removal, KeepsWhatThePlanDoesNotTakeAndTellsAMissingFolder) {
  pelmo_testing::TempHome home;
  const fs::path dir = home.root() / "instance";
  pelmo_testing::write_file(dir / "instance.toml", "name = 'x'\n");
  pelmo_testing::write_file(dir / "saves" / "w" / "level.dat", "w");
  Removal reset = instance::remove_entries(
      dir, {.take = [](const std::string& name) { return name != "instance.toml"; }}, {});
  EXPECT_TRUE(reset.whole());
  EXPECT_EQ(reset.removed, 3u);
  EXPECT_TRUE(fs::exists(dir / "instance.toml"));
  EXPECT_FALSE(fs::exists(dir / "saves"));

  Removal missing = instance::remove_entries(home.root() / "none", {}, {});
  EXPECT_FALSE(missing.whole());
  EXPECT_EQ(missing.error, "No such file or directory");
}

// Inside each folder what makes the game list it goes first: a stop inside a
// world leaves it unlisted, never listed with its chunks half gone, and the
// removal names it, down to the folder at the second level it was in.
TEST(Removal, AStopInsideAWorldNamesItAsPartlyRemoved) {
  pelmo_testing::TempHome home;
  const fs::path dir = home.root() / "instance";
  const fs::path world = dir / "saves" / "New World";
  pelmo_testing::write_file(dir / "instance.toml", "name = 'x'\n");
  pelmo_testing::write_file(dir / "config" / "a.toml", "a");
  pelmo_testing::write_file(dir / "config" / "b.toml", "b");
  pelmo_testing::write_file(world / "playerdata" / "p.dat", "p");
  pelmo_testing::write_file(world / "region" / "r.0.0.mca", "r");
  pelmo_testing::write_file(world / "level.dat", "level");
  pelmo_testing::write_file(world / "level.dat_old", "old");
  pelmo_testing::write_file(dir / "saves" / "Other" / "level.dat", "other");
  const RemovalPlan plan{.take = {}, .last = {"instance.toml"}, .remove_dir = true};
  struct Case {
    const char* name;
    std::uint64_t stop_at;  // removed so far
    std::vector<std::string> partly;
    std::vector<std::string> left;
  };
  // config/a.toml, then b.toml and config; in the world level.dat, level.dat_old,
  // then playerdata (p.dat and the folder), then region.
  const std::vector<Case> cases = {
      {"inside a folder of the first level", 1, {"config"}, {"config", "saves", "instance.toml"}},
      {"inside a world", 6, {"saves/New World"}, {"saves", "instance.toml"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::stop_source stop;
    Removal out =
        instance::remove_entries(dir, plan, {stop.get_token(), [&](const RemovalStep& step) {
                                               if (step.removed >= c.stop_at) stop.request_stop();
                                             }});
    EXPECT_TRUE(out.stopped);
    EXPECT_EQ(out.removed, c.stop_at);
    EXPECT_EQ(out.partly, c.partly);
    EXPECT_EQ(out.left, c.left);
  }
  // The world went from the list first; what is still there of it is whole.
  EXPECT_FALSE(fs::exists(world / "level.dat"));
  EXPECT_FALSE(fs::exists(world / "level.dat_old"));
  EXPECT_FALSE(fs::exists(world / "playerdata"));
  EXPECT_EQ(pelmo_testing::read_file(world / "region" / "r.0.0.mca"), "r");
  EXPECT_EQ(pelmo_testing::read_file(dir / "saves" / "Other" / "level.dat"), "other");
}

// The body of the next test, in a mount namespace of its own.
void unmarked_mount_case(const fs::path& home) {
  const fs::path real = home / "real";
  const fs::path shared_worlds = home / "shared";
  pelmo_testing::write_file(shared_worlds / "World" / "level.dat", "shared world");
  pelmo_testing::write_file(home / "cat.png", "png");
  const fs::path dir = real / "instance";
  pelmo_testing::write_file(dir / "mods" / "a.jar", "jar");
  pelmo_testing::write_file(dir / "options.txt", "");
  fs::create_directories(dir / "saves");
  ASSERT_EQ(::mount(shared_worlds.c_str(), (dir / "saves").c_str(), nullptr, MS_BIND, nullptr), 0)
      << std::strerror(errno);
  ASSERT_EQ(
      ::mount((home / "cat.png").c_str(), (dir / "options.txt").c_str(), nullptr, MS_BIND, nullptr),
      0)
      << std::strerror(errno);
  // Reached through a link, as a data folder on another path can be.
  fs::create_directory_symlink(real, home / "linked");
  Removal out = instance::remove_entries(home / "linked" / "instance",
                                         {.remove_dir = true, .kernel_mount_mark = false}, {});
  EXPECT_EQ(out.mounts, (std::vector<std::string>{"options.txt", "saves"}));
  EXPECT_FALSE(fs::exists(dir / "mods"));
  EXPECT_EQ(pelmo_testing::read_file(shared_worlds / "World" / "level.dat"), "shared world");
  EXPECT_EQ(pelmo_testing::read_file(home / "cat.png"), "png");
}

// A bind mount of the same disk, where the kernel does not mark a mount's
// root (older kernels; here the mark is not looked at): the mount table
// tells it, and it is left whole.
TEST(Removal, ABindMountIsKnownByTheMountTableWithoutTheKernelsMark) {
  if (const char* inside = std::getenv("PELMO_TEST_IN_MOUNT_NAMESPACE")) {
    unmarked_mount_case(inside);
    return;
  }
  pelmo_testing::TempHome home;
  const auto self = fs::read_symlink("/proc/self/exe");
  auto child = shared::process::spawn(
      {"unshare", "-rm", self.string(),
       "--gtest_filter=Removal.ABindMountIsKnownByTheMountTableWithoutTheKernelsMark"},
      {}, {{"PELMO_TEST_IN_MOUNT_NAMESPACE", home.root().string()}});
  if (!child) GTEST_SKIP() << "no unshare: " << child.error().message();
  auto status = child->wait();
  ASSERT_TRUE(status);
  if (status->code() == 1 && !fs::exists(home.root() / "real"))
    GTEST_SKIP() << "no mount namespace here";
  EXPECT_TRUE(status->success()) << shared::process::describe(*status);
  EXPECT_EQ(pelmo_testing::read_file(home.root() / "shared" / "World" / "level.dat"),
            "shared world");
}

}  // namespace
