// File digests, checked against the system's own tool.

#include <gtest/gtest.h>

#include "content/mods/remote/hash.hpp"
#include "testing/fixtures.hpp"

using content::mods::remote::sha512_file;

TEST(Sha512File, MatchesSha512sumAndIgnoresTheName) {
  pelmo_testing::TempHome home;
  const auto empty = pelmo_testing::run_command("sha512sum /dev/null");
  ASSERT_EQ(empty.status, 0);
  pelmo_testing::write_file(home.root() / "empty.jar", "");
  // The tool prints the digest first and the file name after it. 512 bits at four bits per hex
  // digit are 128 characters.
  EXPECT_EQ(sha512_file(home.root() / "empty.jar"), empty.out.substr(0, 128));

  std::string big(200'000, '\0');
  // The cast keeps the low eight bits, so i = 37 gives 259 and is stored as 3. As 7 is odd, every
  // byte value occurs in each run of 256.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  pelmo_testing::write_file(home.root() / "big.jar", big);
  const auto expected =
      pelmo_testing::run_command("sha512sum " + (home.root() / "big.jar").string());
  EXPECT_EQ(sha512_file(home.root() / "big.jar"), expected.out.substr(0, 128));
  std::filesystem::rename(home.root() / "big.jar", home.root() / "big.jar.disabled");
  EXPECT_EQ(sha512_file(home.root() / "big.jar.disabled"), expected.out.substr(0, 128));

  // Neither a missing file nor a directory has a digest, and both give an empty result.
  EXPECT_FALSE(sha512_file(home.root() / "missing.jar"));
  EXPECT_FALSE(sha512_file(home.root()));
}
