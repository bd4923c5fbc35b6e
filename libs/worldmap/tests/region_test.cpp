/*
 * Builds small region files in a temporary directory, reads chunks back through read_chunk and
 * checks the bytes, the absence or the exact error text. Results have two layers: the outer one
 * holds an error, the inner one is empty when the chunk is simply not there, so tests check both
 * before using the bytes. Stored lengths count the compression kind byte as well as the payload.
 * Most tests go through a file on disk, while the large LZ4 test calls the decompressor directly.
 */
#include "worldmap/region.hpp"

#include <gtest/gtest.h>

#include "testing/fixtures.hpp"
#include "testing/world_writer.hpp"
#include "worldmap/compression.hpp"
#include "worldmap/nbt.hpp"

// Named, not anonymous: the tests compile in batches, and this file's helpers
// share names with a neighbour's.
namespace region_test {

namespace nbt = pelmo_testing::nbt;
namespace world = pelmo_testing::world;
using pelmo_testing::Lz4Framing;
using pelmo_testing::RegionWriter;
using worldmap::region::read_chunk;

class Region : public ::testing::Test {
 protected:
  // Must be declared before dir, whose initialiser calls home.root().
  pelmo_testing::TempHome home;
  std::filesystem::path dir = home.root() / "region";

  // Writes the region, replacing the file of an earlier case, and returns the read's message. An
  // absent chunk also gives "no error", since only the outer result is tested.
  std::string read_error(const RegionWriter& region, std::int32_t x = 0, std::int32_t z = 0) {
    region.write(dir, x, z);
    auto chunk = read_chunk(dir, x, z);
    return chunk ? "no error" : chunk.error().message();
  }
};

const std::string kDocument =
    world::current_chunk(0, 0, -4, {world::section(0, {world::block("minecraft:stone")})});

TEST_F(Region, EveryCompressionKindGivesTheSameTree) {
  RegionWriter region;
  region.put(0, 0, kDocument, 1);
  region.put(1, 0, kDocument, 2);
  region.put(2, 0, kDocument, 3);
  region.put(3, 0, kDocument, 4, Lz4Framing::Blocks);
  region.put(4, 0, kDocument, 4, Lz4Framing::Game);
  region.write(dir, 0, 0);
  const auto expected = worldmap::nbt::parse_root(kDocument);
  ASSERT_TRUE(expected);
  for (int x = 0; x <= 4; ++x) {
    auto bytes = read_chunk(dir, x, 0);
    ASSERT_TRUE(bytes && *bytes) << x << (bytes ? "" : bytes.error().message());
    auto tree = worldmap::nbt::parse_root(**bytes);
    ASSERT_TRUE(tree) << x;
    EXPECT_EQ(tree->value, expected->value) << x;
  }
}

TEST_F(Region, LargeDocumentsSpanSeveralLz4Blocks) {
  // 20,000 values of 8 bytes make over 160,000 bytes, far more than the 4096 handed to the
  // compressor, so the output must be joined from many blocks.
  std::string big = nbt::document({nbt::array<std::int64_t>(
      nbt::kLongArray, "data", std::vector<std::int64_t>(20'000, 0x0123456789ABCDEFll))});
  for (auto framing : {Lz4Framing::Blocks, Lz4Framing::Game}) {
    auto out = worldmap::compression::lz4_blocks(pelmo_testing::lz4_compress(big, framing, 4096));
    ASSERT_TRUE(out) << out.error().message();
    EXPECT_EQ(*out, big);
  }
}

TEST_F(Region, NegativeChunksLiveInNegativeRegions) {
  EXPECT_EQ(worldmap::region::file_name(-1, -1), "r.-1.-1.mca");
  // The index is the local z times 32 plus the local x. Both coordinates wrap to 31 here: 31 * 32
  // + 31 = 1023.
  EXPECT_EQ(worldmap::region::entry_index(-1, -1), 1023);
  // Region numbers round down, not towards zero: -33 / 32 gives -2. Within that region x is 31 and
  // z is 0, hence entry 31 below.
  EXPECT_EQ(worldmap::region::file_name(-33, 32), "r.-2.1.mca");
  EXPECT_EQ(worldmap::region::entry_index(-33, 32), 31);
  RegionWriter region;
  region.put(-1, -1, kDocument);
  region.write(dir, -1, -1);
  ASSERT_TRUE(std::filesystem::exists(dir / "r.-1.-1.mca"));
  const std::string file = region.bytes();
  // Entries take 4 bytes, the first three being the sector number, high byte first. Sector 2 is
  // the first one after the 8192-byte table.
  EXPECT_EQ(file.substr(1023 * 4, 3), std::string("\0\0\2", 3));  // entry 1023 -> sector 2
  auto bytes = read_chunk(dir, -1, -1);
  ASSERT_TRUE(bytes && *bytes);
  EXPECT_EQ(**bytes, kDocument);
  auto other = read_chunk(dir, -2, -1);  // same file, empty entry
  ASSERT_TRUE(other);
  EXPECT_FALSE(*other);
}

TEST_F(Region, AbsentChunksAreNoError) {
  // Nothing has created dir yet, so this covers a missing directory as well as a missing file.
  auto missing_file = read_chunk(dir, 0, 0);
  ASSERT_TRUE(missing_file);
  EXPECT_FALSE(*missing_file);
  std::filesystem::create_directories(dir);
  // Filled with ones so that entry 0 is not zero: the absence comes from the file being one byte
  // short of 8192, not from an empty entry.
  pelmo_testing::write_file(dir / "r.0.0.mca", std::string(8191, '\1'));  // no whole table
  auto short_file = read_chunk(dir, 0, 0);
  ASSERT_TRUE(short_file);
  EXPECT_FALSE(*short_file);
}

TEST_F(Region, DamagedFilesGiveTheirTexts) {
  // Without an explicit length the stored one is correct, payload plus the kind byte; passing one
  // makes the header disagree with the payload.
  auto with = [](std::uint8_t kind, std::string payload, std::optional<std::uint32_t> length = {}) {
    RegionWriter region;
    region.raw(0, 0, kind, payload,
               length.value_or(static_cast<std::uint32_t>(payload.size() + 1)));
    return region;
  };
  RegionWriter dangling;
  dangling.locate(0, 0, 2);  // the file ends with its table
  // 8000 is an acceptable length, so the read gets past the length check and fails only when the
  // bytes run out.
  RegionWriter past_end = with(2, "x", 8000);
  // The explicit 7 keeps the trailing zero bytes, which would otherwise end the string early.
  const std::string lz4_head("\x18\x4D\x22\x04\0\0\0", 7);
  // 1,044,481 is one byte more than 255 sectors of 4096. In the LZ4 cases the first number after
  // the head is the stored size and the second the unpacked size: 50 promised with 5 present is
  // truncated, while 4 promised and 4 present reaches the decoder and fails there.
  const std::pair<RegionWriter, std::string> cases[] = {
      {dangling, "chunk 0,0 offset out of bounds"},
      {with(5, "", 0), "unknown compression type 5"},  // the kind before the length
      {with(130, "x"), "unknown compression type 130"},
      {with(2, "", 0), "chunk 0,0 has invalid length 0"},
      {with(2, "x", 1'044'481), "chunk 0,0 has invalid length 1044481"},
      {past_end, "unexpected end of file"},
      {with(1, "not gzip"), "gzip decompression failed: incorrect header check"},
      {with(2, "not zlib"), "zlib decompression failed: incorrect header check"},
      {with(2, pelmo_testing::zlib_compress(kDocument).substr(0, 20)),
       "zlib decompression failed: unexpected end of data"},
      {with(4, "\x18\x4D\x22"), "lz4: not a block stream"},
      {with(4, "LZ4Frame........................"), "lz4: not a block stream"},
      {with(4, lz4_head + nbt::be(std::uint32_t{50}) + nbt::be(std::uint32_t{50}) + "short"),
       "lz4: truncated block"},
      {with(4,
            lz4_head + nbt::be(std::uint32_t{4}) + nbt::be(std::uint32_t{50}) + "\xF0\xFF\xFF\xFF"),
       "lz4 decompression failed: malformed block"},
      {with(4, "LZ4Block\x20"), "lz4: truncated block"},
  };
  for (const auto& [region, text] : cases) EXPECT_EQ(read_error(region), text) << text;
}

// Real worlds hold chunks whose stored length ends inside the zlib checksum.
TEST_F(Region, AZlibStreamCutInsideItsChecksumIsTaken) {
  const std::string zipped = pelmo_testing::zlib_compress(kDocument);
  auto stored = [&](std::string payload) {
    RegionWriter region;
    region.raw(0, 0, 2, payload, static_cast<std::uint32_t>(payload.size() + 1));
    region.write(dir, 0, 0);
    return read_chunk(dir, 0, 0);
  };
  // A zlib stream ends with a 4-byte checksum, so cutting 1 to 4 bytes leaves the compressed data
  // whole.
  for (std::size_t cut = 1; cut <= 4; ++cut) {
    auto bytes = stored(zipped.substr(0, zipped.size() - cut));
    ASSERT_TRUE(bytes && *bytes) << cut << (bytes ? "" : bytes.error().message());
    EXPECT_EQ(**bytes, kDocument) << cut;
  }
  // Two checksum bytes remain and the second is altered: a partial checksum must still match as
  // far as it goes.
  std::string wrong_check = zipped.substr(0, zipped.size() - 2);
  wrong_check.back() = static_cast<char>(wrong_check.back() ^ 0x01);
  // Cutting 5 bytes also loses the last byte of compressed data, and 2 bytes are just the zlib
  // header.
  const std::pair<std::string, std::string> refused[] = {
      {zipped.substr(0, zipped.size() - 5), "zlib decompression failed: unexpected end of data"},
      {zipped.substr(0, 2), "zlib decompression failed: unexpected end of data"},
      {wrong_check, "zlib decompression failed: incorrect data check"},
  };
  for (const auto& [payload, text] : refused) {
    auto bytes = stored(payload);
    EXPECT_EQ(bytes ? "no error" : bytes.error().message(), text) << payload.size();
  }
}

TEST_F(Region, AnEmptyLz4StreamReadsAsNothing) {
  RegionWriter region;
  // The eight zeros are the first block's two sizes. The chunk counts as present with empty
  // content, unlike an absent one, and only the NBT parser objects.
  const std::string empty_first_block =
      std::string("\x18\x4D\x22\x04\0\0\0", 7) + std::string(8, '\0');
  region.raw(0, 0, 4, empty_first_block, static_cast<std::uint32_t>(empty_first_block.size() + 1));
  region.write(dir, 0, 0);
  auto bytes = read_chunk(dir, 0, 0);
  ASSERT_TRUE(bytes && *bytes);
  EXPECT_EQ(**bytes, "");
  EXPECT_EQ(worldmap::nbt::parse_root(**bytes).error().message(), "unexpected end of NBT data");
}

TEST_F(Region, BombsStopAtTheCap) {
  const std::string zeros((std::size_t{80} << 20), '\0');  // about 1000:1 compressed
  // Low byte first, as the "LZ4Block" framing stores its sizes; the other framing uses nbt::be.
  auto le = [](std::uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  // Unpacks to just 100 bytes while both LZ4 headers claim 4,294,967,295, so the refusal has to
  // come from the claimed size.
  const std::string block = pelmo_testing::lz4_block(std::string(100, 'a'));
  const std::pair<std::pair<std::uint8_t, std::string>, std::string> cases[] = {
      {{2, pelmo_testing::zlib_compress(zeros)},
       "zlib decompression failed: decompressed data exceeds 64 MiB"},
      {{1, pelmo_testing::gzip(zeros)},
       "gzip decompression failed: decompressed data exceeds 64 MiB"},
      {{4, std::string("\x18\x4D\x22\x04\0\0\0", 7) +
               nbt::be(static_cast<std::uint32_t>(block.size())) + nbt::be(0xFFFFFFFFu) + block},
       "lz4 decompression failed: decompressed data exceeds 64 MiB"},
      {{4, "LZ4Block\x20" + le(static_cast<std::uint32_t>(block.size())) + le(0xFFFFFFFFu) + le(0) +
               block},
       "lz4 decompression failed: decompressed data exceeds 64 MiB"},
  };
  for (const auto& [stored, text] : cases) {
    // The payload must fit the length limit, or the read would stop at the length check before any
    // decompression.
    ASSERT_LT(stored.second.size(), worldmap::region::kMaxChunkLength) << text;
    RegionWriter region;
    region.raw(0, 0, stored.first, stored.second,
               static_cast<std::uint32_t>(stored.second.size() + 1));
    EXPECT_EQ(read_error(region), text);
  }
}

}  // namespace region_test
