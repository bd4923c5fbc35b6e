// Damaged region files, made by seeded random changes to good ones, go through
// the reader, the decoder and the renderer without crashing or large allocations.
// Both ways of decoding a chunk give the same result for each.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <random>

#include "testing/fixtures.hpp"
#include "testing/world_writer.hpp"
#include "worldmap/region.hpp"
#include "worldmap/render.hpp"

// Named, not anonymous: the tests compile in batches, and this file's helpers
// share names with a neighbour's.
namespace stress_test {

namespace world = pelmo_testing::world;
using namespace worldmap;

// Puts three chunk layouts in one file: eight current chunks with sections at -4 and 3, a palette
// chunk at (4, 0) and a numeric one at (5, 0).
std::string good_region() {
  std::vector<std::string> palette{world::block("minecraft:air"), world::block("minecraft:stone"),
                                   world::block("minecraft:water"),
                                   world::block("minecraft:oak_stairs", {{"waterlogged", "true"}})};
  std::vector<std::uint32_t> indices(4096);
  // 13 leaves 1 when divided by 4, so the indices run 0, 1, 2, 3, 0 and so on, and each palette
  // entry gets 1024 blocks. An index of 4 or more would point past the palette.
  for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = (i * 13) % 4;
  const auto data = world::pack(indices, 4);
  pelmo_testing::RegionWriter region;
  std::uint8_t kind = 1;
  for (int x = 0; x < 4; ++x) {
    for (int z = 0; z < 2; ++z) {
      const auto framing = z ? pelmo_testing::Lz4Framing::Game : pelmo_testing::Lz4Framing::Blocks;
      region.put(
          x, z,
          world::current_chunk(
              x, z, -4, {world::section(-4, palette, data), world::section(3, palette, data)}),
          kind, framing);
      // Steps 1, 2, 3, 4 and back to 1, so the eight chunks use each kind twice.
      kind = static_cast<std::uint8_t>(kind % 4 + 1);
    }
  }
  region.put(4, 0,
             world::palette_chunk(
                 4, 0, {world::palette_section(0, palette, world::pack(indices, 4, true))}),
             3);
  region.put(5, 0,
             world::palette_chunk(5, 0,
                                  {world::numeric_section(0, std::vector<std::int8_t>(4096, 1),
                                                          std::vector<std::int8_t>(2048, 3))}),
             3);
  return region.bytes();
}

TEST(Stress, MutatedRegionFilesFailCleanly) {
#if !defined(__SANITIZE_ADDRESS__)
  // An allocation that would take the process past 1 GiB of address space fails, which turns a
  // trusted bogus length into a test failure. AddressSanitizer reserves far more than that for
  // itself, hence the guard. The hard limit drops too, so the cap lasts for the rest of the
  // process.
  const rlim_t cap = rlim_t{1} << 30;
  rlimit limit{cap, cap};
  ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
#endif
  pelmo_testing::TempHome home;
  const auto dir = home.root() / "region";
  std::filesystem::create_directories(dir);
  const std::string good = good_region();
  auto table = colors::ColorTable::from_json(
      R"({"states": {}, "colors": {"minecraft:stone": "7d7d7d", "minecraft:water": {"color": "b0b0b0", "properties": 8}}, "tints": {"minecraft:plains": []}})",
      false);
  ASSERT_TRUE(table);
  auto legacy = colors::ColorTable::from_legacy_csv("1;3;7d7d7d", "");
  ASSERT_TRUE(legacy);

  std::mt19937 random(20261217);
  for (int round = 0; round < 400; ++round) {
    // Each round damages a fresh copy, so changes never pile up across rounds.
    std::string bytes = good;
    const int changes = 1 + static_cast<int>(random() % 24);
    for (int k = 0; k < changes; ++k) {
      const std::size_t at = random() % bytes.size();
      switch (random() % 4) {
        case 0:
          bytes[at] = static_cast<char>(random());
          break;
        case 1:
          bytes[at] ^= static_cast<char>(1 << (random() % 8));
          break;
        case 2:  // a large count or length
          // Stops at the end of the file: with 100 bytes and `at` 98, only bytes 98 and 99 change.
          for (std::size_t i = at; i < std::min(bytes.size(), at + 4); ++i) bytes[i] = '\xFF';
          break;
        default:
          if (random() % 8 == 0) bytes.resize(at);
          break;
      }
      // A cut at offset 0 leaves nothing, and the next `random() % bytes.size()` would divide by
      // zero.
      if (bytes.empty()) break;
    }
    pelmo_testing::write_file(dir / "r.0.0.mca", bytes);
    // Decoding in place and through a tree agree on every damaged chunk.
    for (int x = 0; x < 6; ++x) {
      for (int z = 0; z < 2; ++z) {
        auto chunk = region::read_chunk(dir, x, z);
        if (!chunk || !*chunk) continue;
        auto in_place = chunk::read(**chunk);
        auto tree = worldmap::nbt::parse_root(**chunk);
        // A parse error stands in as the decode error, so the messages compared below cover both
        // stages.
        auto decoded = tree ? chunk::decode(tree->value) : std::unexpected(tree.error());
        // Must come first: `*decoded` and `decoded.error()` below are valid only once both sides
        // are known to agree.
        ASSERT_EQ(in_place.has_value(), decoded.has_value()) << round;
        if (in_place) {
          ASSERT_TRUE(*in_place == *decoded) << round;
        } else {
          ASSERT_EQ(in_place.error().message(), decoded.error().message()) << round;
        }
      }
    }
    cache::WorldCache modern(*table, {}, dir, 2048);
    cache::WorldCache old(legacy->first, legacy->second, dir, 2048);
    auto a = render::render_window(modern, {48, 16, 96, 32}, {true, true, true});
    auto b = render::render_window(old, {48, 16, 96, 32}, {});
    // The image keeps its full size, 12288 bytes, however much of the region is unreadable.
    ASSERT_EQ(a.rgba.size(), 96u * 32 * 4);
    ASSERT_EQ(b.rgba.size(), 96u * 32 * 4);
  }
}

}  // namespace stress_test
