// The journal of a storage move on real files: its file form (names that are
// not UTF-8 included), and what start-up does with one it cannot trust: a
// journal that does not read, an entry found in both folders, a move another
// process still runs. The kills at each step are drilled with real processes
// (pelmo-dev's tests).

#include "usecases/storage/move_journal.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "storage/locations.hpp"
#include "testing/fixtures.hpp"

namespace {

namespace fs = std::filesystem;
using namespace usecases::storage;

class MoveJournalFile : public ::testing::Test {
 protected:
  fs::path file() const { return journal_file(home_.data_home() / "pelmo"); }
  fs::path from() const { return home_.root() / "old"; }
  fs::path to() const { return home_.root() / "new"; }
  MoveJournal journal(MoveJournal::Phase phase, bool renamed) const {
    return {RootKind::Instances,          from(), to(), renamed, {"alpha"}, phase,
            {{RootKind::Instances, to()}}};
  }

  pelmo_testing::TempHome home_;
};

TEST_F(MoveJournalFile, ReadsBackWhatItWrote) {
  for (auto phase :
       {MoveJournal::Phase::Staging, MoveJournal::Phase::Placing, MoveJournal::Phase::Recorded}) {
    MoveJournal written{RootKind::Launcher,
                        from(),
                        to(),
                        false,
                        {"config.toml", fs::path("caf\xe9"), ".hidden"},
                        phase,
                        {{RootKind::Launcher, to()}, {RootKind::Minecraft, "/games/mc"}}};
    ASSERT_TRUE(write_journal(file(), written));
    auto read = read_journal(file());
    ASSERT_TRUE(read.has_value()) << read.error();
    ASSERT_TRUE(read->has_value());
    EXPECT_EQ(**read, written);
  }
  remove_journal(file());
  EXPECT_EQ(read_journal(file()).value(), std::nullopt);
}

// A journal that does not read cannot say where the data went: it is kept for
// the player, who is told, and nothing is moved or removed.
TEST_F(MoveJournalFile, AJournalThatDoesNotReadIsKeptAndNothingMoves) {
  pelmo_testing::write_file(to() / ".pelmo-moving-alpha" / "instance.toml", "a");
  const struct {
    const char* text;
    const char* why;
  } cases[] = {
      {"{\"kind\": \"instances\"", "not JSON"},
      {"{\"kind\": \"instances\", \"from\": \"/a\", \"to\": \"/b\", \"renamed\": true, "
       "\"phase\": \"staging\", \"names\": [\"../x\"], \"records\": []}",
       "not a plain name"},
  };
  for (const auto& c : cases) {
    pelmo_testing::write_file(file(), c.text);
    auto recovery = recover_interrupted_move(file());
    ASSERT_TRUE(recovery.has_value());
    EXPECT_EQ(recovery->outcome, Recovery::Outcome::Failed);
    EXPECT_NE(recovery->error.find(c.why), std::string::npos) << recovery->error;
    EXPECT_NE(recovery->error.find("storage_move.json.broken-"), std::string::npos);
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(pelmo_testing::read_file(to() / ".pelmo-moving-alpha" / "instance.toml"), "a");
  }
}

// An entry both in the old folder and under its staging name: no rename may
// replace either, so both stay, and so does the journal for another try.
TEST_F(MoveJournalFile, AnEntryInBothFoldersIsLeftAloneWithTheJournal) {
  pelmo_testing::write_file(from() / "alpha" / "instance.toml", "old");
  pelmo_testing::write_file(to() / ".pelmo-moving-alpha" / "instance.toml", "staged");
  ASSERT_TRUE(write_journal(file(), journal(MoveJournal::Phase::Staging, true)));
  auto recovery = recover_interrupted_move(file());
  ASSERT_TRUE(recovery.has_value());
  EXPECT_EQ(recovery->outcome, Recovery::Outcome::Failed);
  EXPECT_NE(recovery->error.find("alpha: it is in both folders"), std::string::npos);
  EXPECT_EQ(pelmo_testing::read_file(from() / "alpha" / "instance.toml"), "old");
  EXPECT_EQ(pelmo_testing::read_file(to() / ".pelmo-moving-alpha" / "instance.toml"), "staged");
  EXPECT_TRUE(fs::exists(file()));
}

// A move that cannot be finished (one entry went back to the old folder, as
// an undo cut short leaves it) is undone instead, and locations.toml keeps
// the old folder.
TEST_F(MoveJournalFile, AMoveThatCannotBeFinishedIsUndone) {
  pelmo_testing::write_file(to() / ".pelmo-moving-alpha" / "instance.toml", "a");
  pelmo_testing::write_file(from() / "beta" / "instance.toml", "b");
  auto two = journal(MoveJournal::Phase::Placing, true);
  two.names.push_back("beta");
  ASSERT_TRUE(write_journal(file(), two));
  auto recovery = recover_interrupted_move(file());
  ASSERT_TRUE(recovery.has_value());
  EXPECT_EQ(recovery->outcome, Recovery::Outcome::RolledBack) << recovery->error;
  EXPECT_EQ(pelmo_testing::read_file(from() / "alpha" / "instance.toml"), "a");
  EXPECT_EQ(pelmo_testing::read_file(from() / "beta" / "instance.toml"), "b");
  EXPECT_TRUE(fs::is_empty(to()));
  EXPECT_FALSE(storage::locations::load().instances.has_value());
  EXPECT_FALSE(fs::exists(file()));
}

// Another copy of the launcher that starts while this one moves leaves the
// running move alone.
TEST_F(MoveJournalFile, ARunningMoveIsNotRecovered) {
  pelmo_testing::write_file(from() / "alpha" / "instance.toml", "a");
  ASSERT_TRUE(write_journal(file(), journal(MoveJournal::Phase::Staging, true)));
  const int fd =
      ::open((file().parent_path() / kJournalLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  EXPECT_EQ(recover_interrupted_move(file()), std::nullopt);
  EXPECT_TRUE(fs::exists(file()));
  ::close(fd);
  auto recovery = recover_interrupted_move(file());
  ASSERT_TRUE(recovery.has_value());
  EXPECT_EQ(recovery->outcome, Recovery::Outcome::RolledBack);
  EXPECT_FALSE(fs::exists(file()));
}

}  // namespace
