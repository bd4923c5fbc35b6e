// Moving a storage root on real files: the checks that refuse a folder, a
// move by copy (another file system) and by rename, the launcher root's kept
// entries, a failed copy that leaves everything as it was, the journal kept
// while the move runs, and renames that never replace anything.

#include "usecases/storage/move_root.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <optional>
#include <utility>

#include "storage/paths.hpp"
#include "usecases/storage/activity.hpp"
#include "usecases/storage/move_journal.hpp"
#include "usecases/storage/old_copies.hpp"

#include "testing/fixtures.hpp"
#include "testing/mount_namespace.hpp"

namespace {

namespace fs = std::filesystem;
using namespace usecases::storage;

class MoveRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    from_ = home_.root() / "old";
    to_ = home_.root() / "new";
    pelmo_testing::write_file(from_ / "alpha" / "instance.toml", "name = \"alpha\"\n");
    pelmo_testing::write_file(from_ / "alpha" / "mods" / "a.jar", std::string(70'000, 'x'));
    fs::create_symlink("alpha/mods/a.jar", from_ / "link.jar");
  }
  MoveHooks hooks(bool same_fs) {
    auto h = MoveHooks::defaults([this]() -> std::expected<void, std::string> {
      ++recorded_;
      return {};
    });
    h.same_file_system = [same_fs](const fs::path&, const fs::path&) { return same_fs; };
    return h;
  }
  pelmo_testing::TempHome home_;
  fs::path from_;
  fs::path to_;
  int recorded_ = 0;
};

// The names the journal, the put-off move, the wizard and the settings view
// write and read for each root; anything else names none.
TEST(RootNames, EachRootHasOneNameAndOtherNamesNone) {
  const struct {
    RootKind kind;
    const char* name;
  } roots[] = {{RootKind::Launcher, "launcher"},
               {RootKind::Minecraft, "minecraft"},
               {RootKind::Instances, "instances"}};
  for (const auto& r : roots) {
    EXPECT_STREQ(to_name(r.kind), r.name);
    EXPECT_EQ(root_kind(r.name), r.kind) << r.name;
  }
  for (const char* other : {"", "Launcher", "instances ", "mods"})
    EXPECT_EQ(root_kind(other), std::nullopt) << other;
}

TEST_F(MoveRoot, ChecksRefuseNestedUnwritableAndTakenFolders) {
  EXPECT_EQ(check_move({from_, from_ / ".", {}}).value(), Plan::Same);
  pelmo_testing::write_file(home_.root() / "a-file", "");
  struct Case {
    fs::path to;
    Error::Kind kind;
  } cases[] = {
      {from_ / "alpha" / "inner", Error::Kind::Nested},
      {home_.root(), Error::Kind::Nested},
      {home_.root() / "a-file" / "new", Error::Kind::NotWritable},
  };
  for (const auto& c : cases) {
    auto checked = check_move({from_, c.to, {}});
    ASSERT_FALSE(checked.has_value()) << c.to;
    EXPECT_EQ(checked.error().kind(), c.kind) << c.to;
  }
  pelmo_testing::write_file(to_ / "alpha", "taken");
  auto taken = check_move({from_, to_, {}});
  ASSERT_FALSE(taken.has_value());
  EXPECT_EQ(taken.error().kind(), Error::Kind::EntryExists);
  EXPECT_TRUE(fs::exists(from_ / "alpha" / "instance.toml"));
}

TEST_F(MoveRoot, CopiesAcrossFileSystemsKeepingLinksThenRemovesTheOld) {
  for (bool same_fs : {false, true}) {
    SCOPED_TRACE(same_fs);
    auto moved = move_root({from_, to_, {}}, hooks(same_fs));
    ASSERT_TRUE(moved.has_value()) << moved.error().text();
    EXPECT_EQ(pelmo_testing::read_file(to_ / "alpha" / "instance.toml"), "name = \"alpha\"\n");
    EXPECT_EQ(pelmo_testing::read_file(to_ / "alpha" / "mods" / "a.jar").size(), 70'000u);
    EXPECT_TRUE(fs::is_symlink(to_ / "link.jar"));
    EXPECT_EQ(fs::read_symlink(to_ / "link.jar"), "alpha/mods/a.jar");
    EXPECT_TRUE(fs::is_empty(from_));
    EXPECT_EQ(fs::directory_iterator(to_)->path().filename().string().rfind(".pelmo", 0),
              std::string::npos);
    // Back again for the second pass.
    ASSERT_TRUE(move_root({to_, from_, {}}, hooks(same_fs)).has_value());
  }
  EXPECT_EQ(recorded_, 4);
}

TEST_F(MoveRoot, ALauncherRootKeepsItsLogsLocationsAndOtherRoots) {
  pelmo_testing::write_file(from_ / "logs" / "pelmo-launcher.log", "line\n");
  pelmo_testing::write_file(from_ / "locations.toml", "initialized = true\n");
  pelmo_testing::write_file(from_ / "instances" / "beta" / "instance.toml", "");
  pelmo_testing::write_file(from_ / "config.toml", "auto_update = true\n");
  const auto request =
      move_request(RootKind::Launcher, from_, from_ / "minecraft", from_ / "instances", to_);
  ASSERT_TRUE(move_root(request, hooks(false)).has_value());
  for (const char* kept : {"logs", "locations.toml", "instances"}) {
    EXPECT_TRUE(fs::exists(from_ / kept)) << kept;
    EXPECT_FALSE(fs::exists(to_ / kept)) << kept;
  }
  EXPECT_EQ(pelmo_testing::read_file(to_ / "config.toml"), "auto_update = true\n");
  EXPECT_FALSE(fs::exists(from_ / "config.toml"));
}

TEST_F(MoveRoot, ALauncherRootKeepsTheEntryAnotherRootMovesInto) {
  // The instances root is to move into "games/packs" of the old launcher root:
  // the launcher's move leaves "games" where it is, once.
  pelmo_testing::write_file(from_ / "games" / "old.txt", "o");
  const auto request =
      move_request(RootKind::Launcher, from_, from_ / "minecraft", from_ / "games" / "mc", to_,
                   {from_ / "games" / "packs", from_ / "games"});
  EXPECT_EQ(std::count(request.keep.begin(), request.keep.end(), "games"), 1);
  ASSERT_TRUE(move_root(request, hooks(false)).has_value());
  EXPECT_TRUE(fs::exists(from_ / "games" / "old.txt"));
  EXPECT_FALSE(fs::exists(to_ / "games"));
  EXPECT_TRUE(fs::exists(to_ / "alpha" / "instance.toml"));
}

TEST_F(MoveRoot, AFailureBeforeTheSwitchLeavesTheSourceAndNoCopy) {
  pelmo_testing::write_file(from_ / "zeta" / "instance.toml", "z");
  for (bool same_fs : {false, true}) {
    SCOPED_TRACE(same_fs);
    auto h = hooks(same_fs);
    int copies = 0;
    h.copy = [&, real = h.copy](const fs::path& a, const fs::path& b) -> Copied {
      if (++copies == 2) return std::unexpected(std::string("disk on fire"));
      return real(a, b);
    };
    if (same_fs) {
      // Renames cannot fail on demand; the recording of the locations can.
      h.record_locations = []() -> std::expected<void, std::string> {
        return std::unexpected(std::string("read-only"));
      };
    }
    auto moved = move_root({from_, to_, {}}, h);
    ASSERT_FALSE(moved.has_value());
    EXPECT_EQ(moved.error().kind(), same_fs ? Error::Kind::Locations : Error::Kind::Copy);
    EXPECT_NE(moved.error().text().find(same_fs ? "read-only" : "disk on fire"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(to_));
    EXPECT_EQ(pelmo_testing::read_file(from_ / "alpha" / "instance.toml"), "name = \"alpha\"\n");
    EXPECT_EQ(pelmo_testing::read_file(from_ / "zeta" / "instance.toml"), "z");
    EXPECT_TRUE(fs::is_symlink(from_ / "link.jar"));
  }
  EXPECT_EQ(recorded_, 0);
}

TEST(SameTree, ByteDifferencesAndLinkTargetsCount) {
  pelmo_testing::TempHome home;
  const fs::path a = home.root() / "a";
  const fs::path b = home.root() / "b";
  pelmo_testing::write_file(a / "f", "one");
  pelmo_testing::write_file(b / "f", "one");
  EXPECT_TRUE(same_tree(a, b).value());
  pelmo_testing::write_file(b / "f", "two");
  EXPECT_FALSE(same_tree(a, b).value());
  pelmo_testing::write_file(b / "f", "one");
  fs::create_symlink("f", a / "l");
  fs::create_symlink("g", b / "l");
  EXPECT_FALSE(same_tree(a, b).value());
}

fs::path journal_path() {
  return usecases::storage::default_journal_file().value();
}

// What a move finds already under a staging name in the new folder is not its
// own: the check refuses the folder, and nothing there is touched.
TEST_F(MoveRoot, AStagingNameInTheNewFolderIsRefusedAndKept) {
  pelmo_testing::write_file(to_ / ".pelmo-moving-alpha" / "config.toml", "mine");
  for (bool same_fs : {false, true}) {
    auto moved = move_root({from_, to_, {}}, hooks(same_fs));
    ASSERT_FALSE(moved.has_value());
    EXPECT_EQ(moved.error().kind(), Error::Kind::EntryExists);
    EXPECT_EQ(pelmo_testing::read_file(to_ / ".pelmo-moving-alpha" / "config.toml"), "mine");
    EXPECT_TRUE(fs::exists(from_ / "alpha" / "instance.toml"));
    EXPECT_FALSE(fs::exists(journal_path()));
  }
}

// The journal is on disk from before the first entry leaves until the move is
// over, and says how far it got.
TEST_F(MoveRoot, TheJournalFollowsEachPhaseAndGoesWhenDone) {
  for (bool same_fs : {false, true}) {
    SCOPED_TRACE(same_fs);
    auto h = hooks(same_fs);
    std::vector<std::pair<std::string, MoveJournal::Phase>> seen;
    const fs::path from = same_fs ? to_ : from_;
    const fs::path to = same_fs ? from_ : to_;
    h.step = [&](MoveStep step, const fs::path&) {
      auto journal = read_journal(journal_path());
      ASSERT_TRUE(journal.has_value() && journal->has_value()) << to_name(step);
      seen.emplace_back(to_name(step), (*journal)->phase);
      if (step == MoveStep::Journal) {
        EXPECT_EQ((*journal)->names, (std::vector<fs::path>{"alpha", "link.jar"}));
        EXPECT_EQ((*journal)->renamed, same_fs);
        EXPECT_TRUE(fs::exists(from / "alpha"));
      }
    };
    ASSERT_TRUE(move_root({from, to, {}, RootKind::Instances, {{RootKind::Instances, to}}}, h));
    using Phase = MoveJournal::Phase;
    std::vector<std::pair<std::string, Phase>> expected{
        {"journal", Phase::Staging},  {"staged", Phase::Staging}, {"staged", Phase::Staging},
        {"placing", Phase::Placing},  {"placed", Phase::Placing}, {"placed", Phase::Placing},
        {"recorded", Phase::Recorded}};
    if (!same_fs) {
      expected.emplace_back("cleaned", Phase::Recorded);
      expected.emplace_back("cleaned", Phase::Recorded);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(fs::exists(journal_path()));
  }
}

// A run that ends while the old copies go (a closed window, a termination
// signal) stops between entries once the move is recorded: the new folder is
// whole, the journal stays, and the next start removes what is left.
TEST_F(MoveRoot, AnEndingRunLeavesTheOldCopiesToTheNextStart) {
  for (int i = 0; i < 40; ++i) {
    pelmo_testing::write_file(from_ / "alpha" / "saves" / ("r." + std::to_string(i)), "x");
  }
  auto h = hooks(false);
  int removed_before_end = 0;
  bool recorded = false;
  h.step = [&](MoveStep step, const fs::path&) { recorded |= step == MoveStep::Recorded; };
  h.ending = [&] { return recorded && ++removed_before_end > 5; };
  auto moved = move_root({from_, to_, {}, RootKind::Instances, {{RootKind::Instances, to_}}}, h);
  ASSERT_TRUE(moved.has_value()) << moved.error().text();
  EXPECT_EQ(pelmo_testing::read_file(to_ / "alpha" / "saves" / "r.39"), "x");
  EXPECT_TRUE(fs::exists(from_ / "alpha"));
  auto journal = read_journal(journal_path());
  ASSERT_TRUE(journal.has_value() && journal->has_value());
  EXPECT_EQ((*journal)->phase, MoveJournal::Phase::Recorded);

  auto recovery = recover_interrupted_move(journal_path());
  ASSERT_TRUE(recovery.has_value());
  EXPECT_EQ(recovery->outcome, Recovery::Outcome::Finished);
  EXPECT_FALSE(fs::exists(from_ / "alpha"));
  EXPECT_FALSE(fs::exists(from_ / "link.jar"));
  EXPECT_EQ(pelmo_testing::read_file(to_ / "alpha" / "instance.toml"), "name = \"alpha\"\n");
  EXPECT_FALSE(fs::exists(journal_path()));
}

// A start that finds a recorded move leaves its old copies to a removal beside
// the window: the start returns at once, the removal holds the move (another
// copy's start and a new move keep away), a run that ends stops it with the
// journal kept at "recorded", and the next removal goes on from there.
TEST_F(MoveRoot, AStartLeavesTheOldCopiesToARemovalBesideTheWindow) {
  for (int i = 0; i < 40; ++i) {
    pelmo_testing::write_file(from_ / "alpha" / "saves" / ("r." + std::to_string(i)), "x");
  }
  auto h = hooks(false);
  bool recorded = false;
  h.step = [&](MoveStep step, const fs::path&) { recorded |= step == MoveStep::Recorded; };
  h.ending = [&] { return recorded; };  // the run ended as the move was recorded
  ASSERT_TRUE(move_root({from_, to_, {}, RootKind::Instances, {{RootKind::Instances, to_}}}, h));
  const auto phase = [] {
    auto journal = read_journal(journal_path());
    return journal && *journal ? std::optional((*journal)->phase) : std::nullopt;
  };

  auto recovery = recover_interrupted_move(journal_path(), OldCopies::Leave);
  ASSERT_TRUE(recovery.has_value());
  EXPECT_EQ(recovery->outcome, Recovery::Outcome::Finished);
  EXPECT_EQ(phase(), MoveJournal::Phase::Recorded);
  EXPECT_EQ(pelmo_testing::read_file(from_ / "alpha" / "saves" / "r.39"), "x");

  // This run ends after a few entries.
  int asked = 0;
  remove_old_copies_in_background(journal_path(), [&] { return ++asked > 5; }).wait();
  EXPECT_EQ(moves().running(), 0);
  EXPECT_EQ(phase(), MoveJournal::Phase::Recorded);
  EXPECT_TRUE(fs::exists(from_ / "alpha"));

  // The next one is held at its first entry.
  std::promise<void> reached;
  std::promise<void> release;
  auto released = release.get_future().share();
  bool first = true;
  auto removal = remove_old_copies_in_background(journal_path(), [&] {
    if (std::exchange(first, false)) {
      reached.set_value();
      released.wait_for(std::chrono::minutes(1));  // only a hung test waits this long
    }
    return false;
  });
  reached.get_future().wait();
  EXPECT_FALSE(removal.finished());
  EXPECT_EQ(moves().running(), 1);
  EXPECT_EQ(recover_interrupted_move(journal_path()), std::nullopt);
  auto again = move_root({to_, home_.root() / "third", {}}, hooks(false));
  EXPECT_EQ(again ? std::optional<Error::Kind>() : again.error().kind(), Error::Kind::Journal);
  EXPECT_EQ(phase(), MoveJournal::Phase::Recorded);
  release.set_value();
  removal.wait();

  EXPECT_EQ(moves().running(), 0);
  EXPECT_FALSE(fs::exists(from_ / "alpha"));
  EXPECT_FALSE(fs::exists(from_ / "link.jar"));
  EXPECT_EQ(pelmo_testing::read_file(to_ / "alpha" / "saves" / "r.39"), "x");
  EXPECT_EQ(fs::read_symlink(to_ / "link.jar"), "alpha/mods/a.jar");
  EXPECT_FALSE(fs::exists(journal_path()));
}

// Another process that moves the data holds the journal: a second move waits
// its turn rather than write over that journal.
TEST_F(MoveRoot, AMoveWhileAnotherRunsIsRefused) {
  const fs::path lock = journal_path().parent_path() / kJournalLockName;
  fs::create_directories(lock.parent_path());
  const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  auto moved = move_root({from_, to_, {}}, hooks(true));
  ::close(fd);
  ASSERT_FALSE(moved.has_value());
  EXPECT_EQ(moved.error().kind(), Error::Kind::Journal);
  EXPECT_TRUE(fs::exists(from_ / "alpha" / "instance.toml"));
  EXPECT_EQ(recorded_, 0);
}

TEST(RenameNew, NeverReplacesWhatIsThere) {
  pelmo_testing::TempHome home;
  const fs::path a = home.root() / "a";
  pelmo_testing::write_file(a / "f", "new");
  const struct {
    const char* name;
    bool folder;
  } taken[] = {{"file", false}, {"empty-folder", true}};
  for (const auto& t : taken) {
    const fs::path there = home.root() / t.name;
    if (t.folder) {
      fs::create_directory(there);
    } else {
      pelmo_testing::write_file(there, "old");
    }
    EXPECT_EQ(rename_new(a, there), std::errc::file_exists) << t.name;
    EXPECT_EQ(pelmo_testing::read_file(a / "f"), "new");
    if (!t.folder) {
      EXPECT_EQ(pelmo_testing::read_file(there), "old");
    } else {
      EXPECT_TRUE(fs::is_empty(there));
    }
  }
  EXPECT_FALSE(rename_new(a, home.root() / "free"));
  EXPECT_EQ(pelmo_testing::read_file(home.root() / "free" / "f"), "new");
}

// The body of the next test, in a mount namespace of its own: the instances
// move to another disk with a folder of worlds bound at Alpha's saves, one
// world bound inside Beta's saves, and another file system at Gamma's
// resource packs; then once more within one disk (a rename).
void mounts_in_a_move_case(const fs::path& home) {
  const fs::path from = home / "data" / "instances";
  const fs::path to = home / "other-disk" / "instances";
  const fs::path worlds = home / "shared-worlds";
  const fs::path world = home / "shared-world";
  pelmo_testing::write_file(worlds / "W" / "level.dat", "shared worlds");
  pelmo_testing::write_file(world / "level.dat", "shared world");
  pelmo_testing::write_file(from / "Alpha" / "instance.toml", "name = 'Alpha'\n");
  pelmo_testing::write_file(from / "Alpha" / "mods" / "a.jar", "jar");
  pelmo_testing::write_file(from / "Beta" / "saves" / "Own" / "level.dat", "own");
  pelmo_testing::write_file(from / "Gamma" / "options.txt", "gamma");
  fs::create_directories(from / "Alpha" / "saves");
  fs::create_directories(from / "Beta" / "saves" / "Shared");
  fs::create_directories(from / "Gamma" / "resourcepacks");
  const auto mount = [](const fs::path& source, const fs::path& at, const char* type) {
    ASSERT_EQ(::mount(source.c_str(), at.c_str(), type, type ? 0 : MS_BIND, nullptr), 0)
        << at << ": " << std::strerror(errno);
  };
  mount(worlds, from / "Alpha" / "saves", nullptr);
  mount(world, from / "Beta" / "saves" / "Shared", nullptr);
  mount("tmpfs", from / "Gamma" / "resourcepacks", "tmpfs");
  pelmo_testing::write_file(from / "Gamma" / "resourcepacks" / "p.zip", "pack");
  const auto whole_at_source = [&] {
    EXPECT_EQ(pelmo_testing::read_file(worlds / "W" / "level.dat"), "shared worlds");
    EXPECT_EQ(pelmo_testing::read_file(world / "level.dat"), "shared world");
    EXPECT_EQ(pelmo_testing::read_file(from / "Gamma" / "resourcepacks" / "p.zip"), "pack");
  };

  auto h = MoveHooks::defaults([]() -> std::expected<void, std::string> { return {}; });
  h.same_file_system = [](const fs::path&, const fs::path&) { return false; };
  h.journal = home / "journal" / kJournalName;
  auto moved = move_root({from, to, {}}, h);
  ASSERT_TRUE(moved) << moved.error().text();
  // The rest arrived; the mounts stayed where they were, neither copied nor emptied.
  EXPECT_EQ(pelmo_testing::read_file(to / "Alpha" / "mods" / "a.jar"), "jar");
  EXPECT_EQ(pelmo_testing::read_file(to / "Beta" / "saves" / "Own" / "level.dat"), "own");
  EXPECT_EQ(pelmo_testing::read_file(to / "Gamma" / "options.txt"), "gamma");
  EXPECT_FALSE(fs::exists(to / "Alpha" / "saves"));
  EXPECT_FALSE(fs::exists(to / "Beta" / "saves" / "Shared"));
  EXPECT_FALSE(fs::exists(to / "Gamma" / "resourcepacks"));
  EXPECT_FALSE(fs::exists(from / "Alpha" / "mods"));
  EXPECT_FALSE(fs::exists(from / "Beta" / "saves" / "Own"));
  whole_at_source();
  EXPECT_FALSE(fs::exists(h.journal));
  EXPECT_EQ(take_left_in_place(h.journal),
            (std::vector<std::string>{"instances/Alpha/saves", "instances/Beta/saves/Shared",
                                      "instances/Gamma/resourcepacks"}));
  EXPECT_TRUE(take_left_in_place(h.journal).empty());  // told once

  // Within one disk the entries are renamed, and the mounts go with them.
  const fs::path near = home / "data" / "near";
  h.same_file_system = [](const fs::path&, const fs::path&) { return true; };
  ASSERT_TRUE(move_root({from, near, {}}, h));
  EXPECT_EQ(pelmo_testing::read_file(near / "Alpha" / "saves" / "W" / "level.dat"),
            "shared worlds");
  EXPECT_TRUE(take_left_in_place(h.journal).empty());
}

TEST(MoveRootMounts, AMoveToAnotherDiskLeavesEachMountInTheOldPlaceAndNamesIt) {
  pelmo_testing::TempHome home;
  std::string why;
  if (!pelmo_testing::in_mount_namespace(home.root(), mounts_in_a_move_case, why))
    GTEST_SKIP() << why;
  EXPECT_EQ(pelmo_testing::read_file(home.root() / "shared-worlds" / "W" / "level.dat"),
            "shared worlds");
  EXPECT_EQ(pelmo_testing::read_file(home.root() / "shared-world" / "level.dat"), "shared world");
}

}  // namespace
