// The written form of a version document, byte for byte, against a committed file.

#include <gtest/gtest.h>

#include "pelmo_build_paths.h"
#include "testing/fixtures.hpp"
#include "version/document.hpp"

// Writes the sample document and compares it with the golden file, then reads that output and
// writes it again. The second pass must give identical text, so saving a document that was already
// saved changes nothing in it.
TEST(VersionFileForm, MatchesTheGoldenFile) {
  const std::string input = pelmo_testing::read_file(std::string(PELMO_SOURCE_DIR) +
                                                     "/libs/version/tests/golden/input.json");
  auto version = version::Version::deserialize(input);
  ASSERT_TRUE(version) << version.error().to_string();
  const std::string text = version->to_pretty_json();
  EXPECT_EQ(text, pelmo_testing::golden_file("libs/version/tests/golden/written.json", text));
  auto back = version::Version::deserialize(text);
  ASSERT_TRUE(back) << back.error().to_string();
  EXPECT_EQ(back->to_pretty_json(), text);
}
