/*
 * Builds the colour tables from JSON or from two CSV texts, and answers which colour and tint a
 * block state has. Loading checks the input and stops at the first error with a text naming it.
 * ColorTable::lookup matches a block's properties against the state bit sets read by state_key,
 * and turns to family_color for names the table lacks. The tint kind it returns is applied
 * separately by apply_tint, with the colours of a biome, where 0 means that the biome sets none.
 * Both loaders fill the table completely before handing it out, and lookups do not change it.
 */
#include "worldmap/colors.hpp"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

namespace worldmap::colors {

namespace {

using Json = nlohmann::json;

// from_json takes its transparent and water names from here, not from the document it is given.
constexpr std::string_view kBlockProperties = R"({
  "transparent": ["minecraft:cave_air", "minecraft:void_air", "minecraft:air",
                  "minecraft:barrier", "minecraft:light", "minecraft:structure_void"],
  "water": ["minecraft:water", "minecraft:bubble_column"]
})";

std::unexpected<Error> fail(std::string text) {
  return std::unexpected(Error(std::move(text)));
}

// std::from_chars accepts no leading plus, so one is removed here. A second plus, or a minus
// before an unsigned number, still makes the parse fail.
std::string_view unsigned_digits(std::string_view text) {
  return text.starts_with('+') ? text.substr(1) : text;
}

std::optional<std::uint32_t> hex(std::string_view text) {
  const auto digits = unsigned_digits(text);
  std::uint32_t value = 0;
  if (digits.empty()) return std::nullopt;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  // The whole text has to be digits: "12zz" stops early and is refused, as are a leading '#' or
  // "0x". A value beyond 32 bits is reported through `ec`.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::expected<std::uint32_t, Error> hex_color(std::string_view text) {
  auto value = hex(text);
  if (!value) return fail("invalid hex color '" + std::string(text) + "'");
  return *value;
}

// Several flags may be set, and the first match in this order wins: 6 has both 2 and 4 and gives
// Grass.
TintKind tint_of(std::uint64_t flags) {
  if (flags & 2) return TintKind::Grass;
  if (flags & 4) return TintKind::Foliage;
  if (flags & 8) return TintKind::Water;
  if (flags & 128) return TintKind::DryFoliage;
  return TintKind::None;
}

std::expected<Color, Error> color_value(const Json& value) {
  if (value.is_string()) {
    auto rgb = hex_color(value.get_ref<const std::string&>());
    if (!rgb) return std::unexpected(rgb.error());
    return Color{*rgb, TintKind::None};
  }
  if (!value.is_object()) return fail("invalid block color");
  // An object without a `color` counts as white, while one of the wrong type is an error.
  Color color{0xFFFFFF, TintKind::None};
  if (auto it = value.find("color"); it != value.end()) {
    if (!it->is_string()) return fail("color is not a hex string");
    auto rgb = hex_color(it->get_ref<const std::string&>());
    if (!rgb) return std::unexpected(rgb.error());
    color.rgb = *rgb;
  }
  // Anything but an unsigned number is passed over without an error, and the colour stays
  // untinted.
  if (auto it = value.find("properties"); it != value.end() && it->is_number_unsigned()) {
    color.tint = tint_of(it->get<std::uint64_t>());
  }
  return color;
}

// A state key: standard Base64 of a little-endian bit set; the set bits, ascending.
std::expected<std::vector<std::uint16_t>, Error> state_key(std::string_view key) {
  std::vector<std::uint8_t> bytes;
  std::uint32_t buffer = 0;
  int held = 0;
  for (char c : key) {
    // Padding ends the key. Bits that do not fill a whole byte are dropped.
    if (c == '=') break;
    int v = -1;
    if (c >= 'A' && c <= 'Z')
      v = c - 'A';
    else if (c >= 'a' && c <= 'z')
      v = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      v = c - '0' + 52;
    else if (c == '+')
      v = 62;
    else if (c == '/')
      v = 63;
    if (v < 0) {
      return fail("invalid base64 character: " + std::to_string(static_cast<unsigned char>(c)));
    }
    // Older bits run off the top of `buffer` harmlessly, because only the lowest `held` bits are
    // still to be used. For "BQ==" the values 1 and 16 give 80 with 12 bits held, and 80 >> 4
    // leaves the byte 5.
    buffer = (buffer << 6) | static_cast<std::uint32_t>(v);
    held += 6;
    if (held >= 8) {
      held -= 8;
      bytes.push_back(static_cast<std::uint8_t>((buffer >> held) & 0xFF));
    }
  }
  std::vector<std::uint16_t> bits;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    for (int j = 0; j < 8; ++j) {
      // The byte 5 gives the bits 0 and 2. Ascending order matters, because ColorTable::lookup
      // sorts its own bits and compares the two lists as a whole.
      if (bytes[i] & (1u << j)) bits.push_back(static_cast<std::uint16_t>(8 * i + j));
    }
  }
  return bits;
}

std::expected<BlockColor, Error> block_color(const std::string& name, const Json& spec) {
  if (spec.is_string()) {
    auto color = color_value(spec);
    if (!color) return std::unexpected(color.error());
    return *color;
  }
  if (!spec.is_object()) return fail("block color '" + name + "' is invalid");
  auto states = spec.find("states");
  // Without `states` the same object is read as one plain colour for every state of the block.
  if (states == spec.end()) {
    auto color = color_value(spec);
    if (!color) return std::unexpected(color.error());
    return *color;
  }
  if (!states->is_object()) return fail("block color states '" + name + "' is invalid");
  StateColors out;
  for (const auto& [key, value] : states->items()) {
    auto bits = state_key(key);
    if (!bits) return std::unexpected(bits.error());
    auto color = color_value(value);
    if (!color) return std::unexpected(color.error());
    // If two keys decode to the same bits, the later one replaces the earlier.
    out.by_bits[*bits] = *color;
  }
  if (auto fallback = spec.find("default"); fallback != spec.end()) {
    auto color = color_value(*fallback);
    if (!color) return std::unexpected(color.error());
    out.fallback = *color;
  } else if (!out.by_bits.empty()) {
    // Without a `default`, the first entry of the map serves states that match nothing. A block
    // with neither a default nor any state is an error, so a StateColors has a usable fallback.
    out.fallback = out.by_bits.begin()->second;
  } else {
    return fail("no color for block '" + name + "'");
  }
  return out;
}

std::expected<BiomeTints, Error> biome_tints(const Json& value) {
  if (!value.is_array()) return fail("biome tints is not an array");
  // The slots are grass, foliage, water and dry foliage. Ones the array lacks stay 0, which
  // apply_tint reads as not set, and items after the fourth are ignored.
  std::uint32_t slots[4] = {0, 0, 0, 0};
  for (std::size_t i = 0; i < std::min<std::size_t>(4, value.size()); ++i) {
    const Json& item = value[i];
    // An item that is not a string is written out as text and then read as hex, so the number 10
    // becomes 0x10, which is 16.
    auto rgb = hex_color(item.is_string() ? item.get_ref<const std::string&>() : item.dump());
    if (!rgb) return std::unexpected(rgb.error());
    slots[i] = *rgb;
  }
  return BiomeTints{slots[0], slots[1], slots[2], slots[3]};
}

// Accepts ids far above 255; from_json leaves those out of the table without failing.
std::optional<std::uint64_t> biome_id(std::string_view key) {
  const auto digits = unsigned_digits(key);
  std::uint64_t value = 0;
  if (digits.empty()) return std::nullopt;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::set<std::string, std::less<>> names_in(const Json& document, const char* member) {
  std::set<std::string, std::less<>> out;
  auto it = document.find(member);
  // A missing member, or one that is not an array, gives an empty set, and items that are not
  // strings are skipped.
  if (it == document.end() || !it->is_array()) return out;
  for (const auto& item : *it) {
    if (item.is_string()) out.insert(item.get<std::string>());
  }
  return out;
}

// Lines split at "\n" (a "\r" before it dropped), no empty final line; fields at ";".
std::vector<std::vector<std::string_view>> csv_rows(std::string_view text) {
  // The fields are views into `text`, which must outlive the rows. "1;2;" gives three fields, the
  // last one empty, and a blank line between others gives a row with one empty field.
  std::vector<std::vector<std::string_view>> rows;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Only a line that ended in "\n" loses its "\r"; in an unterminated last line it stays part of
    // the final field.
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    std::vector<std::string_view> fields;
    for (;;) {
      const auto semi = line.find(';');
      fields.push_back(line.substr(0, semi));
      if (semi == std::string_view::npos) break;
      line = line.substr(semi + 1);
    }
    rows.push_back(std::move(fields));
  }
  return rows;
}

std::expected<std::uint16_t, Error> csv_number(const std::vector<std::string_view>& row,
                                               std::size_t column, std::size_t line,
                                               const char* name) {
  const std::string where = "csv line " + std::to_string(line);
  if (column >= row.size()) return fail(where + " missing " + name);
  const auto digits = unsigned_digits(row[column]);
  std::uint32_t value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
  // Parsed as 32 bits so that 65536 can be told from a valid number before the value is narrowed
  // to 16 bits.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
      value > 0xFFFF) {
    return fail(where + " invalid " + name);
  }
  return static_cast<std::uint16_t>(value);
}

}  // namespace

std::expected<ColorTable, Error> ColorTable::from_json(std::string_view text,
                                                       bool numeric_biome_ids) {
  Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    try {
      // The first parse reports failure without a reason. The text is parsed again with exceptions
      // on, just to get the library's description, so valid documents do not pay for it.
      [[maybe_unused]] const Json reparsed = Json::parse(text);
    } catch (const Json::exception& e) {
      return fail(std::string("failed to parse colors json: ") + e.what());
    }
    return fail("failed to parse colors json: invalid document");
  }
  const Json properties = Json::parse(kBlockProperties, nullptr, false);
  if (properties.is_discarded()) return fail("failed to parse color properties json: invalid");

  ColorTable table;
  if (!document.is_object() || !document.contains("states")) {
    return fail("colors json missing 'states'");
  }
  const Json& states = document["states"];
  if (!states.is_object()) return fail("'states' is not an object");
  for (const auto& [property, values] : states.items()) {
    if (!values.is_object()) return fail("state '" + property + "' is not an object");
    // Created before its values are read, so a property without values still has an entry. The bit
    // numbers are what the decoded state keys are compared with.
    auto& bits = table.state_bits[property];
    for (const auto& [value, bit] : values.items()) {
      if (!bit.is_number_unsigned()) return fail("state bit is not an integer");
      bits[value] = static_cast<std::uint16_t>(bit.get<std::uint64_t>());
    }
  }

  if (!document.contains("colors")) return fail("colors json missing 'colors'");
  const Json& colors = document["colors"];
  if (!colors.is_object()) return fail("'colors' is not an object");
  for (const auto& [name, spec] : colors.items()) {
    auto color = block_color(name, spec);
    if (!color) return std::unexpected(color.error());
    table.blocks.emplace(name, std::move(*color));
  }

  if (!document.contains("tints")) return fail("colors json missing 'tints'");
  const Json& tints = document["tints"];
  if (!tints.is_object()) return fail("'tints' is not an object");
  // The array is created even when there are no tints, so its presence tells that biomes go by
  // number. Names and numbers are not mixed within one table.
  if (numeric_biome_ids) table.numeric_biomes.emplace();
  for (const auto& [key, value] : tints.items()) {
    auto biome = biome_tints(value);
    if (!biome) return std::unexpected(biome.error());
    if (numeric_biome_ids) {
      auto id = biome_id(key);
      if (!id) return fail("invalid biome id '" + key + "'");
      // A larger id is left out, though its key and tints had to be valid to get here.
      if (*id <= 255) (*table.numeric_biomes)[*id] = *biome;
    } else {
      table.named_biomes.emplace_back(key, *biome);
    }
  }
  if (!numeric_biome_ids) {
    // named_biome searches by halves and needs this order, so the sort has to come before the
    // check for plains just below.
    std::stable_sort(table.named_biomes.begin(), table.named_biomes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (!table.named_biome("minecraft:plains")) return fail("missing minecraft:plains biome tint");
  }

  table.transparent = names_in(properties, "transparent");
  table.water = names_in(properties, "water");
  return table;
}

std::expected<std::pair<ColorTable, LegacyBlockColors>, Error> ColorTable::from_legacy_csv(
    std::string_view blocks_csv, std::string_view biomes_csv) {
  LegacyBlockColors legacy;
  const auto block_rows = csv_rows(blocks_csv);
  for (std::size_t n = 0; n < block_rows.size(); ++n) {
    const auto& row = block_rows[n];
    // The first row is already data: a row of headings would fail here with an invalid block id.
    auto id = csv_number(row, 0, n, "block id");
    if (!id) return std::unexpected(id.error());
    auto data = csv_number(row, 1, n, "block data");
    if (!data) return std::unexpected(data.error());
    const std::string where = "colors.csv line " + std::to_string(n);
    if (row.size() < 3) return fail(where + " missing color");
    auto rgb = hex(row[2]);
    if (!rgb) return fail(where + " invalid hex '" + std::string(row[2]) + "'");
    ColorEntry entry{*rgb, TintKind::None, false, false};
    // The CSV carries no tint or visibility, so both are decided by block id here. In this form
    // the transparent and water marks sit on each entry, and the table's own name sets stay empty.
    switch (*id) {
      case 2:
      case 31:
      case 104:
      case 105:
      case 175:
        entry.tint = TintKind::Grass;
        break;
      case 18:
      case 106:
      case 161:
        entry.tint = TintKind::Foliage;
        break;
      case 8:
      case 9:
        entry.tint = TintKind::Water;
        entry.water = true;
        break;
      case 0:
      case 166:
      case 217:
        entry.transparent = true;
        break;
      default:
        break;
    }
    // The data value takes the low four bits and the id the rest: id 18 with data 3 is stored
    // under 18 * 16 + 3 = 291. A later row with the same key replaces the earlier one.
    legacy[static_cast<std::uint16_t>((*id << 4) | *data)] = entry;
  }

  ColorTable table;
  table.numeric_biomes.emplace();
  const auto biome_rows = csv_rows(biomes_csv);
  for (std::size_t n = 0; n < biome_rows.size(); ++n) {
    const auto& row = biome_rows[n];
    auto id = csv_number(row, 0, n, "biome id");
    if (!id) return std::unexpected(id.error());
    const char* columns[] = {"grass", "foliage", "water"};
    std::uint32_t values[3] = {0, 0, 0};
    for (std::size_t c = 0; c < 3; ++c) {
      const std::string where = "biome_colors.csv line " + std::to_string(n);
      // Column 0 holds the id, so colour c stands in column c + 1 and needs a row of at least c +
      // 2 fields.
      if (row.size() < c + 2) return fail(where + " missing " + columns[c]);
      auto rgb = hex(row[c + 1]);
      if (!rgb) {
        return fail(where + " invalid " + columns[c] + " color '" + std::string(row[c + 1]) + "'");
      }
      values[c] = *rgb;
    }
    // The CSV has no dry foliage column. Its slot stays 0, and apply_tint then uses the foliage
    // colour.
    if (*id <= 255) (*table.numeric_biomes)[*id] = BiomeTints{values[0], values[1], values[2], 0};
  }
  return std::pair{std::move(table), std::move(legacy)};
}

namespace {

// Gives the plain colour, or the fallback of a block coloured by state, since no properties are at
// hand here. The pointer leads into the table and is null for an unknown name.
const Color* own_color(const ColorTable& table, std::string_view name) {
  auto it = table.blocks.find(std::string(name));
  if (it == table.blocks.end()) return nullptr;
  if (const auto* plain = std::get_if<Color>(&it->second)) return plain;
  return &std::get<StateColors>(it->second).fallback;
}

// Changes `path` only when the prefix was there, so a chain of calls joined by || removes one
// prefix at a time.
bool cut_prefix(std::string_view& path, std::string_view prefix) {
  if (!path.starts_with(prefix)) return false;
  path.remove_prefix(prefix.size());
  return true;
}

// A block of the same family that the table knows, named the way the game
// names its families: the material of stairs, slabs, walls, fences, doors and
// signs; the wool of a dyed block; the block a waxed, infested, potted or
// wall-mounted one stands for.
const Color* family_member(const ColorTable& table, std::string_view path) {
  constexpr std::string_view kNamespace = "minecraft:";
  auto known = [&](std::string_view candidate) {
    return own_color(table, std::string(kNamespace) + std::string(candidate));
  };
  // The work happens in the condition: it runs until no prefix is left, so stacked ones such as
  // "waxed_" followed by "wall_" all go, in whichever order they stand.
  while (cut_prefix(path, "waxed_") || cut_prefix(path, "infested_") ||
         cut_prefix(path, "potted_") || cut_prefix(path, "wall_")) {
  }
  std::string name(path);
  // Removes "_wall" and keeps the underscore after it: "oak_wall_sign" becomes "oak_sign", which
  // the suffixes below reduce to "oak".
  if (auto wall = name.find("_wall_"); wall != std::string::npos) name.erase(wall, 5);
  if (const Color* c = known(name)) return c;
  constexpr std::string_view kSuffixes[] = {
      "_stairs",       "_slab", "_wall",           "_fence_gate", "_fence", "_door",   "_trapdoor",
      "_hanging_sign", "_sign", "_pressure_plate", "_button",     "_shelf", "_carpet", "_pane"};
  for (std::string_view suffix : kSuffixes) {
    // "_hanging_sign" has to be tried before "_sign", which also ends such a name and would leave
    // "oak_hanging" as the base.
    if (!std::string_view(name).ends_with(suffix)) continue;
    const std::string base = name.substr(0, name.size() - suffix.size());
    // The first known candidate wins. "stone_brick_stairs" leaves "stone_brick" and is found as
    // "stone_bricks", while "quartz_slab" may get as far as "quartz_block".
    for (const std::string& candidate : {base + "_planks", base + "s", base, base + "_block"}) {
      if (const Color* c = known(candidate)) return c;
    }
  }
  constexpr std::string_view kDyes[] = {
      "white_",      "orange_", "magenta_", "light_blue_", "yellow_", "lime_",  "pink_", "gray_",
      "light_gray_", "cyan_",   "purple_",  "blue_",       "brown_",  "green_", "red_",  "black_"};
  for (std::string_view dye : kDyes) {
    // Tried after the suffixes, so "red_carpet", for which "red" leads to no known block, still
    // ends at "red_wool". If the wool is unknown too, the result is null and family_color takes a
    // neutral colour.
    if (name.starts_with(dye)) return known(std::string(dye) + "wool");
  }
  return nullptr;
}

// A neutral colour for the kind of block a name suggests; grey when it
// suggests none. Never white (an unknown block) or black (no block).
Color neutral_color(std::string_view path) {
  struct Kind {
    std::string_view word;
    Color color;
  };
  static constexpr Kind kKinds[] = {
      {"leaves", {0x8c8c8c, TintKind::Foliage}}, {"grass", {0x8c8c8c, TintKind::Grass}},
      {"fern", {0x8c8c8c, TintKind::Grass}},     {"sapling", {0x5a7a34, TintKind::None}},
      {"flower", {0x9a8a5a, TintKind::None}},    {"vine", {0x8a8a8a, TintKind::Foliage}},
      {"log", {0x6a5434, TintKind::None}},       {"wood", {0x6a5434, TintKind::None}},
      {"stem", {0x6a5434, TintKind::None}},      {"planks", {0x9a7a4a, TintKind::None}},
      {"ore", {0x7d7d7d, TintKind::None}},       {"glass", {0xc8dce0, TintKind::None}},
      {"copper", {0xc06c4e, TintKind::None}},    {"brick", {0x8a5a4a, TintKind::None}},
      {"sand", {0xd4c898, TintKind::None}},      {"stone", {0x7d7d7d, TintKind::None}},
  };
  // The first word found anywhere in the name decides, so the order of the table matters:
  // "sandstone" takes the colour of "sand", and "redstone_ore" that of "ore" before "stone" is
  // tried.
  for (const auto& kind : kKinds) {
    if (path.find(kind.word) != std::string_view::npos) return kind.color;
  }
  return Color{kUnknownGrey, TintKind::None};
}

}  // namespace

Color family_color(const ColorTable& table, std::string_view name) {
  const auto colon = name.find(':');
  // The namespace is cut off and family_member puts "minecraft:" in its place, so a block from
  // another namespace can borrow the colour of a like-named standard one.
  const std::string_view path = colon == std::string_view::npos ? name : name.substr(colon + 1);
  if (const Color* c = family_member(table, path)) return *c;
  return neutral_color(path);
}

ColorEntry ColorTable::lookup(std::string_view name, const Properties& properties) const {
  ColorEntry entry{0, TintKind::None, false, false};
  if (auto it = blocks.find(std::string(name)); it != blocks.end()) {
    if (const auto* plain = std::get_if<Color>(&it->second)) {
      entry.rgb = plain->rgb;
      entry.tint = plain->tint;
    } else {
      const auto& states = std::get<StateColors>(it->second);
      std::vector<std::uint16_t> bits;
      for (const auto& [property, value] : properties) {
        auto p = state_bits.find(property);
        // Properties or values without a bit number are skipped, as they cannot be part of a state
        // key.
        if (p == state_bits.end()) continue;
        auto v = p->second.find(value);
        if (v != p->second.end()) bits.push_back(v->second);
      }
      std::sort(bits.begin(), bits.end());
      // The whole set has to be equal: with bits 0 and 2, a key holding just 0 does not match, and
      // the block's fallback is used.
      auto match = states.by_bits.find(bits);
      const Color& color = match != states.by_bits.end() ? match->second : states.fallback;
      entry.rgb = color.rgb;
      entry.tint = color.tint;
    }
  } else {
    const Color color = family_color(*this, name);
    entry.rgb = color.rgb;
    entry.tint = color.tint;
  }
  // Set from the name alone, whichever way the colour was found. A transparent block also gets a
  // colour, so callers have to test the flag.
  entry.transparent = transparent.contains(name);
  entry.water = water.contains(name);
  return entry;
}

const BiomeTints* ColorTable::named_biome(std::string_view name) const {
  // Finds the first entry not below `name`, which relies on the order set up by from_json. The
  // equality test then tells a hit from a mere neighbour, and a table with numeric biomes gives
  // null.
  auto it = std::lower_bound(named_biomes.begin(), named_biomes.end(), name,
                             [](const auto& pair, std::string_view n) { return pair.first < n; });
  return it != named_biomes.end() && it->first == name ? &it->second : nullptr;
}

std::uint32_t apply_tint(std::uint32_t rgb, TintKind tint, const BiomeTints& biome) {
  std::uint32_t t = 0;
  switch (tint) {
    case TintKind::None:
      return rgb;
    case TintKind::Grass:
      t = biome.grass ? biome.grass : 0x91BD59;
      break;
    case TintKind::Foliage:
      t = biome.foliage ? biome.foliage : 0x77AB2F;
      break;
    case TintKind::Water:
      t = biome.water ? biome.water : 0x3F76E4;
      break;
    case TintKind::DryFoliage:
      // Dry foliage falls back in two steps, first to the biome's ordinary foliage colour and then
      // to the fixed one.
      t = biome.dry_foliage ? biome.dry_foliage : biome.foliage ? biome.foliage : 0x77AB2F;
      break;
  }
  std::uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    // Each channel is scaled by the tint's. Grey 0x8C8C8C with the default grass colour gives 140
    // * 145 / 256 = 79 for red, and 0x4F6730 in all. Dividing by 256 rather than 255 makes even a
    // full tint darken slightly: 255 * 255 / 256 is 254.
    const std::uint32_t channel = ((rgb >> shift) & 0xFF) * ((t >> shift) & 0xFF) / 256;
    out |= channel << shift;
  }
  return out;
}

}  // namespace worldmap::colors
