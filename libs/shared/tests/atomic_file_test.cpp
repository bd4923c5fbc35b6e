#include "shared/atomic_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "shared/own_file.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;

namespace {

mode_t mode_of(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0);
  return st.st_mode & 07777;
}

std::size_t entries_in(const fs::path& dir) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// Sets the process umask for one test.
struct ScopedUmask {
  mode_t old;
  explicit ScopedUmask(mode_t mask) : old(::umask(mask)) {}
  ~ScopedUmask() { ::umask(old); }
};

TEST(AtomicWrite, ReplacesTheFileWithTheRequestedMode) {
  pelmo_testing::TempHome home;
  ScopedUmask umask(022);
  struct Case {
    const char* name;
    shared::WriteOptions options;
    mode_t mode;
  };
  const std::vector<Case> cases = {
      {"owner only", shared::kOwnerOnly, 0600},
      {"default", {}, 0644},
      {"executable, not synced", {.mode = 0700, .sync = false, .sync_dir = false}, 0700},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = home.root() / "settings.toml";
    pelmo_testing::write_file(file, "old content that is longer than the new one");
    ::chmod(file.c_str(), 0666);
    ASSERT_TRUE(shared::write_file_atomically(file, "new", c.options));
    EXPECT_EQ(pelmo_testing::read_file(file), "new");
    EXPECT_EQ(mode_of(file), c.mode);
    for (const auto& entry : fs::directory_iterator(home.root())) {
      EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
    }
  }
}

TEST(AtomicWrite, WritesThroughASymbolicLink) {
  pelmo_testing::TempHome home;
  const fs::path target = home.root() / "real.toml";
  const fs::path link = home.root() / "link.toml";
  pelmo_testing::write_file(target, "old");
  fs::create_symlink(target, link);
  ASSERT_TRUE(shared::write_file_atomically(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(pelmo_testing::read_file(target), "new");
}

// A link is the player's: a write goes where it leads, link after link, or
// fails; it never puts a file in the link's place.
TEST(AtomicWrite, NeverReplacesALink) {
  pelmo_testing::TempHome home;
  const fs::path dir = home.root() / "store";
  const fs::path drive = home.root() / "drive";
  fs::create_directories(dir / "sub");
  fs::create_directories(drive);
  struct Case {
    const char* name;
    fs::path leads_to;                // relative to the link's folder when relative
    std::optional<fs::path> written;  // where the bytes land; none: the write fails
    std::errc failure = {};
  };
  const Case cases[] = {
      {"a chain of two links, relative", "sub/next.toml", drive / "chained.toml"},
      {"a link to a file not made yet", drive / "new.toml", drive / "new.toml"},
      {"a drive not plugged in", home.root() / "unplugged/accounts.json", std::nullopt,
       std::errc::no_such_file_or_directory},
      {"a loop", "accounts.json", std::nullopt, std::errc::too_many_symbolic_link_levels},
  };
  fs::create_symlink(drive / "chained.toml", dir / "sub/next.toml");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path link = dir / "accounts.json";
    fs::remove(link);
    fs::create_symlink(c.leads_to, link);
    auto written = shared::write_file_atomically(link, "new", shared::kOwnerOnly);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(fs::read_symlink(link), c.leads_to);
    if (c.written) {
      ASSERT_TRUE(written) << written.error().message();
      EXPECT_EQ(pelmo_testing::read_file(*c.written), "new");
    } else {
      ASSERT_FALSE(written);
      EXPECT_EQ(written.error(), c.failure) << written.error().message();
    }
    EXPECT_EQ(entries_in(dir), 2u);  // the link and `sub`: no temporary left
  }
  EXPECT_FALSE(fs::exists(home.root() / "unplugged"));
}

TEST(AtomicWrite, FailureLeavesTheOldFileAndNoLeftovers) {
  pelmo_testing::TempHome home;
  const fs::path dir = home.root() / "dir";
  const fs::path file = dir / "config.toml";
  pelmo_testing::write_file(file, "old");
  // A directory where the file should be: the rename fails after the data was written.
  fs::create_directory(dir / "busy");
  pelmo_testing::write_file(dir / "busy" / "x", "x");
  EXPECT_FALSE(shared::write_file_atomically(dir / "busy", "new"));
  EXPECT_EQ(entries_in(dir), 2u);
  // A missing parent directory is not created.
  EXPECT_FALSE(shared::write_file_atomically(home.root() / "missing" / "f", "x"));
  EXPECT_EQ(pelmo_testing::read_file(file), "old");
}

// A file written piece by piece is the pieces in order; a piece that fails
// ends the write with its error and leaves the old file and nothing else.
TEST(AtomicWrite, AFileOfPiecesIsWholeOrNotWrittenAtAll) {
  pelmo_testing::TempHome home;
  const fs::path dir = home.root() / "dir";
  const fs::path file = dir / "cache.json";
  fs::create_directories(dir);
  pelmo_testing::write_file(file, "old");
  const auto pieces = [](int count, std::optional<int> failing) {
    return [count, failing](shared::AtomicFile& out) -> std::expected<void, std::error_code> {
      for (int i = 0; i < count; ++i) {
        if (i == failing)
          return std::unexpected(std::make_error_code(std::errc::no_space_on_device));
        if (auto written = out.write(std::to_string(i) + ";"); !written) return written;
      }
      return {};
    };
  };
  const auto failed = shared::write_file_atomically(file, pieces(5, 3));
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error(), std::errc::no_space_on_device);
  EXPECT_EQ(pelmo_testing::read_file(file), "old");
  EXPECT_EQ(entries_in(dir), 1u);
  ASSERT_TRUE(shared::write_file_atomically(file, pieces(5, std::nullopt)));
  EXPECT_EQ(pelmo_testing::read_file(file), "0;1;2;3;4;");
  EXPECT_EQ(entries_in(dir), 1u);
}

// An unnamed temporary has no name in the folder while it is written, so a
// writer that dies leaves nothing; its commit makes or replaces the target
// (another writer may have put one there meanwhile) and leaves nothing else.
TEST(AtomicWrite, AnUnnamedTemporaryShowsOnlyAsTheWholeTarget) {
  pelmo_testing::TempHome home;
  const fs::path dir = home.root() / "libraries";
  fs::create_directories(dir);
  const fs::path target = dir / "lwjgl.jar";
  constexpr auto kUnnamed = shared::AtomicFile::Temporary::Unnamed;
  struct Case {
    const char* name;
    std::optional<std::string> before;  // the target before the write, if any
    bool commit;
  };
  const Case cases[] = {
      {"a new file", std::nullopt, true},
      {"a file put there meanwhile", "a second writer's", true},
      {"a discarded write", "the old copy", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(target);
    auto file = shared::AtomicFile::create(target, 0640, kUnnamed);
    ASSERT_TRUE(file) << file.error().message();
    ASSERT_TRUE(file->write("the whole jar"));
    EXPECT_EQ(entries_in(dir), 0u);
    if (c.before) pelmo_testing::write_file(target, *c.before);
    if (c.commit) {
      ASSERT_TRUE(file->commit(false));
      EXPECT_EQ(pelmo_testing::read_file(target), "the whole jar");
      EXPECT_EQ(mode_of(target), 0640);
    } else {
      file->discard();
      EXPECT_EQ(pelmo_testing::read_file(target), *c.before);
    }
    EXPECT_EQ(entries_in(dir), 1u);
  }

  const pid_t child = ::fork();
  if (child == 0) {
    auto file = shared::AtomicFile::create(dir / "killed.jar", std::nullopt, kUnnamed);
    if (file) (void)file->write("half a file");
    ::_exit(file ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(entries_in(dir), 1u);

  auto missing = shared::AtomicFile::create(dir / "gone/x.jar", std::nullopt, kUnnamed);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), std::errc::no_such_file_or_directory);
}

// The temporary a killed writer leaves: made by the real writer in a child
// that ends before it commits or discards.
fs::path left_by_a_killed_writer(const fs::path& target) {
  const std::set<fs::path> before(fs::directory_iterator(target.parent_path()), {});
  const pid_t child = ::fork();
  if (child == 0) {
    auto file = shared::AtomicFile::create(target);
    if (file) (void)file->write("half a file");
    ::_exit(file ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (const auto& entry : fs::directory_iterator(target.parent_path())) {
    if (!before.contains(entry.path())) return entry.path();
  }
  ADD_FAILURE() << "no temporary beside " << target;
  return {};
}

void set_mtime(const fs::path& path, std::chrono::system_clock::time_point when) {
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch());
  const timespec at{static_cast<time_t>(ns.count() / 1'000'000'000),
                    static_cast<long>(ns.count() % 1'000'000'000)};
  const timespec times[2] = {at, at};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

TEST(InterruptedWrites, TheTemporaryNameFormIsMatchedExactly) {
  const std::string digits = "0123456789abcdef";
  for (const std::string& name :
       {"." + std::string("config.toml.") + digits + ".part", ".a." + digits + ".part",
        "." + std::string(200, 'n') + "." + digits + ".part"}) {
    EXPECT_TRUE(shared::is_temporary_name(name)) << name;
  }
  for (const std::string& name :
       {"a." + digits + ".part", ".." + digits + ".part", std::string(".a.0123456789abcdeF.part"),
        std::string(".a.0123456789abcde.part"), std::string(".a.0123456789abcdef0.part"),
        ".a-" + digits + ".part", ".a." + digits + ".part.bak", ".a." + digits + ".parts",
        std::string("x.part"), std::string(".part"),
        "." + std::string(201, 'n') + "." + digits + ".part"}) {
    EXPECT_FALSE(shared::is_temporary_name(name)) << name;
  }
}

TEST(InterruptedWrites, OnlyStaleTemporariesAreRemoved) {
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "data";
  const fs::path deep = root / "minecraft/libraries/org/lwjgl/3.3.1";
  fs::create_directories(deep);
  const auto now = std::chrono::system_clock::now();
  const auto started = now - std::chrono::minutes(10);
  const auto earlier = now - std::chrono::hours(1);

  const fs::path stale_top = left_by_a_killed_writer(root / "config.toml");
  const fs::path stale_deep = left_by_a_killed_writer(deep / "lwjgl.jar");
  const fs::path fresh = left_by_a_killed_writer(root / "accounts.json");
  set_mtime(stale_top, earlier);
  set_mtime(stale_deep, earlier);

  // Look-alikes and other kinds of entry with an old stamp stay.
  const std::string digits = "0123456789abcdef";
  const fs::path outside = home.root() / "elsewhere";
  fs::create_directories(outside);
  const fs::path outside_temp = outside / (".pack.zip." + digits + ".part");
  pelmo_testing::write_file(outside_temp, "not ours to walk");
  set_mtime(outside_temp, earlier);
  std::vector<fs::path> kept = {root / "config.toml.part", root / (".a." + digits + ".part.bak"),
                                deep / ("lwjgl.jar." + digits + ".part")};
  for (const auto& path : kept) {
    pelmo_testing::write_file(path, "x");
    set_mtime(path, earlier);
  }
  const fs::path folder = root / (".saves." + digits + ".part");
  fs::create_directories(folder);
  set_mtime(folder, earlier);
  const fs::path link = root / (".link." + digits + ".part");
  fs::create_symlink(outside_temp, link);
  set_mtime(link, earlier);
  fs::create_directory_symlink(outside, root / "minecraft/linked");
  kept.insert(kept.end(), {fresh, folder, link, outside_temp});

  const auto removed = shared::remove_stale_temporaries(root, started);
  EXPECT_EQ(removed.files, 2u);
  EXPECT_EQ(removed.bytes, 2 * std::string("half a file").size());
  EXPECT_FALSE(fs::exists(stale_top));
  EXPECT_FALSE(fs::exists(stale_deep));
  for (const auto& path : kept) EXPECT_TRUE(fs::exists(fs::symlink_status(path))) << path;
  EXPECT_EQ(pelmo_testing::read_file(outside_temp), "not ours to walk");

  // A root that is missing, or a link, is walked not at all.
  EXPECT_EQ(shared::remove_stale_temporaries(home.root() / "missing", started).files, 0u);
  EXPECT_EQ(shared::remove_stale_temporaries(root / "minecraft/linked", started).files, 0u);
  EXPECT_TRUE(fs::exists(outside_temp));
}

// Another program of ours still writing beside us (the developer tool, a
// second launcher on a shared game folder): its temporary, untouched for 3 s
// while it waits on the network, is not a dead write's. It goes once the
// writer is gone.
TEST(InterruptedWrites, AWriterThatStillRunsKeepsItsTemporary) {
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "data";
  fs::create_directories(root);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t writer = ::fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    ::close(ready[0]);
    auto file = shared::AtomicFile::create(root / "pack.zip");
    if (file && file->write("the first part")) (void)!::write(ready[1], "x", 1);
    ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  fs::path temporary;
  for (const auto& entry : fs::directory_iterator(root)) temporary = entry.path();
  ASSERT_TRUE(shared::is_temporary_name(temporary.filename().string())) << temporary;
  const auto now = std::chrono::system_clock::now();
  set_mtime(temporary, now - std::chrono::seconds(3));

  EXPECT_EQ(shared::remove_stale_temporaries(root, now - std::chrono::seconds(1)).files, 0u);
  EXPECT_TRUE(fs::exists(temporary));

  ::kill(writer, SIGKILL);
  ASSERT_EQ(::waitpid(writer, nullptr, 0), writer);
  EXPECT_EQ(shared::remove_stale_temporaries(root, now - std::chrono::seconds(1)).files, 1u);
  EXPECT_FALSE(fs::exists(temporary));
}

// The launcher's own files: whatever is at the name and is no plain file is
// never followed. A link goes (the player's file it led to, another
// instance's world, stays as it was; a dangling one makes nothing where it
// led), a FIFO or folder is moved aside, and the write makes a plain file.
TEST(AtomicWrite, AnOwnFileIsWrittenAsAPlainFileWhateverIsAtItsName) {
  pelmo_testing::TempHome home;
  const fs::path dir = home.root() / "data";
  const fs::path picture = home.root() / "Pictures" / "cat.png";
  const fs::path world = home.root() / "instances" / "beta" / "saves" / "W" / "level.dat";
  pelmo_testing::write_file(picture, "png");
  pelmo_testing::write_file(world, "level");
  const fs::path nowhere = home.root() / "elsewhere" / "made.json";
  fs::create_directories(nowhere.parent_path());
  enum class Aside { None, Moved };
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> place;
    Aside aside;
  };
  const std::vector<Case> cases = {
      {"a link to a picture", [&](const fs::path& at) { fs::create_symlink(picture, at); },
       Aside::None},
      {"a link to a world", [&](const fs::path& at) { fs::create_symlink(world, at); },
       Aside::None},
      {"a dangling link", [&](const fs::path& at) { fs::create_symlink(nowhere, at); },
       Aside::None},
      {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
       Aside::Moved},
      {"a folder", [](const fs::path& at) { pelmo_testing::write_file(at / "kept", "k"); },
       Aside::Moved},
      {"a stale copy", [](const fs::path& at) { pelmo_testing::write_file(at, "stale"); },
       Aside::None},
      {"nothing", [](const fs::path&) {}, Aside::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "record.json";
    c.place(file);
    ASSERT_TRUE(shared::write_file_atomically(file, "{}\n", shared::kOwnRecord));
    struct stat st {};
    ASSERT_EQ(::lstat(file.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(pelmo_testing::read_file(file), "{}\n");
    EXPECT_EQ(pelmo_testing::read_file(picture), "png");
    EXPECT_EQ(pelmo_testing::read_file(world), "level");
    EXPECT_FALSE(fs::exists(nowhere));
    EXPECT_EQ(entries_in(dir), c.aside == Aside::Moved ? 2u : 1u);
  }
  // The folder moved aside keeps what it held.
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename() != "record.json") {
      EXPECT_EQ(pelmo_testing::read_file(entry.path() / "kept"), "k");
    }
  }
}

// Reading one of them follows no link either: what is no plain file reads as
// missing and is cleared, so that the next write cannot follow it.
TEST(OwnFile, ReadingClearsWhatIsNoPlainFile) {
  pelmo_testing::TempHome home;
  const fs::path dir = home.root() / "data";
  const fs::path file = dir / "record.json";
  const fs::path picture = dir / "cat.png";
  pelmo_testing::write_file(picture, "png");
  fs::create_symlink(picture, file);
  auto read = shared::read_own_file(file);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error(), std::errc::no_such_file_or_directory);
  EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
  EXPECT_EQ(pelmo_testing::read_file(picture), "png");

  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  EXPECT_FALSE(shared::read_own_file(file));
  EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
  EXPECT_EQ(entries_in(dir), 2u);  // the picture and the FIFO, moved aside

  pelmo_testing::write_file(file, "text");
  ::chmod(file.c_str(), 0666);
  struct stat st {};
  EXPECT_EQ(shared::read_own_file(file, &st), "text");
  EXPECT_FALSE(shared::only_mine(st));
  ::chmod(file.c_str(), 0600);
  ASSERT_TRUE(shared::read_own_file(file, &st));
  EXPECT_TRUE(shared::only_mine(st));
  ASSERT_EQ(::chown(file.c_str(), 12345, 12345), 0);
  ASSERT_TRUE(shared::read_own_file(file, &st));
  EXPECT_FALSE(shared::only_mine(st));
}

// A named temporary stays locked until its rename: a commit whose rename
// fails (a folder at the target) leaves it locked while the file lives, and
// no sweep takes it.
TEST(InterruptedWrites, ANamedTemporaryIsHeldThroughItsRename) {
  pelmo_testing::TempHome home;
  const fs::path target = home.root() / "pack.zip";
  pelmo_testing::write_file(target / "inside", "a folder in the way");
  auto file = shared::AtomicFile::create(target);
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->write("bytes"));
  const fs::path temp = file->temp_path();
  ASSERT_FALSE(file->commit(false));
  ASSERT_TRUE(fs::exists(temp));
  const shared::UniqueFd other(::open(temp.c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_TRUE(other);
  EXPECT_NE(::flock(other.get(), LOCK_EX | LOCK_NB), 0);
  const auto later = std::chrono::system_clock::now() + std::chrono::hours(1);
  EXPECT_EQ(shared::remove_stale_temporaries(home.root(), later).files, 0u);
  EXPECT_TRUE(fs::exists(temp));
  file->discard();
  EXPECT_FALSE(fs::exists(temp));
}

}  // namespace

namespace {

// A process that notes its folders, makes a temporary in each of `folders` and
// waits, its temporaries open, until it is killed.
// `ahead`: the folders are noted all at once before the first temporary.
pid_t writer_of_noted_temporaries(const fs::path& notes, const std::vector<fs::path>& folders,
                                  bool ahead = false) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t writer = ::fork();
  if (writer == 0) {
    ::close(ready[0]);
    shared::note_temporaries_in(notes);
    if (ahead) {
      std::vector<fs::path> twice = folders;
      twice.insert(twice.end(), folders.begin(), folders.end());
      shared::note_temporary_folders(twice);
    }
    std::vector<shared::AtomicFile> files;
    for (const auto& folder : folders) {
      auto file = shared::AtomicFile::create(folder / "pack.zip");
      if (!file || !file->write("half a file")) ::_exit(1);
      files.push_back(std::move(*file));
    }
    (void)!::write(ready[1], "x", 1);
    ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);
  char byte = 0;
  const bool made = ::read(ready[0], &byte, 1) == 1;
  ::close(ready[0]);
  return made ? writer : -1;
}

std::size_t temporaries_in(const fs::path& folder) {
  std::size_t count = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    count += shared::is_temporary_name(entry.path().filename().string());
  return count;
}

}  // namespace

// A start looks only in the folders that ended runs noted, each alone: a
// running writer keeps its note and its temporaries, a dead one's go with its
// note, and a stray that no run of ours noted is not looked for.
TEST(InterruptedWrites, TheSweepLooksOnlyWhereEndedRunsMadeTemporaries) {
  pelmo_testing::TempHome home;
  const fs::path notes = home.root() / "data" / ".open-writes";
  const fs::path packs = home.root() / "data" / "packs";
  const fs::path deeper = packs / "deeper";
  const fs::path world = home.root() / "data" / "saves" / "world";
  for (const auto& dir : {deeper, world}) fs::create_directories(dir);
  const fs::path stray = world / (".level.dat.0123456789abcdef.part");
  pelmo_testing::write_file(stray, "no run of ours noted this");
  const auto later = std::chrono::system_clock::now() + std::chrono::hours(1);

  const pid_t writer = writer_of_noted_temporaries(notes, {packs, deeper});
  ASSERT_GT(writer, 0);
  EXPECT_EQ(shared::remove_noted_temporaries(notes, later).files, 0u);
  EXPECT_EQ(temporaries_in(packs) + temporaries_in(deeper), 2u);

  ::kill(writer, SIGKILL);
  ASSERT_EQ(::waitpid(writer, nullptr, 0), writer);
  // Too young for this start: its note stays for the next one.
  const auto earlier = std::chrono::system_clock::now() - std::chrono::hours(1);
  EXPECT_EQ(shared::remove_noted_temporaries(notes, earlier).kept, 2u);
  EXPECT_FALSE(fs::is_empty(notes));
  EXPECT_EQ(shared::remove_noted_temporaries(notes, later).files, 2u);
  EXPECT_EQ(temporaries_in(packs) + temporaries_in(deeper), 0u);
  EXPECT_TRUE(fs::is_empty(notes));
  EXPECT_TRUE(fs::exists(stray));
  EXPECT_EQ(shared::remove_noted_temporaries(notes, later).files, 0u);
}

// Folders noted ahead of their temporaries are noted once each, in the form
// the temporaries look for, and a dead writer's temporaries there are swept.
TEST(InterruptedWrites, FoldersNotedAheadAreSweptLikeTheOthers) {
  pelmo_testing::TempHome home;
  const fs::path notes = home.root() / "data" / ".open-writes";
  const fs::path packs = home.root() / "data" / "packs";
  const fs::path cache = home.root() / "data" / "instances" / "a" / ".cache";
  for (const auto& dir : {packs, cache}) fs::create_directories(dir);
  const pid_t writer = writer_of_noted_temporaries(notes, {packs, cache}, true);
  ASSERT_GT(writer, 0);
  std::string noted;
  for (const auto& entry : fs::directory_iterator(notes)) {
    if (entry.path().filename().string().starts_with("writes-")) {
      noted += pelmo_testing::read_file(entry.path());
    }
  }
  EXPECT_EQ(noted, packs.string() + '\0' + cache.string() + '\0');
  ::kill(writer, SIGKILL);
  ASSERT_EQ(::waitpid(writer, nullptr, 0), writer);
  const auto later = std::chrono::system_clock::now() + std::chrono::hours(1);
  EXPECT_EQ(shared::remove_noted_temporaries(notes, later).files, 2u);
  EXPECT_EQ(temporaries_in(packs) + temporaries_in(cache), 0u);
}
