/*
 * Feeds hand-written JSON and CSV texts to ColorTable and compares entries, tints and error
 * messages with fixed answers. from_json resolves a document for lookup and named_biome, taking
 * biome keys as names or as numbers by its second argument; from_legacy_csv returns a table that
 * holds the biomes together with a map of block colours. apply_tint is tested apart from any
 * table, as it needs just a colour, a tint kind and one biome's tints.
 */
#include "worldmap/colors.hpp"

#include <gtest/gtest.h>

namespace {

using namespace worldmap::colors;

// A small document shaped like the built-in ones.
constexpr const char* kDocument = R"({
  "states": {"half": {"lower": 12, "upper": 13}, "waterlogged": {"true": 3}},
  "colors": {
    "minecraft:stone": "7d7d7d",
    "minecraft:grass_block": {"color": "939393", "properties": 2},
    "minecraft:water": {"color": "b0b0b0", "properties": 8},
    "minecraft:oak_leaves": {"color": "909090", "properties": 20},
    "minecraft:birch_leaves": {"color": "41542b", "properties": 48},
    "minecraft:leaf_litter": {"color": "aaaaaa", "properties": 128},
    "minecraft:tinted": {"properties": 2},
    "minecraft:both": {"color": "+FFffFF", "properties": 6},
    "minecraft:tall_seagrass": {"states": {"ACA=": "2d7504", "ABA=": "3b8b0e"}, "default": "3b8b0e"},
    "minecraft:sea_pickle": {"states": {"CAA=": "112233", "CBA=": {"color": "445566", "properties": 8}}}
  },
  "tints": {"minecraft:swamp": ["6ac44e", "6a7039", "617b64", "7b5334"],
            "minecraft:plains": ["91bd59", "77ab2f", "3f76e4"]}
})";

TEST(Colors, LooksUpBlocksAndStates) {
  // The document maps state names to bit numbers, and a block's state key is the base64 form of
  // the set of bits its properties turn on. A query has to match such a set as a whole;
  // tall_seagrass without properties matches none and takes the block's default.
  auto table = ColorTable::from_json(kDocument, false);
  ASSERT_TRUE(table) << table.error().message();
  // Properties 2, 8 and 128 come out as grass, water and dry foliage; 6 still comes out as grass,
  // and 48 as no tint. A missing color is white, as for minecraft:tinted. Air and bubble_column
  // are not in the document, so their flags follow from the name; the sea pickle shows the
  // reverse, a water tint without the water flag.
  const std::pair<std::pair<std::string, Properties>, ColorEntry> cases[] = {
      {{"minecraft:stone", {}}, {0x7d7d7d, TintKind::None, false, false}},
      {{"minecraft:grass_block", {{"snowy", "false"}}}, {0x939393, TintKind::Grass, false, false}},
      {{"minecraft:water", {}}, {0xb0b0b0, TintKind::Water, false, true}},
      {{"minecraft:oak_leaves", {}}, {0x909090, TintKind::Foliage, false, false}},
      {{"minecraft:birch_leaves", {}}, {0x41542b, TintKind::None, false, false}},
      {{"minecraft:leaf_litter", {}}, {0xaaaaaa, TintKind::DryFoliage, false, false}},
      {{"minecraft:tinted", {}}, {0xFFFFFF, TintKind::Grass, false, false}},
      {{"minecraft:both", {}}, {0xFFFFFF, TintKind::Grass, false, false}},
      {{"minecraft:unknown", {}}, {kUnknownGrey, TintKind::None, false, false}},
      {{"minecraft:air", {}}, {kUnknownGrey, TintKind::None, true, false}},
      {{"minecraft:bubble_column", {}}, {kUnknownGrey, TintKind::None, false, true}},
      // "ACA=" is bit 13, "ABA=" bit 12.
      {{"minecraft:tall_seagrass", {{"half", "upper"}}}, {0x2d7504, TintKind::None, false, false}},
      {{"minecraft:tall_seagrass", {{"half", "lower"}}}, {0x3b8b0e, TintKind::None, false, false}},
      {{"minecraft:tall_seagrass", {{"facing", "up"}, {"half", "upper"}, {"half2", "x"}}},
       {0x2d7504, TintKind::None, false, false}},  // unknown properties are skipped
      {{"minecraft:tall_seagrass", {}}, {0x3b8b0e, TintKind::None, false, false}},
      // Bits 3 and 12 ("CBA="), in any order of the properties.
      {{"minecraft:sea_pickle", {{"half", "lower"}, {"waterlogged", "true"}}},
       {0x445566, TintKind::Water, false, false}},
      {{"minecraft:sea_pickle", {{"waterlogged", "true"}}},
       {0x112233, TintKind::None, false, false}},
  };
  for (const auto& [query, entry] : cases) {
    EXPECT_EQ(table->lookup(query.first, query.second), entry) << query.first;
  }
  ASSERT_EQ(table->named_biomes.size(), 2u);
  EXPECT_EQ(table->named_biomes[0].first, "minecraft:plains");  // sorted by name
  EXPECT_EQ(*table->named_biome("minecraft:swamp"),
            (BiomeTints{0x6ac44e, 0x6a7039, 0x617b64, 0x7b5334}));
  EXPECT_EQ(table->named_biome("minecraft:swam"), nullptr);
}

TEST(Colors, Tints) {
  const BiomeTints plains{0x91bd59, 0x77ab2f, 0x3f76e4, 0};
  // Each channel is the product divided by 256, rounded down: 0x93 * 0x91 = 21315, which gives 83
  // = 0x53. Dividing by 256 and not 255 is why white on white yields 0xFE in the next check.
  EXPECT_EQ(apply_tint(0x939393, TintKind::Grass, plains), 0x536C33u);
  EXPECT_EQ(apply_tint(0xFFFFFF, TintKind::Grass, {0xFFFFFF, 0, 0, 0}), 0xFEFEFEu);
  EXPECT_EQ(apply_tint(0x123456, TintKind::None, plains), 0x123456u);
  EXPECT_EQ(apply_tint(0xFFFFFF, TintKind::DryFoliage, plains),
            apply_tint(0xFFFFFF, TintKind::Foliage, plains));
  const BiomeTints none{};
  // A tint of 0 means not given and falls back to a fixed colour, so a biome without data does not
  // turn its grass black. Dry foliage tries the biome's foliage first, then foliage's own
  // fallback.
  EXPECT_EQ(apply_tint(0xFFFFFF, TintKind::Grass, none),
            apply_tint(0xFFFFFF, TintKind::Grass, {0x91BD59, 0, 0, 0}));
  EXPECT_EQ(apply_tint(0xFFFFFF, TintKind::Water, none),
            apply_tint(0xFFFFFF, TintKind::Water, {0, 0, 0x3F76E4, 0}));
  EXPECT_EQ(apply_tint(0xFFFFFF, TintKind::DryFoliage, none),
            apply_tint(0xFFFFFF, TintKind::Foliage, {0, 0x77AB2F, 0, 0}));
  EXPECT_EQ(apply_tint(0xFFFFFF, TintKind::DryFoliage, {0, 0, 0, 0x7b5334}), 0x7a5233u);
}

TEST(Colors, NumericBiomeIds) {
  // The key +1 is read as 1. The id 300 and its row of one colour raise no error, unlike the
  // malformed keys in the next test.
  auto table = ColorTable::from_json(
      R"({"states": {}, "colors": {}, "tints": {"+1": ["91bd59", "77ab2f", "3f76e4"], "300": ["1"], "44": []}})",
      true);
  ASSERT_TRUE(table) << table.error().message();
  ASSERT_TRUE(table->numeric_biomes);
  EXPECT_EQ((*table->numeric_biomes)[1], (BiomeTints{0x91bd59, 0x77ab2f, 0x3f76e4, 0}));
  // An empty row fills its slot with zeros, while an id that is not listed leaves the slot empty,
  // as the check on 2 shows.
  EXPECT_EQ((*table->numeric_biomes)[44], BiomeTints{});
  EXPECT_FALSE((*table->numeric_biomes)[2]);
  EXPECT_TRUE(table->named_biomes.empty());  // no plains needed
}

TEST(Colors, BadDocumentsGiveTheirTexts) {
  // The default tints hold a bare plains row, because a document with named biomes is refused
  // without one; a case can then fail for its own fault.
  auto doc = [](std::string states, std::string colors,
                std::string tints = R"({"minecraft:plains": []})") {
    return R"({"states": )" + states + R"(, "colors": )" + colors + R"(, "tints": )" + tints + "}";
  };
  // In a hex colour a leading plus is allowed but needs digits after it, and a minus is refused;
  // 100000000 is 2^32, one more than 32 bits hold. The 37 in the base64 message is the character
  // code of the percent sign.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"colors": {}, "tints": {}})", "colors json missing 'states'"},
      {doc("[]", "{}"), "'states' is not an object"},
      {doc(R"({"half": 1})", "{}"), "state 'half' is not an object"},
      {doc(R"({"half": {"lower": -1}})", "{}"), "state bit is not an integer"},
      {doc(R"({"half": {"lower": "1"}})", "{}"), "state bit is not an integer"},
      {R"({"states": {}, "tints": {}})", "colors json missing 'colors'"},
      {doc("{}", "[]"), "'colors' is not an object"},
      {doc("{}", R"({"a": 5})"), "block color 'a' is invalid"},
      {doc("{}", R"({"a": {"states": []}})"), "block color states 'a' is invalid"},
      {doc("{}", R"({"a": {"states": {}}})"), "no color for block 'a'"},
      {doc("{}", R"({"a": {"states": {"A%==": "1"}}})"), "invalid base64 character: 37"},
      {doc("{}", R"({"a": {"states": {"AA==": 7}}})"), "invalid block color"},
      {doc("{}", R"({"a": {"color": 7}})"), "color is not a hex string"},
      {doc("{}", R"({"a": "#fff"})"), "invalid hex color '#fff'"},
      {doc("{}", R"({"a": ""})"), "invalid hex color ''"},
      {doc("{}", R"({"a": "+"})"), "invalid hex color '+'"},
      {doc("{}", R"({"a": "-1"})"), "invalid hex color '-1'"},
      {doc("{}", R"({"a": "100000000"})"), "invalid hex color '100000000'"},
      {R"({"states": {}, "colors": {}})", "colors json missing 'tints'"},
      {doc("{}", "{}", "[]"), "'tints' is not an object"},
      {doc("{}", "{}", R"({"minecraft:plains": "91bd59"})"), "biome tints is not an array"},
      {doc("{}", "{}", R"({"minecraft:swamp": []})"), "missing minecraft:plains biome tint"},
  };
  for (const auto& [text, message] : cases) {
    auto table = ColorTable::from_json(text, false);
    ASSERT_FALSE(table) << message;
    EXPECT_EQ(table.error().message(), message);
  }
  // Numeric ids need no plains row, so what fails here is the key: a minus, no digits, trailing
  // text, or a number too large to parse.
  for (const char* key : {"-1", "", "+", "1x", "99999999999999999999999"}) {
    auto table =
        ColorTable::from_json(doc("{}", "{}", std::string(R"({")") + key + R"(": []})"), true);
    ASSERT_FALSE(table) << key;
    EXPECT_EQ(table.error().message(), std::string("invalid biome id '") + key + "'");
  }
  auto broken = ColorTable::from_json("{", false);
  ASSERT_FALSE(broken);
  // The rest of the message is the JSON parser's own wording, so the test holds just the prefix.
  EXPECT_TRUE(broken.error().message().starts_with("failed to parse colors json: "));
}

TEST(Colors, LegacyTables) {
  // A block line is id, data and colour; a biome line is id, grass, foliage and water. The first
  // line ends in CR LF and the last biome line has no line break, and both are read.
  auto tables = ColorTable::from_legacy_csv(
      "0;0;000000\r\n1;0;7d7d7d\n2;0;939393\n8;0;b0b0b0\n18;1;0b5600\n1;0;+7e7e7e\n",
      "1;91bd59;77ab2f;3f76e4\n6;6ac44e;6a7039;617b64\n300;1;2;3");
  ASSERT_TRUE(tables) << tables.error().message();
  const auto& [table, legacy] = *tables;
  EXPECT_EQ(legacy.at(0), (ColorEntry{0, TintKind::None, true, false}));
  EXPECT_EQ(legacy.at(1 << 4),
            (ColorEntry{0x7e7e7e, TintKind::None, false, false}));  // the later line
  // The CSV has no column for tints or flags, so they follow from the block id: 2 takes grass, 8
  // water, 18 foliage.
  EXPECT_EQ(legacy.at(2 << 4).tint, TintKind::Grass);
  EXPECT_EQ(legacy.at(8 << 4), (ColorEntry{0xb0b0b0, TintKind::Water, false, true}));
  EXPECT_EQ(legacy.at((18 << 4) | 1).tint, TintKind::Foliage);
  ASSERT_TRUE(table.numeric_biomes);
  EXPECT_EQ((*table.numeric_biomes)[6], (BiomeTints{0x6ac44e, 0x6a7039, 0x617b64, 0}));
  EXPECT_TRUE(table.blocks.empty() && table.transparent.empty() && table.named_biomes.empty());

  const std::pair<std::pair<std::string, std::string>, std::string> cases[] = {
      {{"1;0;7d7d7d\n8;0", ""}, "colors.csv line 1 missing color"},
      {{"x;0;7d7d7d", ""}, "csv line 0 invalid block id"},
      {{"1", ""}, "csv line 0 missing block data"},
      {{"1;;7d7d7d", ""}, "csv line 0 invalid block data"},
      {{"65536;0;7d7d7d", ""}, "csv line 0 invalid block id"},
      {{"1;0;zz", ""}, "colors.csv line 0 invalid hex 'zz'"},
      {{"", "1;91bd59"}, "biome_colors.csv line 0 missing foliage"},
      {{"", "1;91bd59;77ab2f;blue"}, "biome_colors.csv line 0 invalid water color 'blue'"},
      {{"", "-1;1;1;1"}, "csv line 0 invalid biome id"},
  };
  for (const auto& [texts, message] : cases) {
    auto result = ColorTable::from_legacy_csv(texts.first, texts.second);
    ASSERT_FALSE(result) << message;
    EXPECT_EQ(result.error().message(), message);
  }
}

}  // namespace
