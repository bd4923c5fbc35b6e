// The lock of a folder against other real processes: the util-linux `flock`
// tool asks for the same lock, as a second copy would.

#include "shared/folder_lock.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "shared/process.hpp"
#include "testing/fixtures.hpp"

namespace {

namespace fs = std::filesystem;

// Whether another process could take the lock of `file` at once.
bool free_for_another_process(const fs::path& file) {
  auto child = shared::process::spawn({"flock", "--nonblock", file.string(), "true"});
  EXPECT_TRUE(child);
  auto status = child->wait();
  EXPECT_TRUE(status);
  return status && status->code() == 0;
}

TEST(FolderLock, OneProcessAtATimeUntilTheHolderEnds) {
  pelmo_testing::TempHome home;
  const fs::path dir = home.root() / "launcher";
  fs::create_directories(dir);
  {
    auto lock = shared::lock_folder(dir, "launcher.lock");
    ASSERT_TRUE(lock) << lock.error().message();
    EXPECT_EQ(lock->file(), dir / "launcher.lock");
    EXPECT_EQ(fs::status(lock->file()).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(free_for_another_process(lock->file()));
    // Another taker in this process waits the same way, and is told why.
    auto second = shared::lock_folder(dir, "launcher.lock", 2, std::chrono::milliseconds(1));
    ASSERT_FALSE(second);
    EXPECT_TRUE(shared::held_elsewhere(second.error())) << second.error().message();
  }
  EXPECT_TRUE(free_for_another_process(dir / "launcher.lock"));

  // A holder killed outright leaves no lock behind.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    ::close(ready[0]);
    auto lock = shared::lock_folder(dir, "launcher.lock");
    if (lock) (void)!::write(ready[1], "x", 1);
    ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  EXPECT_FALSE(free_for_another_process(dir / "launcher.lock"));
  ::kill(holder, SIGKILL);
  ASSERT_EQ(::waitpid(holder, nullptr, 0), holder);
  EXPECT_TRUE(free_for_another_process(dir / "launcher.lock"));
}

// A program started by the holder (a game) does not keep the folder locked
// once the holder lets go.
TEST(FolderLock, ChildProgramsDoNotInheritTheLock) {
  pelmo_testing::TempHome home;
  auto taken = shared::lock_folder(home.root(), "launcher.lock");
  ASSERT_TRUE(taken);
  std::optional<shared::FolderLock> lock(std::move(*taken));
  // The pipe's write end closes at the exec: then the program runs.
  int started[2];
  ASSERT_EQ(::pipe2(started, O_CLOEXEC), 0);
  const pid_t game = ::fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    ::execlp("sleep", "sleep", "60", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(started[1]);
  char byte = 0;
  EXPECT_EQ(::read(started[0], &byte, 1), 0);
  ::close(started[0]);
  lock.reset();
  EXPECT_TRUE(free_for_another_process(home.root() / "launcher.lock"));
  ::kill(game, SIGKILL);
  ::waitpid(game, nullptr, 0);
}

// The places of the stand-in locks under the test's root: a runtime root
// with no folder for this user, and a temporary folder as open as /tmp.
shared::StandInPlaces test_places(const fs::path& root) {
  const shared::StandInPlaces places{root / "run-user", root / "shared-tmp"};
  fs::create_directories(places.runtime);
  fs::create_directories(places.temp);
  fs::permissions(places.temp, fs::perms::all | fs::perms::sticky_bit);
  return places;
}

fs::perms perms_of(const fs::path& path) {
  return fs::symlink_status(path).permissions() & fs::perms::mask;
}

// The lock that stands in where a folder's lock file cannot be used: one
// file per folder, whichever path leads to the folder, in the user's runtime
// folder when it is the user's own and private, else in the user's own
// folder in the temporary folder; never where the environment points.
TEST(FolderLock, TheStandInIsOnePerFolderInAPlaceOfTheUsersOwn) {
  pelmo_testing::TempHome home;
  const fs::path dir = home.root() / "launcher";
  const fs::path other = home.root() / "other";
  fs::create_directories(dir);
  fs::create_directories(other);
  fs::create_directory_symlink(dir, home.root() / "linked");
  const auto places = test_places(home.root());
  const fs::path temp_folder = places.temp / ("pelmo-" + std::to_string(::geteuid()));
  const fs::path runtime = places.runtime / std::to_string(::geteuid());
  pelmo_testing::ScopedEnv in_runtime("XDG_RUNTIME_DIR", (home.root() / "elsewhere").string());
  fs::create_directories(home.root() / "elsewhere");
  {
    const auto file = shared::stand_in_lock(dir, "launcher.lock", places);
    ASSERT_TRUE(file) << file.error().message();
    EXPECT_EQ(file->parent_path(), temp_folder);
    EXPECT_EQ(perms_of(temp_folder), fs::perms::owner_all);
    EXPECT_EQ(shared::stand_in_lock(home.root() / "linked", "launcher.lock", places), file);
    EXPECT_NE(shared::stand_in_lock(other, "launcher.lock", places), file);
    EXPECT_FALSE(shared::stand_in_lock(home.root() / "missing", "launcher.lock", places));
    auto lock = shared::lock_file(*file);
    ASSERT_TRUE(lock) << lock.error().message();
    EXPECT_FALSE(free_for_another_process(*file));
    auto second = shared::lock_file(*file);
    ASSERT_FALSE(second);
    EXPECT_TRUE(shared::held_elsewhere(second.error()));
  }
  // A runtime folder is used only when it is a private folder of the user's.
  const fs::path private_elsewhere = home.root() / "private";
  fs::create_directories(private_elsewhere);
  fs::permissions(private_elsewhere, fs::perms::owner_all);
  const struct {
    const char* what;
    bool used;
  } runtimes[] = {{"open to all", false}, {"a link", false}, {"private", true}};
  for (const auto& [what, used] : runtimes) {
    SCOPED_TRACE(what);
    fs::remove_all(runtime);
    if (std::string(what) == "a link") {
      fs::create_directory_symlink(private_elsewhere, runtime);
    } else {
      fs::create_directories(runtime);
      fs::permissions(runtime, used ? fs::perms::owner_all : fs::perms::all);
    }
    const auto folder = shared::stand_in_folder(places);
    ASSERT_TRUE(folder) << folder.error().message();
    EXPECT_EQ(*folder, used ? runtime : temp_folder);
  }
  // The user's own things at the temporary folder's name are set right: a
  // link goes (what it leads to stays), a pipe or a file is moved aside or
  // removed, a folder too open is narrowed.
  fs::remove_all(runtime);
  const struct {
    const char* what;
    std::function<void()> plant;
  } own[] = {
      {"a link", [&] { fs::create_directory_symlink(private_elsewhere, temp_folder); }},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(temp_folder.c_str(), 0600), 0); }},
      {"a file", [&] { pelmo_testing::write_file(temp_folder, ""); }},
      {"a hard link to a file of the user's",
       [&] {
         pelmo_testing::write_file(home.root() / "kept.txt", "kept");
         fs::create_hard_link(home.root() / "kept.txt", temp_folder);
       }},
      {"a folder open to all",
       [&] {
         fs::create_directories(temp_folder);
         fs::permissions(temp_folder, fs::perms::all);
       }},
  };
  for (const auto& [what, plant] : own) {
    SCOPED_TRACE(what);
    fs::remove_all(temp_folder);
    plant();
    const auto folder = shared::stand_in_folder(places);
    ASSERT_TRUE(folder) << folder.error().message();
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(temp_folder)));
    EXPECT_EQ(perms_of(temp_folder), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_directory(private_elsewhere));
  }
  EXPECT_EQ(pelmo_testing::read_file(home.root() / "kept.txt"), "kept");
}

// Another user can make nothing at the stand-in's place that keeps the
// player out or takes the player's lock: a folder, a link, a pipe or a file
// it holds locked at the temporary folder's name is refused (the run is then
// told that its guard is off), never followed, held or waited for.
TEST(FolderLock, AnotherUsersThingsAtTheStandInsPlaceAreRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "playing another user takes root (setresuid)";
  pelmo_testing::TempHome home;
  const fs::path dir = home.root() / "launcher";
  fs::create_directories(dir);
  const auto places = test_places(home.root());
  const fs::path temp_folder = places.temp / ("pelmo-" + std::to_string(::geteuid()));
  const fs::path players = home.root() / "players-private";
  fs::create_directories(players);
  fs::permissions(players, fs::perms::owner_all);
  enum class Plant { Folder, Link, Pipe, HeldFile };
  for (const Plant plant : {Plant::Folder, Plant::Link, Plant::Pipe, Plant::HeldFile}) {
    SCOPED_TRACE(static_cast<int>(plant));
    fs::remove_all(temp_folder);
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t other_user = ::fork();
    ASSERT_GE(other_user, 0);
    if (other_user == 0) {
      ::close(ready[0]);
      ::close(done[1]);
      if (::setresgid(12345, 12345, 12345) != 0 || ::setresuid(12345, 12345, 12345) != 0)
        ::_exit(2);
      bool made = false;
      int held = -1;
      switch (plant) {
        case Plant::Folder:
          made = ::mkdir(temp_folder.c_str(), 0777) == 0 && ::chmod(temp_folder.c_str(), 0777) == 0;
          break;
        case Plant::Link:
          made = ::symlink(players.c_str(), temp_folder.c_str()) == 0;
          break;
        case Plant::Pipe:
          made = ::mkfifo(temp_folder.c_str(), 0666) == 0;
          break;
        case Plant::HeldFile:
          held = ::open(temp_folder.c_str(), O_RDWR | O_CREAT, 0666);
          made = held >= 0 && ::flock(held, LOCK_EX) == 0;
          break;
      }
      (void)!::write(ready[1], made ? "y" : "n", 1);
      char byte;
      (void)!::read(done[0], &byte, 1);  // holds the lock until the test is done
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(done[0]);
    char made = 0;
    ASSERT_EQ(::read(ready[0], &made, 1), 1);
    ASSERT_EQ(made, 'y');
    const auto file = shared::stand_in_lock(dir, "launcher.lock", places);
    ASSERT_FALSE(file);
    EXPECT_EQ(file.error(), std::errc::operation_not_permitted) << file.error().message();
    EXPECT_FALSE(shared::held_elsewhere(file.error()));
    // Left as it was, and nothing made in the player's folder.
    struct stat st {};
    ASSERT_EQ(::lstat(temp_folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 12345u);
    EXPECT_TRUE(fs::is_empty(players));
    ::close(done[1]);
    ::close(ready[0]);
    ASSERT_EQ(::waitpid(other_user, nullptr, 0), other_user);
  }
}

// Copies started in different environments (a desktop session, a terminal
// without a runtime folder, another temporary folder) meet at one stand-in:
// the second finds it held.
TEST(FolderLock, CopiesStartedInDifferentEnvironmentsMeetAtOneStandIn) {
  pelmo_testing::TempHome home;
  const fs::path dir = home.root() / "launcher";
  fs::create_directories(dir);
  fs::create_directories(home.root() / "runtime");
  std::optional<shared::FolderLock> held;
  fs::path file;
  {
    pelmo_testing::ScopedEnv runtime("XDG_RUNTIME_DIR", (home.root() / "runtime").string());
    auto name = shared::stand_in_lock(dir, "launcher.lock");
    ASSERT_TRUE(name) << name.error().message();
    file = *name;
    auto lock = shared::lock_file(file);
    ASSERT_TRUE(lock) << lock.error().message();
    held.emplace(std::move(*lock));
  }
  const pid_t second = ::fork();
  ASSERT_GE(second, 0);
  if (second == 0) {
    ::unsetenv("XDG_RUNTIME_DIR");
    ::setenv("TMPDIR", (home.root() / "tmp").c_str(), 1);
    auto name = shared::stand_in_lock(dir, "launcher.lock");
    if (!name || *name != file) ::_exit(1);
    auto lock = shared::lock_file(*name);
    ::_exit(!lock && shared::held_elsewhere(lock.error()) ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(second, &status, 0), second);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  held.reset();
  fs::remove(file);
}

// A link, FIFO or folder in a lock file's place is no lock of ours: it goes
// (a link removed, what it led to kept; the rest moved aside) and the lock is
// taken on a plain file. Another user's lock file is refused.
TEST(FolderLock, WhatIsNoPlainFileAtTheLocksNameIsCleared) {
  pelmo_testing::TempHome home;
  const fs::path dir = home.root() / "launcher";
  const fs::path file = dir / "launcher.lock";
  const fs::path mine = home.root() / "mine.txt";
  for (const char* what : {"link", "dangling link", "fifo", "folder"}) {
    SCOPED_TRACE(what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    pelmo_testing::write_file(mine, "mine");
    const std::string kind = what;
    if (kind == "link") fs::create_symlink(mine, file);
    if (kind == "dangling link") fs::create_symlink(home.root() / "nowhere", file);
    if (kind == "fifo") {
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    }
    if (kind == "folder") pelmo_testing::write_file(file / "kept", "k");
    auto lock = shared::lock_folder(dir, "launcher.lock");
    ASSERT_TRUE(lock) << lock.error().message();
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(pelmo_testing::read_file(mine), "mine");
    EXPECT_FALSE(fs::exists(home.root() / "nowhere"));
    EXPECT_FALSE(free_for_another_process(file));
  }
  fs::remove_all(dir);
  fs::create_directories(dir);
  // A second name for the lock file, wherever it is, is refused: whoever
  // made it could hold the lock through it.
  fs::create_hard_link(mine, file);
  auto linked = shared::lock_folder(dir, "launcher.lock");
  ASSERT_FALSE(linked);
  EXPECT_EQ(linked.error(), std::errc::too_many_links);
  EXPECT_EQ(pelmo_testing::read_file(mine), "mine");
  fs::remove(file);
  pelmo_testing::write_file(file, "");
  ASSERT_EQ(::chown(file.c_str(), 12345, 12345), 0);
  auto refused = shared::lock_folder(dir, "launcher.lock");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), std::errc::operation_not_permitted);
}

}  // namespace
