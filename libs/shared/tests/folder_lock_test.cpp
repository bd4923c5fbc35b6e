// The lock of a folder against other real processes: the util-linux `flock`
// tool asks for the same lock, as a second copy would.

#include "shared/folder_lock.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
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

// The lock that stands in where a folder's lock file cannot be used: one
// file per folder, whichever path leads to the folder, in the runtime folder
// when there is one, else in the temporary folder; held like the lock itself.
TEST(FolderLock, TheStandInIsOnePerFolderHoweverItIsReached) {
  pelmo_testing::TempHome home;
  const fs::path dir = home.root() / "launcher";
  const fs::path other = home.root() / "other";
  fs::create_directories(dir);
  fs::create_directories(other);
  fs::create_directory_symlink(dir, home.root() / "linked");
  const fs::path runtime = home.root() / "runtime";
  fs::create_directories(runtime);
  {
    pelmo_testing::ScopedEnv in_runtime("XDG_RUNTIME_DIR", runtime.string());
    const auto file = shared::stand_in_lock(dir, "launcher.lock");
    ASSERT_TRUE(file) << file.error().message();
    EXPECT_EQ(file->parent_path(), runtime);
    EXPECT_EQ(shared::stand_in_lock(home.root() / "linked", "launcher.lock"), file);
    EXPECT_NE(shared::stand_in_lock(other, "launcher.lock"), file);
    auto lock = shared::lock_file(*file);
    ASSERT_TRUE(lock) << lock.error().message();
    EXPECT_FALSE(free_for_another_process(*file));
    auto second = shared::lock_file(*file);
    ASSERT_FALSE(second);
    EXPECT_TRUE(shared::held_elsewhere(second.error()));
  }
  {
    pelmo_testing::ScopedEnv no_runtime("XDG_RUNTIME_DIR", std::nullopt);
    const auto file = shared::stand_in_lock(dir, "launcher.lock");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->parent_path(), home.tmp());
    EXPECT_FALSE(shared::stand_in_lock(home.root() / "missing", "launcher.lock"));
  }
  // A runtime folder that is missing, or no folder, is passed over as well.
  pelmo_testing::write_file(home.root() / "a-file", "");
  for (const char* runtime_dir : {"gone", "a-file"}) {
    SCOPED_TRACE(runtime_dir);
    pelmo_testing::ScopedEnv missing("XDG_RUNTIME_DIR", (home.root() / runtime_dir).string());
    const auto file = shared::stand_in_lock(dir, "launcher.lock");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->parent_path(), home.tmp());
    EXPECT_TRUE(shared::lock_file(*file));
  }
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
  pelmo_testing::write_file(file, "");
  ASSERT_EQ(::chown(file.c_str(), 12345, 12345), 0);
  auto refused = shared::lock_folder(dir, "launcher.lock");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), std::errc::operation_not_permitted);
}

}  // namespace
