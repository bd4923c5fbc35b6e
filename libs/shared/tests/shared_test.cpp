/*
 * Checks hex digests, taken from memory and from a file, and the endpoint settings read from TOML
 * text and written back.
 */
#include <gtest/gtest.h>

#include "shared/digest.hpp"
#include "shared/endpoints.hpp"
#include "testing/fixtures.hpp"

using shared::digest::Algorithm;

TEST(Digest, KnownVectorsAndStreamingAgree) {
  EXPECT_EQ(shared::digest::hex(Algorithm::Sha1, "abc"),
            "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(shared::digest::hex(Algorithm::Md5, ""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(shared::digest::hex(Algorithm::Sha256, "abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(shared::digest::hex_length(Algorithm::Sha512), 128u);
  EXPECT_EQ(shared::digest::sha512_hex("abc"),
            "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
            "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");

  pelmo_testing::TempHome home;
  // Hashing the file must give the same digest as hashing the text in memory; a missing file gives
  // an error, not the digest of empty input.
  std::string big(200'000, 'q');
  pelmo_testing::write_file(home.root() / "f", big);
  EXPECT_EQ(shared::digest::file_hex(Algorithm::Sha1, home.root() / "f").value(),
            pelmo_testing::sha1_hex(big));
  EXPECT_FALSE(shared::digest::file_hex(Algorithm::Sha1, home.root() / "missing"));
}

TEST(Endpoints, OverridesDefaultsAndRejectsBadEntries) {
  auto parsed = shared::parse_endpoints("version_meta = \"http://127.0.0.1:9/\"\n");
  ASSERT_TRUE(parsed);
  // The trailing slash is dropped, and an entry that the text leaves out keeps its default.
  EXPECT_EQ(parsed->version_meta, "http://127.0.0.1:9");
  EXPECT_EQ(parsed->libraries, shared::Endpoints{}.libraries);

  // Refused in turn: an unknown key, a value that is not a string, a file: URL and text that is
  // not TOML.
  EXPECT_FALSE(shared::parse_endpoints("nonsense = \"http://x\""));
  EXPECT_FALSE(shared::parse_endpoints("assets = 3"));
  EXPECT_FALSE(shared::parse_endpoints("assets = \"file:///etc\""));
  EXPECT_FALSE(shared::parse_endpoints("not toml ["));

  auto round = shared::parse_endpoints(shared::format_endpoints(*parsed));
  ASSERT_TRUE(round);
  EXPECT_EQ(*round, *parsed);
}
