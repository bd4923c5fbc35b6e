#include "storage/files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "storage/text.hpp"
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
  const fs::path file = home.root() / "settings.toml";
  pelmo_testing::write_file(file, "old content that is longer than the new one");
  ::chmod(file.c_str(), 0644);

  ASSERT_TRUE(storage::write_file_atomically(file, "new", storage::FileMode::OwnerOnly));
  EXPECT_EQ(pelmo_testing::read_file(file), "new");
  EXPECT_EQ(mode_of(file), 0600u);

  const fs::path plain = home.root() / "plain.json";
  ASSERT_TRUE(storage::write_file_atomically(plain, "{}"));
  EXPECT_EQ(mode_of(plain), 0644u);
  for (const auto& entry : fs::directory_iterator(home.root())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
  }
}

TEST(AtomicWrite, WritesThroughASymbolicLink) {
  pelmo_testing::TempHome home;
  const fs::path target = home.root() / "real.toml";
  const fs::path link = home.root() / "link.toml";
  pelmo_testing::write_file(target, "old");
  fs::create_symlink(target, link);
  ASSERT_TRUE(storage::write_file_atomically(link, "new"));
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
  EXPECT_FALSE(storage::write_file_atomically(dir / "busy", "new"));
  EXPECT_EQ(entries_in(dir), 2u);
  // A missing parent directory is not created.
  EXPECT_FALSE(storage::write_file_atomically(home.root() / "missing" / "f", "x"));
  EXPECT_EQ(pelmo_testing::read_file(file), "old");
}

TEST(ReadWholeFile, ReadsBytesAndRefusesDirectories) {
  pelmo_testing::TempHome home;
  const std::string bytes("a\0b\xff", 4);
  pelmo_testing::write_file(home.root() / "f", bytes);
  EXPECT_EQ(storage::read_whole_file(home.root() / "f"), bytes);
  auto dir = storage::read_whole_file(home.root());
  ASSERT_FALSE(dir);
  EXPECT_EQ(dir.error(), std::errc::is_a_directory);
  EXPECT_FALSE(storage::read_whole_file(home.root() / "missing"));
}

TEST(TomlText, QuotesStringsAndKeys) {
  EXPECT_EQ(storage::toml_string("plain"), "\"plain\"");
  EXPECT_EQ(storage::toml_string("a\"b\\c\nd\te\x01\x7f"), "\"a\\\"b\\\\c\\nd\\te\\u0001\\u007F\"");
  EXPECT_EQ(storage::toml_string("\xc3\xa9t\xc3\xa9"), "\"\xc3\xa9t\xc3\xa9\"");
  EXPECT_FALSE(storage::toml_string("\xff"));
  EXPECT_FALSE(storage::toml_string("\xed\xa0\x80"));  // a UTF-16 surrogate
  EXPECT_FALSE(storage::toml_string("\xc0\xaf"));      // an overlong form
  EXPECT_EQ(storage::toml_key("bare_key-1"), "bare_key-1");
  EXPECT_EQ(storage::toml_key("SKIN url"), "\"SKIN url\"");
  EXPECT_EQ(storage::toml_key(""), "\"\"");
  EXPECT_EQ(storage::toml_key("a.b"), "\"a.b\"");
}

}  // namespace
