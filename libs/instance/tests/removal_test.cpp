// The entry-by-entry removal on real folders.

#include "instance/removal.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <stop_token>
#include <string>
#include <vector>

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

}  // namespace
