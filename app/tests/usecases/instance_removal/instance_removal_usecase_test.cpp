// Resetting and deleting instances, and the record of a run, on real folders.

#include "usecases/instance_removal/instance_removal.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "instance/instances.hpp"
#include "testing/fixtures.hpp"

namespace {

namespace fs = std::filesystem;
using namespace usecases::instance_removal;

std::set<std::string> entries_of(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

TEST(InstanceRemovalFiles, AResetKeepsOnlyTheConfigurationAndItsPicture) {
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "instances";
  ASSERT_TRUE(instance::create_instance(root, instance::InstanceConfig{.name = "a"}, "a"));
  const fs::path dir = root / "a";
  const std::string config = pelmo_testing::read_file(dir / "instance.toml");
  pelmo_testing::write_file(dir / "background", "png bytes");
  pelmo_testing::write_file(dir / "saves" / "World" / "level.dat", "world");
  pelmo_testing::write_file(dir / "mods" / "sodium.jar", "jar");
  pelmo_testing::write_file(dir / "options.txt", "lang:de_de\n");
  pelmo_testing::write_file(dir / ".install.lock", "ok");
  pelmo_testing::write_file(home.root() / "elsewhere" / "keep.txt", "not the instance's");
  fs::create_directory_symlink(home.root() / "elsewhere", dir / "linked");

  // A trash that takes everything but the options: they stay where they were,
  // since the player was told the data goes to the trash.
  const fs::path bin = home.root() / "bin";
  fs::create_directories(bin);
  std::vector<std::string> offered;
  const Trash trash = [&](const fs::path& entry) -> std::expected<void, std::string> {
    offered.push_back(entry.filename().string());
    if (entry.filename() == "options.txt") return std::unexpected(std::string("no trash here"));
    std::error_code ec;
    fs::rename(entry, bin / entry.filename(), ec);
    if (ec) return std::unexpected(ec.message());
    return {};
  };
  auto trashed = reset(root, "a", Where::Trash, trash, {});
  ASSERT_TRUE(trashed);
  EXPECT_EQ(offered,
            (std::vector<std::string>{".install.lock", "linked", "mods", "options.txt", "saves"}));
  EXPECT_EQ(trashed->trashed, 4u);
  EXPECT_EQ(trashed->removal.left, std::vector<std::string>{"options.txt"});
  EXPECT_EQ(trashed->removal.error, "no trash here");
  EXPECT_EQ(trashed->removal.links, std::vector<std::string>{"linked"});
  EXPECT_EQ(entries_of(dir), (std::set<std::string>{"background", "instance.toml", "options.txt"}));
  EXPECT_EQ(pelmo_testing::read_file(dir / "instance.toml"), config);
  EXPECT_EQ(pelmo_testing::read_file(bin / "saves" / "World" / "level.dat"), "world");
  // A link goes as a link: what it points to is not the instance's.
  EXPECT_EQ(pelmo_testing::read_file(home.root() / "elsewhere" / "keep.txt"), "not the instance's");

  // For good: the rest goes, the configuration stays.
  pelmo_testing::write_file(dir / "saves" / "New" / "level.dat", "world");
  auto removed = reset(root, "a", Where::ForGood, {}, {});
  ASSERT_TRUE(removed);
  EXPECT_TRUE(removed->removal.whole()) << removed->removal.error;
  EXPECT_EQ(entries_of(dir), (std::set<std::string>{"background", "instance.toml"}));
  auto loaded = instance::read_instance(root, "a");
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(loaded->installed);  // the next Play installs it again

  // An instance whose configuration does not read, or that is no instance,
  // is not touched: a reset keeps the configuration or does nothing.
  fs::create_directories(root / "broken" / "saves");
  pelmo_testing::write_file(root / "broken" / "instance.toml", "name = [");
  for (const char* id : {"broken", "missing", "../a"}) {
    SCOPED_TRACE(id);
    offered.clear();
    EXPECT_FALSE(reset(root, id, Where::Trash, trash, {}));
    EXPECT_FALSE(reset(root, id, Where::ForGood, trash, {}));
    EXPECT_TRUE(offered.empty());
  }
  EXPECT_TRUE(fs::exists(root / "broken" / "saves"));
  EXPECT_FALSE(remove(root, "missing", {}));
}

// The record keeps any id byte for byte; one that does not read is dropped.
TEST(InstanceRemovalFiles, TheRecordOfARunReadsBackAndABrokenOneIsDropped) {
  pelmo_testing::TempHome home;
  const fs::path file = journal_file(home.root() / "data");
  EXPECT_FALSE(read_journal(file));
  const Journal run{Kind::Reset, "Welt \xff", "Welt"};
  ASSERT_TRUE(write_journal(file, run));
  EXPECT_EQ(read_journal(file), run);
  remove_journal(file);
  EXPECT_FALSE(fs::exists(file));

  for (const char* text :
       {"", "{", R"({"kind": "delete", "id": "2e2e"})", R"({"kind": "burn", "id": "61"})"}) {
    SCOPED_TRACE(text);
    pelmo_testing::write_file(file, text);
    EXPECT_FALSE(read_journal(file));
    EXPECT_FALSE(fs::exists(file));
  }
}

}  // namespace
