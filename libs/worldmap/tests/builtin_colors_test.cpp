#include "worldmap/builtin_colors.hpp"

#include <gtest/gtest.h>

#include "worldmap/colors.hpp"

namespace {

using namespace worldmap::colors;
using worldmap::builtin::color_documents;

TEST(BuiltinColors, EveryDocumentBuilds) {
  const std::int32_t expected[] = {1451, 1901, 2200, 2504, 2681, 2834, 3080,
                                   3207, 3940, 4536, 4764, 4883, 4998};
  ASSERT_EQ(color_documents().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto& doc = color_documents()[i];
    EXPECT_EQ(doc.first_version, expected[i]);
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
  EXPECT_EQ((*table.numeric_biomes)[6], (BiomeTints{0x6ac44e, 0x6a7039, 0x617b64, 0}));
}

}  // namespace
