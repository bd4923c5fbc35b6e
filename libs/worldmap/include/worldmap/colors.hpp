#pragma once
// Block colours and biome tints for the map, from the built-in tables: a JSON
// colour document for worlds with named blocks, or two semicolon-separated
// tables for worlds with numeric block ids.

#include <array>
#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "worldmap/error.hpp"

namespace worldmap::colors {

enum class TintKind : std::uint8_t { None = 0, Grass = 1, Foliage = 2, Water = 3, DryFoliage = 4 };

// 0 in a field: the biome gives no such colour.
struct BiomeTints {
  std::uint32_t grass = 0;
  std::uint32_t foliage = 0;
  std::uint32_t water = 0;
  std::uint32_t dry_foliage = 0;
  bool operator==(const BiomeTints&) const = default;
};

struct Color {
  std::uint32_t rgb = 0;
  TintKind tint = TintKind::None;
  bool operator==(const Color&) const = default;
};

struct StateColors {
  std::map<std::vector<std::uint16_t>, Color> by_bits;  // sorted state bits -> colour
  Color fallback;
};
using BlockColor = std::variant<Color, StateColors>;

struct ColorEntry {
  std::uint32_t rgb = 0;
  TintKind tint = TintKind::None;
  bool transparent = false;
  bool water = false;
  bool operator==(const ColorEntry&) const = default;
};

using Properties = std::vector<std::pair<std::string, std::string>>;
using LegacyBlockColors = std::unordered_map<std::uint16_t, ColorEntry>;  // id << 4 | data

struct ColorTable {
  std::set<std::string, std::less<>> transparent;
  std::set<std::string, std::less<>> water;
  std::vector<std::pair<std::string, BiomeTints>> named_biomes;  // sorted by name
  std::optional<std::array<std::optional<BiomeTints>, 256>> numeric_biomes;
  std::unordered_map<std::string, BlockColor> blocks;
  std::map<std::string, std::map<std::string, std::uint16_t, std::less<>>, std::less<>> state_bits;

  // A colour document; its "tints" keys are numeric biome ids or biome names.
  [[nodiscard]] static std::expected<ColorTable, Error> from_json(std::string_view text,
                                                                  bool numeric_biome_ids);
  // The block table ("id;data;colour") and biome table ("id;grass;foliage;water").
  [[nodiscard]] static std::expected<std::pair<ColorTable, LegacyBlockColors>, Error>
  from_legacy_csv(std::string_view blocks_csv, std::string_view biomes_csv);

  // A name the table does not hold draws as `family_color` gives it.
  ColorEntry lookup(std::string_view name, const Properties& properties) const;
  // The tints of a named biome (exact match), or nothing.
  const BiomeTints* named_biome(std::string_view name) const;
};

// What a block has no colour of its own draws (new in a later game version, or
// from a mod): the colour of a known block of its family, else a neutral colour
// of the kind its name suggests, else `kUnknownGrey`; never white or black.
inline constexpr std::uint32_t kUnknownGrey = 0x8a8a8a;
Color family_color(const ColorTable& table, std::string_view name);

std::uint32_t apply_tint(std::uint32_t rgb, TintKind tint, const BiomeTints& biome);

}  // namespace worldmap::colors
