// Resetting and deleting instances, and the record of a run, on real folders.

#include "usecases/instance_removal/instance_removal.hpp"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include <set>
#include <string>
#include <vector>

#include "instance/instances.hpp"
#include "testing/fixtures.hpp"
#include "testing/mount_namespace.hpp"

namespace {

namespace fs = std::filesystem;
using namespace usecases::instance_removal;

std::set<std::string> entries_of(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

// The body of the next test, in a mount namespace of its own: a mount made
// in `saves` after the reset looked at it and before the trash took it.
void mount_during_a_reset_case(const fs::path& home) {
  const fs::path root = home / "instances";
  ASSERT_TRUE(instance::create_instance(root, instance::InstanceConfig{.name = "a"}, "a"));
  const fs::path dir = root / "a";
  const fs::path shared_world = home / "shared-world";
  pelmo_testing::write_file(shared_world / "level.dat", "shared world");
  fs::create_directories(dir / "saves" / "World");
  pelmo_testing::write_file(dir / "saves" / "Own" / "level.dat", "own");
  pelmo_testing::write_file(dir / "mods" / "a.jar", "jar");
  const fs::path bin = home / "bin";
  fs::create_directories(bin);
  std::vector<fs::path> restored;
  const Trash trash{[&](const fs::path& entry) -> std::expected<fs::path, std::string> {
                      fs::rename(entry, bin / entry.filename());
                      return bin / entry.filename();
                    },
                    [&](const fs::path& landed) { restored.push_back(landed); }};
  instance::RemovalWatch watch;
  watch.before_action = [&](const std::string& entry) {
    if (entry != "saves") return;
    ASSERT_EQ(
        ::mount(shared_world.c_str(), (dir / "saves" / "World").c_str(), nullptr, MS_BIND, nullptr),
        0)
        << std::strerror(errno);
  };
  auto reset_out = reset(root, "a", Where::Trash, trash, watch);
  ASSERT_TRUE(reset_out);
  EXPECT_EQ(reset_out->removal.mounts, std::vector<std::string>{"saves/World"});
  EXPECT_EQ(reset_out->removal.left, std::vector<std::string>{"saves"});
  EXPECT_EQ(reset_out->trashed, 1u);  // mods
  // It came back from the trash at once, with the mount in it.
  EXPECT_EQ(restored, std::vector<fs::path>{bin / "saves"});
  EXPECT_FALSE(fs::exists(bin / "saves"));
  EXPECT_EQ(pelmo_testing::read_file(dir / "saves" / "World" / "level.dat"), "shared world");
  EXPECT_EQ(pelmo_testing::read_file(dir / "saves" / "Own" / "level.dat"), "own");
  EXPECT_EQ(pelmo_testing::read_file(bin / "mods" / "a.jar"), "jar");
}

TEST(InstanceRemovalMounts, AMountMadeDuringAResetToTheTrashComesBackAndIsNamed) {
  pelmo_testing::TempHome home;
  std::string why;
  if (!pelmo_testing::in_mount_namespace(home.root(), mount_during_a_reset_case, why))
    GTEST_SKIP() << why;
  EXPECT_EQ(pelmo_testing::read_file(home.root() / "shared-world" / "level.dat"), "shared world");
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
  const Trash trash{[&](const fs::path& entry) -> std::expected<fs::path, std::string> {
    offered.push_back(entry.filename().string());
    if (entry.filename() == "options.txt") return std::unexpected(std::string("no trash here"));
    std::error_code ec;
    fs::rename(entry, bin / entry.filename(), ec);
    if (ec) return std::unexpected(ec.message());
    return bin / entry.filename();
  }};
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
  auto loaded = instance::load_instance_or_error(root, "a");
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
  // Whether it had begun: kept as written; a record without it counts as begun.
  ASSERT_TRUE(write_journal(file, {Kind::Delete, "61", "a", "0123", false}));
  EXPECT_FALSE(read_journal(file)->begun);
  pelmo_testing::write_file(file, R"({"kind": "delete", "id": "61", "token": "0123"})");
  EXPECT_TRUE(read_journal(file)->begun);
  remove_journal(file);
  EXPECT_FALSE(fs::exists(file));

  // Moved aside, once: the next run's record does not go where it was.
  for (const char* text :
       {"", "{", R"({"kind": "delete", "id": "2e2e"})", R"({"kind": "burn", "id": "61"})"}) {
    SCOPED_TRACE(text);
    pelmo_testing::write_file(file, text);
    EXPECT_FALSE(read_journal(file));
    EXPECT_FALSE(fs::exists(file));
  }
  std::size_t aside = 0;
  for (const auto& entry : fs::directory_iterator(file.parent_path()))
    aside += entry.path().filename().string().starts_with("instance_removal.json.broken-");
  EXPECT_EQ(aside, 4u);
}

// Two instances, Alpha and Beta, and the data folder the record goes in.
class InstanceRemovalRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(data);
    ASSERT_TRUE(
        instance::create_instance(root, instance::InstanceConfig{.name = "Alpha"}, "alpha"));
    ASSERT_TRUE(instance::create_instance(root, instance::InstanceConfig{.name = "Beta"}, "beta"));
  }
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "instances";
  const fs::path data = home.root() / "data";
};

// The record's name may hold anything by the next run: a link to a player's
// picture or to another instance's world, a dangling link, a FIFO. Neither
// the start's read nor the next run's write follows it: what it led to stays
// as it was, and the record is a plain file of the player's in the data folder.
TEST_F(InstanceRemovalRecord, IsNeverWrittenThroughWhatIsAtItsName) {
  const fs::path level = root / "beta" / "saves" / "World" / "level.dat";
  const fs::path picture = home.root() / "Pictures" / "cat.png";
  const fs::path outside = home.root() / "elsewhere" / "instance_removal.json";
  pelmo_testing::write_file(level, "beta's world");
  pelmo_testing::write_file(picture, "png");
  fs::create_directories(outside.parent_path());
  const fs::path file = journal_file(data);
  for (const fs::path& to : {picture, level, outside}) {
    SCOPED_TRACE(to.string());
    fs::create_symlink(to, file);
    EXPECT_FALSE(read_journal(file));  // the start: the link goes, unread
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
    fs::create_symlink(to, file);
    auto begun = begin_run(file, root, {Kind::Delete, "alpha", "Alpha", {}});
    ASSERT_TRUE(begun) << begun.error();
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(read_journal(file), *begun);
    EXPECT_EQ(pelmo_testing::read_file(picture), "png");
    EXPECT_EQ(pelmo_testing::read_file(level), "beta's world");
    EXPECT_FALSE(fs::exists(outside));
    end_run(file, root, "alpha");
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
    EXPECT_FALSE(fs::exists(root / "alpha" / instance::kRemovalMark));
  }
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  ASSERT_TRUE(begin_run(file, root, {Kind::Reset, "alpha", "Alpha", {}}));
  EXPECT_TRUE(read_journal(file));
}

// Only the run that was really cut short is offered to be finished: its
// record is the player's alone and the instance's folder carries its mark.
// A record naming an untouched instance, one another user wrote or may
// write, one whose mark is another run's: dropped, and nothing is asked.
TEST_F(InstanceRemovalRecord, OnlyARunCutShortIsTakenForOne) {
  const fs::path file = journal_file(data);
  const fs::path mark = root / "alpha" / instance::kRemovalMark;
  struct Case {
    const char* name;
    std::function<void()> spoil;
    bool asked;
  };
  const std::vector<Case> cases = {
      {"the run cut short", [] {}, true},
      {"a record naming an untouched instance",
       [&] {
         ASSERT_TRUE(write_journal(file, {Kind::Delete, "beta", "Beta", "0123"}));
       },
       false},
      {"a record others may write", [&] { ::chmod(file.c_str(), 0666); }, false},
      {"a record of another user", [&] { ASSERT_EQ(::chown(file.c_str(), 12345, 12345), 0); },
       false},
      {"a mark of another run", [&] { pelmo_testing::write_file(mark, "0123\n"); }, false},
      {"a mark of another user", [&] { ASSERT_EQ(::chown(mark.c_str(), 12345, 12345), 0); }, false},
      {"a link at the mark",
       [&] {
         const auto token = pelmo_testing::read_file(mark);
         pelmo_testing::write_file(home.root() / "token", token);
         fs::remove(mark);
         fs::create_symlink(home.root() / "token", mark);
       },
       false},
      {"no mark", [&] { fs::remove(mark); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto begun = begin_run(file, root, {Kind::Delete, "alpha", "Alpha", {}});
    ASSERT_TRUE(begun);
    c.spoil();
    EXPECT_EQ(interrupted_run(file, root), c.asked ? std::optional(*begun) : std::nullopt);
    if (!c.asked) {
      EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
    }
    end_run(file, root, "alpha");
  }
  EXPECT_TRUE(instance::load_instance_or_error(root, "beta"));
}

}  // namespace
