/*
 * Checks the colour data built into the library: JSON documents and legacy CSV texts are parsed
 * into a ColorTable, then probed through lookup, named_biome or the numeric biome slots. The
 * documents stand in rising order of first_version, and the test over the block name list leans on
 * that order to know which names each one serves. A parse result is asserted before use, since the
 * checks after it read through it. Fixed colours pin a few known rows, while loops over names and
 * ids look for gaps.
 */
#include "worldmap/builtin_colors.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <sstream>

#include "pelmo_build_paths.h"
#include "testing/fixtures.hpp"
#include "worldmap/colors.hpp"

namespace {

using namespace worldmap::colors;
using worldmap::builtin::color_documents;

TEST(BuiltinColors, EveryDocumentBuilds) {
  const std::int32_t expected[] = {1451, 1901, 2200, 2504, 2681, 2834, 3080,
                                   3207, 3940, 4536, 4764, 4883, 4998};
  // The loop indexes both lists by the same i, so a size mismatch has to end the test before
  // either is read past its end.
  ASSERT_EQ(color_documents().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto& doc = color_documents()[i];
    EXPECT_EQ(doc.first_version, expected[i]);
    // 2834 is the first document keyed by biome names: 2681 must still say numeric ids, 2834 must
    // not. from_json then reads the tint keys by this flag.
    EXPECT_EQ(doc.numeric_biome_ids, doc.first_version < 2834);
    auto table = ColorTable::from_json(doc.text, doc.numeric_biome_ids);
    ASSERT_TRUE(table) << doc.first_version << ": " << table.error().message();
    EXPECT_EQ(table->lookup("minecraft:stone", {}).rgb, 0x7d7d7du);
    EXPECT_TRUE(table->lookup("minecraft:air", {}).transparent);
    if (doc.numeric_biome_ids) {
      ASSERT_TRUE((*table->numeric_biomes)[1]);
      EXPECT_EQ((*table->numeric_biomes)[1]->grass, 0x91bd59u);
    } else {
      // Tints carry dry foliage from 3940 on.
      EXPECT_EQ(table->named_biome("minecraft:plains")->dry_foliage,
                doc.first_version >= 3940 ? 0xa37546u : 0u);
    }
  }
}

TEST(BuiltinColors, TheNewestDocumentsTellingRows) {
  auto table = ColorTable::from_json(color_documents().back().text, false);
  ASSERT_TRUE(table);
  // An entry reads as base colour, tint kind, transparent, and a last flag set here for water
  // alone. The two tall_seagrass halves differ in nothing but a property, so they prove that
  // states are matched.
  const std::pair<std::pair<std::string, Properties>, ColorEntry> cases[] = {
      {{"minecraft:grass_block", {}}, {0x939393, TintKind::Grass, false, false}},
      {{"minecraft:water", {}}, {0xb0b0b0, TintKind::Water, false, true}},
      {{"minecraft:oak_leaves", {}}, {0x909090, TintKind::Foliage, false, false}},
      {{"minecraft:birch_leaves", {}}, {0x41542b, TintKind::None, false, false}},
      {{"minecraft:leaf_litter", {}}, {0xaaaaaa, TintKind::DryFoliage, false, false}},
      {{"minecraft:tall_seagrass", {{"half", "upper"}}}, {0x2d7504, TintKind::None, false, false}},
      {{"minecraft:tall_seagrass", {{"half", "lower"}}}, {0x3b8b0e, TintKind::None, false, false}},
  };
  for (const auto& [query, entry] : cases) {
    EXPECT_EQ(table->lookup(query.first, query.second), entry) << query.first;
  }
  EXPECT_EQ(*table->named_biome("minecraft:swamp"),
            (BiomeTints{0x6ac44e, 0x6a7039, 0x617b64, 0x7b5334}));
}

// The block names of the game by the DataVersion that brought them, as the
// project lists them beside its colour table.
std::vector<std::pair<std::string, std::int32_t>> block_names() {
  const auto path =
      std::filesystem::path(PELMO_SOURCE_DIR) / "libs" / "worldmap" / "data" / "block_names.txt";
  std::istringstream text(pelmo_testing::read_file(path));
  std::vector<std::pair<std::string, std::int32_t>> out;
  // The version carries over from line to line: after @1901, each name gets 1901 until another @
  // line changes it. Names ahead of the first @ would get 0.
  std::int32_t version = 0;
  for (std::string line; std::getline(text, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    if (line.starts_with('@')) {
      version = std::stoi(line.substr(1));
    } else {
      out.emplace_back("minecraft:" + line, version);
    }
  }
  return out;
}

// A world of version v is drawn with the last document whose first version is
// not above v, so each document must hold every name brought before the next
// document's first version, old names included.
TEST(BuiltinColors, EveryBlockOfEveryServedVersionHasItsOwnColour) {
  const auto names = block_names();
  ASSERT_GT(names.size(), 1100u);
  const auto documents = color_documents();
  for (std::size_t d = 0; d < documents.size(); ++d) {
    // The first document has until 1901, so a name from 1900 counts for it and one from 1901 does
    // not. The last document has no successor, and the largest int lets the whole list through.
    const auto until = d + 1 < documents.size() ? documents[d + 1].first_version
                                                : std::numeric_limits<std::int32_t>::max();
    auto table = ColorTable::from_json(documents[d].text, documents[d].numeric_biome_ids);
    ASSERT_TRUE(table);
    std::size_t served = 0;
    for (const auto& [name, since] : names) {
      if (since >= until) continue;
      ++served;
      // lookup alone could not show a gap, because it answers an unknown name with a family colour
      // or grey; the map itself has to hold the name.
      EXPECT_TRUE(table->blocks.contains(name)) << documents[d].first_version << " " << name;
      const ColorEntry entry = table->lookup(name, {});
      if (entry.transparent) continue;
      // White is what an unknown block used to draw; black, no block at all.
      EXPECT_NE(entry.rgb, 0xFFFFFFu) << name;
      EXPECT_NE(entry.rgb, 0u) << name;
    }
    // With each served name found above, equal counts mean the document holds no extra name
    // either. The name list must be free of duplicates for this, since a repeated name would be
    // counted twice in served.
    EXPECT_EQ(table->blocks.size(), served) << documents[d].first_version;
  }
}

TEST(BuiltinColors, EveryLegacyIdAndDataHasAColour) {
  auto tables = ColorTable::from_legacy_csv(worldmap::builtin::legacy_blocks_csv(),
                                            worldmap::builtin::legacy_biomes_csv());
  ASSERT_TRUE(tables) << tables.error().message();
  const auto& legacy = tables->second;
  for (int id = 0; id < 256; ++id) {
    if (id == 253 || id == 254) continue;  // never used by the game
    for (int data = 0; data < 16; ++data) {
      // The key packs the id above four bits of data: red wool, 35:14, is 35 * 16 + 14 = 574.
      auto it = legacy.find(static_cast<std::uint16_t>(id << 4 | data));
      ASSERT_NE(it, legacy.end()) << id << ":" << data;
      if (it->second.transparent) continue;
      EXPECT_NE(it->second.rgb, 0xFFFFFFu) << id << ":" << data;
      EXPECT_NE(it->second.rgb, 0u) << id << ":" << data;
    }
  }
  // Families share their material's colour; the dyes tell wool apart.
  const auto rgb = [&](int id, int data) {
    return legacy.at(static_cast<std::uint16_t>(id << 4 | data)).rgb;
  };
  EXPECT_EQ(rgb(53, 3), rgb(5, 0));     // oak stairs, oak planks
  EXPECT_EQ(rgb(17, 5), rgb(17, 1));    // a turned spruce log
  EXPECT_NE(rgb(35, 14), rgb(35, 11));  // red and blue wool
}

TEST(BuiltinColors, UnknownBlocksTakeTheirFamilysColourOrGrey) {
  auto table = ColorTable::from_json(color_documents().back().text, false);
  ASSERT_TRUE(table);
  auto own = [&](const char* name) { return table->lookup(name, {}); };
  // The rows walk the fallbacks: a foreign namespace does not matter, a shape suffix such as
  // _fence leads to the material's name, the prefix infested_ is dropped, and a dyed name finds
  // its wool. Leaves and ores without a relative get a fixed grey. None of these names may enter
  // the newest document, or its row would test a direct hit instead.
  const std::pair<const char*, ColorEntry> cases[] = {
      {"othermod:oak_stairs", own("minecraft:oak_planks")},
      {"minecraft:tuff_brick_fence", own("minecraft:tuff_bricks")},
      {"minecraft:bamboo_mosaic_wall", own("minecraft:bamboo_mosaic")},
      {"minecraft:infested_mud_bricks", own("minecraft:mud_bricks")},
      {"minecraft:lime_cushion", own("minecraft:lime_wool")},
      {"minecraft:moonlit_leaves", {0x8c8c8c, TintKind::Foliage, false, false}},
      {"minecraft:glimmer_ore", {0x7d7d7d, TintKind::None, false, false}},
      {"minecraft:contraption", {kUnknownGrey, TintKind::None, false, false}},
  };
  for (const auto& [name, entry] : cases) EXPECT_EQ(table->lookup(name, {}), entry) << name;
}

TEST(BuiltinColors, LegacyTablesBuild) {
  auto tables = ColorTable::from_legacy_csv(worldmap::builtin::legacy_blocks_csv(),
                                            worldmap::builtin::legacy_biomes_csv());
  ASSERT_TRUE(tables) << tables.error().message();
  const auto& [table, legacy] = *tables;
  EXPECT_EQ(legacy.at(1 << 4).rgb, 0x7d7d7du);
  EXPECT_EQ(legacy.at((1 << 4) | 9).rgb, 0x7d7d7du);  // every data value of a listed id
  EXPECT_EQ(legacy.at(2 << 4), (ColorEntry{0x939393, TintKind::Grass, false, false}));
  EXPECT_EQ(legacy.at(8 << 4).rgb, 0xb0b0b0u);
  EXPECT_TRUE(legacy.at(0).transparent);
  // Legacy biome rows carry three colours, so dry foliage stays 0. An empty slot would compare
  // unequal, so it needs no check of its own.
  EXPECT_EQ((*table.numeric_biomes)[6], (BiomeTints{0x6ac44e, 0x6a7039, 0x617b64, 0}));
}

}  // namespace
