/*
 * Writes small chunk documents with the test writers, decodes them and checks which sections,
 * block indices and biomes come back. decode_bytes runs three ways into the decoder side by side,
 * so a chunk test also proves that they agree; section_of leaves the chunk out and parses a lone
 * section. Lookups such as block_state_index and biome_index then take block coordinates and
 * return an empty optional where nothing can be read. Failing chunks are compared by their exact
 * error text.
 */
#include "worldmap/chunk.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "testing/world_writer.hpp"

namespace {

namespace nbt = pelmo_testing::nbt;
namespace world = pelmo_testing::world;
using namespace worldmap::chunk;

// Decoded from the tree as it stands, by using the tree up and straight from
// the bytes: the same.
std::expected<Chunk, worldmap::Error> decode_bytes(const std::string& document) {
  auto root = worldmap::nbt::parse_root(document);
  EXPECT_TRUE(root) << root.error().message();
  auto copied = decode(root->value);
  // Order matters: the copying decode has already run when this list moves the tree away, and read
  // starts again from the document's bytes.
  for (auto other : {decode(std::move(root->value)), read(document)}) {
    EXPECT_EQ(copied.has_value(), other.has_value());
    if (copied && other) {
      EXPECT_TRUE(*copied == *other);
    } else if (!copied && !other) {
      EXPECT_EQ(copied.error().message(), other.error().message());
    }
  }
  return copied;
}

Section section_of(const std::string& members) {
  auto root = worldmap::nbt::parse_root(nbt::document({nbt::named(nbt::kCompound, "s", members)}));
  // The tree dies on return, so the Section has to own what it keeps.
  return parse_section(*root->value.get("s"));
}

std::vector<std::string> palette(std::size_t n) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < n; ++i)
    out.push_back(world::block("minecraft:b" + std::to_string(i)));
  return out;
}

std::vector<std::int32_t> ys(const Chunk& chunk) {
  std::vector<std::int32_t> out;
  for (const auto& s : chunk.sections) out.push_back(s.y);
  return out;
}

TEST(ChunkDecode, CurrentLayoutKeepsSectionsFromYPos) {
  std::vector<std::string> sections;
  // Heights -5 to 19 make 25 sections; yPos -4 drops the lowest and leaves 24.
  for (int y = -5; y <= 19; ++y)
    sections.push_back(world::section(static_cast<std::int8_t>(y), palette(1)));
  auto chunk = decode_bytes(world::current_chunk(3, -7, -4, sections));
  ASSERT_TRUE(chunk) << chunk.error().message();
  EXPECT_EQ(chunk->layout, Layout::Current);
  EXPECT_EQ(chunk->x, 3);
  EXPECT_EQ(chunk->z, -7);
  ASSERT_EQ(chunk->sections.size(), 24u);
  EXPECT_EQ(chunk->sections.front().y, -4);
  EXPECT_EQ(chunk->sections.back().y, 19);

  // Unordered and with gaps: sorted, gaps filled with empty sections.
  auto gaps = decode_bytes(world::current_chunk(
      0, 0, -4, {world::section(2, palette(1)), world::section(-1, palette(2))}));
  ASSERT_TRUE(gaps);
  // Filling starts at the lowest section present, not at yPos: there is no -4, -3 or -2 here.
  EXPECT_EQ(ys(*gaps), (std::vector<std::int32_t>{-1, 0, 1, 2}));
  EXPECT_TRUE(gaps->sections[1].palette.empty());
  EXPECT_EQ(gaps->sections[0].palette.size(), 2u);
}

TEST(ChunkDecode, FarSectionsAreDroppedNotFilled) {
  auto far = [](std::int32_t y_pos, std::int32_t y) {
    return nbt::document(
        {nbt::int_("xPos", 0), nbt::int_("zPos", 0), nbt::int_("yPos", y_pos),
         nbt::list("sections", nbt::kCompound,
                   {nbt::members({nbt::int_("Y", y)}), nbt::members({nbt::int_("Y", y_pos)})})});
  };
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // Filling the gap from -4 up to the largest int would take over two billion sections, so the far
  // one has to go before gaps are filled.
  auto high = decode_bytes(far(-4, kMax));
  ASSERT_TRUE(high);
  EXPECT_EQ(ys(*high), (std::vector<std::int32_t>{-4}));
  auto edge = decode_bytes(far(-4, 251));  // yPos + 255 is the last kept
  ASSERT_TRUE(edge);
  EXPECT_EQ(edge->sections.size(), 256u);
  // yPos + 255 does not fit in 32 bits here, so the limit has to be found without overflow. The
  // two sections share a height and both stay: duplicates are not merged.
  auto top = decode_bytes(far(kMax, kMax));
  ASSERT_TRUE(top);
  EXPECT_EQ(ys(*top), (std::vector<std::int32_t>{kMax, kMax}));
}

TEST(ChunkDecode, MissingPiecesGiveTheirTexts) {
  // The layout is settled before the coordinates are read: a document whose sections are no list
  // is not recognized, although xPos is absent too. A value of the wrong kind, such as zPos as a
  // string, counts as missing.
  const std::pair<std::string, std::string> cases[] = {
      {nbt::document(
           {nbt::int_("zPos", 0), nbt::int_("yPos", 0), nbt::list("sections", nbt::kCompound, {})}),
       "chunk missing xPos"},
      {nbt::document({nbt::int_("xPos", 0), nbt::string("zPos", "0"), nbt::int_("yPos", 0),
                      nbt::list("sections", nbt::kCompound, {})}),
       "chunk missing zPos"},
      {nbt::document(
           {nbt::int_("xPos", 0), nbt::int_("zPos", 0), nbt::list("sections", nbt::kCompound, {})}),
       "chunk missing yPos"},
      {nbt::document({nbt::compound("Level", {nbt::int_("xPos", 0), nbt::int_("zPos", 0)})}),
       "chunk format not recognized"},
      {nbt::document({nbt::int_("sections", 0)}), "chunk format not recognized"},
      {nbt::document({nbt::compound(
           "Level", {nbt::int_("zPos", 0), nbt::list("Sections", nbt::kCompound, {})})}),
       "chunk missing xPos"},
  };
  for (const auto& [document, text] : cases) {
    auto chunk = decode_bytes(document);
    ASSERT_FALSE(chunk) << text;
    EXPECT_EQ(chunk.error().message(), text);
  }
}

TEST(ChunkDecode, OlderLayoutsAndTheirBiomes) {
  const std::vector<std::int8_t> ids(4096, 1);
  // Two blocks share a byte, the even one in the low half: 0x21 gives data 1 at x 2 and data 2 at
  // x 3, both from byte 1.
  const std::vector<std::int8_t> meta(2048, 0x21);
  auto numeric = decode_bytes(world::palette_chunk(
      5, 6,
      {world::numeric_section(0, ids, meta), world::numeric_section(2, ids, meta),
       world::numeric_section(16, ids, meta)},
      nbt::array<std::int8_t>(nbt::kByteArray, "Biomes", std::vector<std::int8_t>(256, 4))));
  ASSERT_TRUE(numeric);
  EXPECT_EQ(numeric->layout, Layout::Numeric);
  EXPECT_EQ(numeric->x, 5);
  EXPECT_EQ(ys(*numeric), (std::vector<std::int32_t>{0, 1, 2}));  // 16 is outside 0 to 15
  EXPECT_EQ(numeric_block(numeric->sections[0], 2, 0, 0),
            (std::pair<std::uint8_t, std::uint8_t>{1, 1}));
  EXPECT_EQ(numeric_block(numeric->sections[0], 3, 0, 0),
            (std::pair<std::uint8_t, std::uint8_t>{1, 2}));
  EXPECT_EQ(numeric_block(numeric->sections[1], 3, 0, 0), std::nullopt);  // a filled gap
  EXPECT_EQ(chunk_biome(*numeric, 3, 70, 9), 4);

  // No block data at all: the palette layout, which draws nothing.
  auto bare = decode_bytes(world::palette_chunk(0, 0, {nbt::members({nbt::byte("Y", 0)})}));
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->layout, Layout::Palette);

  // 1,024 cells of 4 bytes: ids, by height.
  std::vector<std::int8_t> cells(4096, 0);
  // The cell index is y/4*16 + z/4*4 + x/4, and offset 3 is the low byte of a big-endian int.
  // Height 64 and cell x 1 give 16*16 + 1 = 257, so byte 1031; the lookup at (4, 65, 0) lands in
  // the same cell.
  cells[(64 / 4 * 16 + 1) * 4 + 3] = 7;       // height 64, cell x 1
  cells[(255 / 4 * 16) * 4 + 3] = 9;          // the top cell
  // This has to come back as 255: a sign-extended byte would give -1, which clamping turns into 0.
  cells[3] = static_cast<std::int8_t>(0xFF);  // cell 0: 255
  auto tall =
      decode_bytes(world::palette_chunk(0, 0, {world::palette_section(0, palette(1), {})},
                                        nbt::array<std::int8_t>(nbt::kByteArray, "Biomes", cells)));
  ASSERT_TRUE(tall);
  ASSERT_TRUE(std::holds_alternative<std::vector<std::int32_t>>(tall->biomes.data));
  EXPECT_EQ(std::get<std::vector<std::int32_t>>(tall->biomes.data).size(), 1024u);
  EXPECT_EQ(chunk_biome(*tall, 4, 65, 0), 7);
  EXPECT_EQ(chunk_biome(*tall, 0, 100000, 0), 9);  // heights clamp to 0 to 255
  EXPECT_EQ(chunk_biome(*tall, 0, -20, 0), 255);   // below 0: the bottom cell

  // An int array of two values is accepted as it is: x 0, 4 and 8 ask for cells 0, 1 and 2, and
  // cell 2 does not exist.
  auto ints = decode_bytes(
      world::palette_chunk(0, 0, {world::palette_section(0, palette(1), {})},
                           nbt::array<std::int32_t>(nbt::kIntArray, "Biomes", {-3, 300})));
  ASSERT_TRUE(ints);
  EXPECT_EQ(chunk_biome(*ints, 0, 0, 0), 0);    // clamped
  EXPECT_EQ(chunk_biome(*ints, 4, 0, 0), 255);  // clamped
  EXPECT_EQ(chunk_biome(*ints, 8, 0, 0), 0);    // past the end
}

TEST(ChunkDecode, PaletteEntriesKeepStringProperties) {
  auto section = section_of(world::section(
      0, {world::block("minecraft:oak_stairs", {{"waterlogged", "true"}, {"facing", "east"}}),
          nbt::members({nbt::compound("Properties", {nbt::int_("level", 3)})})}));
  ASSERT_EQ(section.palette.size(), 2u);
  EXPECT_EQ(section.palette[0].name, "minecraft:oak_stairs");
  EXPECT_EQ(section.palette[0].properties, (std::vector<std::pair<std::string, std::string>>{
                                               {"waterlogged", "true"}, {"facing", "east"}}));
  EXPECT_EQ(section.palette[1], PaletteEntry{});  // no name, the int property skipped
}

// Every entry of a section packed one way decodes back.
TEST(ChunkDecode, BlockIndicesFollowThePaletteWidth) {
  struct Case {
    std::size_t palette;
    int bits;
    bool spanning;
    std::size_t words;
  };
  // Unless entries span words, a word holds 64 / bits of them: 5 bits give 12 a word, and 4096 /
  // 12 rounds up to 342 words. Packed across words, the same palette of 20 takes 4096 * 5 / 64 =
  // 320, so the word count tells the two packings apart. Two entries would fit 1 bit, yet 4 is the
  // width used.
  const Case cases[] = {
      {2, 4, false, 256},  {16, 4, false, 256},
      {20, 5, false, 342}, {1100, 11, false, 820},  // 11 bits: 5 entries a word
      {20, 5, true, 320},                           // older worlds: entries span words
      {300, 9, true, 576}, {40000, 16, false, 1024},
  };
  for (const auto& c : cases) {
    std::vector<std::uint32_t> indices(4096);
    // Neighbouring entries differ, so a lookup that is off by one block shows.
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = (i * 7 + 3) % c.palette;
    const auto data = world::pack(indices, c.bits, c.spanning);
    ASSERT_EQ(data.size(), c.words);
    const Section s = section_of(world::section(0, palette(c.palette), data));
    bool all = true;
    for (int i = 0; i < 4096 && all; ++i) {
      // Blocks run x first, then z, then y: i = 1234 is x 2, y 4, z 13, as 4*256 + 13*16 + 2. An
      // empty result compares unequal and fails as well.
      all = block_state_index(s, i % 16, i / 256, (i / 16) % 16) == indices[i];
    }
    EXPECT_TRUE(all) << c.palette << " " << c.bits;
  }
}

TEST(ChunkDecode, OddBlockDataFallsBackOrDrawsNothing) {
  // Fewer than 64 words: every block is entry 0.
  EXPECT_EQ(block_state_index(section_of(world::section(0, palette(1))), 5, 5, 5), 0u);
  EXPECT_EQ(block_state_index(section_of(world::section(0, palette(3), {1, 2})), 5, 5, 5), 0u);
  // A count no rule fits: the width the words suggest (342 words: 5 bits).
  std::vector<std::uint32_t> indices(4096, 3);
  // Five entries call for 4 bits and 256 words, which the 342 words given do not match.
  const Section guessed = section_of(world::section(0, palette(5), world::pack(indices, 5)));
  EXPECT_EQ(block_state_index(guessed, 1, 2, 3), 3u);
  // Over 32 bits an entry: unreadable, nothing drawn, no shift by 64.
  const Section wide =
      section_of(world::section(0, palette(5), std::vector<std::int64_t>(4160, -1)));
  // 4160 words over 4096 blocks come to 65 bits each.
  EXPECT_EQ(block_state_index(wide, 0, 0, 0), std::nullopt);
  // An index past the palette.
  const Section past = section_of(world::section(0, palette(3), world::pack(indices, 4)));
  // The word count fits 4 bits, but the stored index 3 is one more than the palette's last, 2.
  EXPECT_EQ(block_state_index(past, 0, 0, 0), std::nullopt);
}

TEST(ChunkDecode, BiomeIndices) {
  std::vector<std::string> names;
  for (int i = 0; i < 8; ++i) names.push_back("minecraft:b" + std::to_string(i));
  std::vector<std::uint32_t> cells(64);
  for (std::size_t j = 0; j < 64; ++j) cells[j] = j % 8;
  // 21 cells of 3 bits fit a word, so 64 cells take four words; packed across words they would
  // take three.
  const auto three_bits = world::pack(cells, 3);
  ASSERT_EQ(three_bits.size(), 4u);
  const Section s = section_of(world::section(0, palette(1), {}, names, three_bits));
  bool all = true;
  for (int j = 0; j < 64 && all; ++j) {
    // Biome cells are 4 blocks wide and run x, z, y. The added 1, 2 and 3 ask from inside a cell:
    // j = 27 is x 13, y 6, z 11 and holds 27 % 8 = 3.
    all = biome_index(s, (j % 4) * 4 + 1, (j / 16) * 4 + 2, ((j / 4) % 4) * 4 + 3) == cells[j];
  }
  EXPECT_TRUE(all);

  EXPECT_EQ(biome_index(section_of(world::section(0, palette(1))), 9, 9, 9), 0u);  // one biome
  EXPECT_EQ(biome_index(section_of(world::section(0, palette(1), {}, {})), 0, 0, 0), std::nullopt);
  // Two names need 1 bit a cell and so one word; three words suggest 3 bits, and all ones then
  // read as index 7.
  EXPECT_EQ(
      biome_index(section_of(world::section(0, palette(1), {}, {"a", "b"}, {-1, -1, -1})), 0, 0, 0),
      std::nullopt);  // 3 bits by the word count: an index past the palette
}

}  // namespace
