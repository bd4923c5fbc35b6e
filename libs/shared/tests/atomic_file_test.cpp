#include "shared/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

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

}  // namespace
