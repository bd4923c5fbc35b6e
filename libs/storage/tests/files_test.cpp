/*
 * Checks that a whole-file read returns the bytes unchanged and fails for a directory or a missing
 * path.
 */
#include "storage/files.hpp"

#include <gtest/gtest.h>

#include "testing/fixtures.hpp"

namespace fs = std::filesystem;

namespace {

TEST(ReadWholeFile, ReadsBytesAndRefusesDirectories) {
  pelmo_testing::TempHome home;
  // The explicit length keeps the bytes after the embedded null.
  const std::string bytes("a\0b\xff", 4);
  pelmo_testing::write_file(home.root() / "f", bytes);
  EXPECT_EQ(storage::read_whole_file(home.root() / "f"), bytes);
  auto dir = storage::read_whole_file(home.root());
  ASSERT_FALSE(dir);
  EXPECT_EQ(dir.error(), std::errc::is_a_directory);
  EXPECT_FALSE(storage::read_whole_file(home.root() / "missing"));
}

}  // namespace
