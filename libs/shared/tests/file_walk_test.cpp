// The walk over the player's files on real folders, and on real mounts in a
// mount namespace of the test's own.

#include "shared/file_walk.hpp"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stop_token>
#include <string>
#include <vector>

#include "testing/fixtures.hpp"
#include "testing/mount_namespace.hpp"

namespace {

namespace fs = std::filesystem;
namespace walk = shared::walk;

using Names = std::vector<std::string>;

void bind(const fs::path& from, const fs::path& to) {
  ASSERT_EQ(::mount(from.c_str(), to.c_str(), nullptr, MS_BIND, nullptr), 0)
      << to << ": " << std::strerror(errno);
}

void tmpfs(const fs::path& at) {
  ASSERT_EQ(::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=1m"), 0)
      << at << ": " << std::strerror(errno);
}

// A copy keeps links as links (never what they point to) and the files'
// permission bits; a stop between entries ends it there and says so.
TEST(FileWalk, CopiesLinksAsLinksKeepsModesAndStopsBetweenEntries) {
  pelmo_testing::TempHome home;
  const fs::path from = home.root() / "from";
  pelmo_testing::write_file(home.root() / "outside" / "big.bin", "not ours");
  pelmo_testing::write_file(from / "a" / "run.sh", "#!/bin/sh\n");
  fs::permissions(from / "a" / "run.sh", fs::perms::owner_all);
  pelmo_testing::write_file(from / "b" / "x", "x");
  fs::create_directory_symlink(home.root() / "outside", from / "a" / "linked");

  auto copied = walk::copy_path(from, home.root() / "to");
  EXPECT_TRUE(copied.whole()) << copied.error;
  EXPECT_EQ(pelmo_testing::read_file(home.root() / "to" / "a" / "run.sh"), "#!/bin/sh\n");
  EXPECT_EQ(fs::status(home.root() / "to" / "a" / "run.sh").permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::read_symlink(home.root() / "to" / "a" / "linked"), home.root() / "outside");
  EXPECT_FALSE(fs::exists(home.root() / "to" / "a" / "big.bin"));

  std::stop_source stop;
  walk::Plan plan{.action = walk::Action::Copy, .copy_to = home.root() / "stopped"};
  auto cut = walk::walk_entries(from, plan, {stop.get_token(), [&](const walk::Step& step) {
                                               if (step.entry == "b") stop.request_stop();
                                             }});
  EXPECT_TRUE(cut.stopped);
  EXPECT_EQ(cut.left, Names{"b"});
  EXPECT_TRUE(fs::exists(home.root() / "stopped" / "a" / "run.sh"));
  EXPECT_FALSE(fs::exists(home.root() / "stopped" / "b"));

  // A link removed is the link alone; what is gone, or has no folder, counts as removed.
  auto link = walk::remove_path(from / "a" / "linked");
  EXPECT_TRUE(link.whole());
  EXPECT_TRUE(link.only_link);
  EXPECT_EQ(pelmo_testing::read_file(home.root() / "outside" / "big.bin"), "not ours");
  EXPECT_TRUE(walk::remove_path(from / "a" / "linked").whole());
  EXPECT_TRUE(walk::remove_path(home.root() / "none" / "deeper").whole());
}

// The body of the next test, in a mount namespace of its own: a folder with a
// bind mount at `saves`, one deeper at `deep/x/shared`, and another file system
// at `packs`, for each action of the walk; and the folder itself as a mount.
void mounts_case(const fs::path& home) {
  const fs::path worlds = home / "worlds";
  pelmo_testing::write_file(worlds / "World" / "level.dat", "shared world");
  const fs::path dir = home / "dir";
  pelmo_testing::write_file(dir / "a" / "file", "a");
  pelmo_testing::write_file(dir / "deep" / "x" / "own", "own");
  fs::create_directories(dir / "deep" / "x" / "shared");
  fs::create_directories(dir / "saves");
  fs::create_directories(dir / "packs");
  pelmo_testing::write_file(dir / "late" / "sub" / "keep", "late");
  bind(worlds, dir / "saves");
  bind(worlds, dir / "deep" / "x" / "shared");
  tmpfs(dir / "packs");
  pelmo_testing::write_file(dir / "packs" / "p.zip", "pack");
  const auto whole_at_source = [&] {
    EXPECT_EQ(pelmo_testing::read_file(worlds / "World" / "level.dat"), "shared world");
    EXPECT_EQ(pelmo_testing::read_file(dir / "packs" / "p.zip"), "pack");
  };

  // Copy: what is mounted is neither copied nor entered.
  auto copied = walk::walk_entries(dir, {.action = walk::Action::Copy, .copy_to = home / "copy"});
  EXPECT_EQ(copied.error, "");
  EXPECT_EQ(copied.mounts, (Names{"deep/x/shared", "packs", "saves"}));
  EXPECT_EQ(pelmo_testing::read_file(home / "copy" / "deep" / "x" / "own"), "own");
  EXPECT_FALSE(fs::exists(home / "copy" / "saves"));
  EXPECT_FALSE(fs::exists(home / "copy" / "packs"));
  EXPECT_FALSE(fs::exists(home / "copy" / "deep" / "x" / "shared"));
  whole_at_source();

  // Trash: a mount made between the look and the rename moves along, and
  // comes back at once, named.
  const fs::path bin = home / "bin";
  fs::create_directories(bin);
  std::vector<fs::path> restored;
  walk::Plan trash{.action = walk::Action::Trash,
                   .trash = {[&](const fs::path& entry) -> std::expected<fs::path, std::string> {
                               fs::rename(entry, bin / entry.filename());
                               return bin / entry.filename();
                             },
                             [&](const fs::path& landed) { restored.push_back(landed); }}};
  walk::Watch seam{.before_action = [&](const std::string& entry) {
    if (entry == "late") bind(worlds, dir / "late" / "sub");
  }};
  auto trashed = walk::walk_entries(dir, trash, seam);
  EXPECT_EQ(trashed.error, "");
  EXPECT_EQ(trashed.mounts, (Names{"deep/x/shared", "late/sub", "packs", "saves"}));
  EXPECT_EQ(trashed.left, (Names{"deep", "late"}));
  EXPECT_EQ(trashed.removed, 1u);  // a
  EXPECT_EQ(restored, std::vector<fs::path>{bin / "late"});
  EXPECT_EQ(pelmo_testing::read_file(dir / "late" / "sub" / "World" / "level.dat"), "shared world");
  EXPECT_FALSE(fs::exists(bin / "late"));
  ASSERT_EQ(::umount2((dir / "late" / "sub").c_str(), MNT_DETACH), 0);

  // Remove: around the mounts, which stay whole.
  auto removed = walk::walk_entries(dir, {.remove_dir = true});
  EXPECT_EQ(removed.error, "");
  EXPECT_EQ(removed.mounts, (Names{"deep/x/shared", "packs", "saves"}));
  EXPECT_EQ(removed.left, Names{"deep"});
  EXPECT_FALSE(fs::exists(dir / "late"));
  EXPECT_FALSE(fs::exists(dir / "deep" / "x" / "own"));
  whole_at_source();

  // A path that is itself a mount, and a folder that is one, are left whole.
  auto world = walk::remove_path(dir / "saves");
  EXPECT_EQ(world.mounts, Names{"saves"});
  EXPECT_EQ(world.removed, 0u);
  auto own = walk::walk_entries(dir / "packs", {.remove_dir = true, .leave_mounted_dir = true});
  EXPECT_EQ(own.mounts, Names{"packs"});
  EXPECT_EQ(own.removed, 0u);
  EXPECT_TRUE(walk::is_mounted(dir / "packs"));
  EXPECT_TRUE(walk::is_mounted(dir / "saves"));
  EXPECT_FALSE(walk::is_mounted(dir / "deep"));
  whole_at_source();
}

TEST(FileWalk, NeverCrossesIntoAMountWhateverItDoes) {
  pelmo_testing::TempHome home;
  std::string why;
  if (!pelmo_testing::in_mount_namespace(home.root(), mounts_case, why)) GTEST_SKIP() << why;
  // Seen from outside the namespace, the shared worlds are whole.
  EXPECT_EQ(pelmo_testing::read_file(home.root() / "worlds" / "World" / "level.dat"),
            "shared world");
}

}  // namespace
